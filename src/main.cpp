#include "OutsideLinks.h"
#include "ServiceSettings.h"
#include "Styles.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "library/utils/MemoryUse.h"
#include "velmoraAndroid.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cstdio>

namespace {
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
    Styles::installFontFallbacks();
    // The account service's settings and the outside links, from the configuration file.
    const QSettings settings;
    ServiceSettings::load(settings);
    OutsideLinks::load(settings);

    Stage stage;
    stage.setWindowTitle(QStringLiteral("Velmora Patience"));
    stage.setMinimumSize(320, 240);
    // One full window: the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        stage.setGeometry(screen->availableGeometry());
    FirstFrameReport firstFrameReport(qEnvironmentVariable("VELMORA_FIRST_FRAME") == QLatin1String("exit"));
    if (qEnvironmentVariableIsSet("VELMORA_FIRST_FRAME"))
        stage.viewport()->installEventFilter(&firstFrameReport);

    // The scene owns the main menu from here on; the start-up runs as it joins.
    stage.scene()->addItem(AdvancedClip::create<velmoraAndroid>());
    stage.show();
    return application.exec();
}
