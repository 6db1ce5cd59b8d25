#include "accounts/ServiceSettings.h"
#include "library/core/OutsideLinks.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "library/display/TextField.h"
#include "library/utils/MemoryUse.h"
#include "mainMenu/velmoraAndroid.h"
#include "store/LocalStore.h"
#include "store/SingleInstance.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include <cstdio>

namespace {
const QString PROGRAM_NAME = QStringLiteral("Velmora Patience");

// With VELMORA_FIRST_FRAME set, the program says "first frame" on its output
// once the window has painted for the first time, and with the value "exit"
// it then quits: how the start-up benchmark times the way to the first frame
// and finds the program at rest.
class FirstFrameReport : public QObject
{
public:
    explicit FirstFrameReport(bool quit) : m_quit(quit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QMetaObject::invokeMethod(
                qApp,
                [quit = m_quit] {
                    std::fputs("first frame\n", stdout);
                    std::fflush(stdout);
                    if (quit)
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_quit;
};
} // namespace

int main(int argc, char *argv[])
{
    MemoryUse::returnLargeBlocksToTheSystem();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // Before anything is made: a second start on the store only brings the running program forward.
    // Held until the program ends, after the store's last write.
    SingleInstance instance(LocalStore::defaultDirectory());
    switch (instance.start()) {
    case SingleInstance::Start::First:
        break;
    case SingleInstance::Start::Shown:
        return 0;
    case SingleInstance::Start::NotAnswering:
        // Said on the terminal for a start from one, and in a window, as there is none of the program's own yet.
        std::fprintf(stderr, "%s\n", qPrintable(instance.notAnsweringMessage()));
        QMessageBox::warning(nullptr, PROGRAM_NAME, instance.notAnsweringMessage());
        return 1;
    }
    TextField::installFontFallbacks();
    // The account service's settings and the outside links, from the configuration file.
    const QSettings settings;
    ServiceSettings::load(settings);
    OutsideLinks::load(settings);

    Stage stage;
    stage.setWindowTitle(PROGRAM_NAME);
    stage.setMinimumSize(320, 240);
    // One full window: the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        stage.setGeometry(screen->availableGeometry());
    QObject::connect(&instance, &SingleInstance::showRequested, &stage, &Stage::bringToFront);
    FirstFrameReport firstFrameReport(qEnvironmentVariable("VELMORA_FIRST_FRAME") == QLatin1String("exit"));
    if (qEnvironmentVariableIsSet("VELMORA_FIRST_FRAME"))
        stage.viewport()->installEventFilter(&firstFrameReport);

    // The scene owns the main menu from here on; the start-up runs as it joins.
    stage.scene()->addItem(AdvancedClip::create<velmoraAndroid>());
    stage.show();
    return application.exec();
}
