#include "Styles.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every test runs headless, with time standing still until a test advances it,
// and with sounds recorded instead of played.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-tests"));
    QStandardPaths::setTestModeEnabled(true);
    Styles::installFontFallbacks();
    TimerService::instance().setManual(true);
    SoundPlayer::instance().setRecording(true);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
