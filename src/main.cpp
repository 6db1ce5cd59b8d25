#include "Styles.h"
#include "library/display/AdvancedClip.h"
#include "library/display/Stage.h"
#include "velmoraAndroid.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace {
// With VELMORA_EXIT_AFTER_FIRST_FRAME set, the program says "first frame" on
// its output once the window has painted for the first time and quits: how
// the start-up benchmark times the way to the first frame.
class FirstFrameExit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("first frame\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    Styles::installFontFallbacks();

    Stage stage;
    stage.setWindowTitle(QStringLiteral("Velmora Patience"));
    stage.setMinimumSize(320, 240);
    // One full window: the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        stage.setGeometry(screen->availableGeometry());
    FirstFrameExit firstFrameExit;
    if (qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_FIRST_FRAME"))
        stage.viewport()->installEventFilter(&firstFrameExit);

    // The scene owns the main menu from here on; the start-up runs as it joins.
    stage.scene()->addItem(AdvancedClip::create<velmoraAndroid>());
    stage.show();
    return application.exec();
}
