#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "store/PasswordHash.h"
#include "support/KilledPlay.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every test runs headless, with time standing still until a test advances it,
// with sounds recorded instead of played, and with password hashes of few
// rounds, so that a login takes no noticeable time (one test checks the
// program's own rounds).
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-tests"));
    QStandardPaths::setTestModeEnabled(true);
    TextField::installFontFallbacks();
    TimerService::instance().setManual(true);
    SoundPlayer::instance().setRecording(true);
    PasswordHash::setRoundsForTests(1000);
    if (qEnvironmentVariableIsSet(KilledPlay::VARIABLE))
        return KilledPlay::runChild(qgetenv(KilledPlay::VARIABLE));

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
