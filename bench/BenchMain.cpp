#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Benchmarks run headless and silent, on real time; one that measures painting
// in a window gets a real one where there is a display.
int main(int argc, char *argv[])
{
#ifdef VELMORA_BENCH_IN_WINDOW
    if (!qEnvironmentVariableIsSet("DISPLAY"))
#endif
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TextField::installFontFallbacks();
    SoundPlayer::instance().setRecording(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
