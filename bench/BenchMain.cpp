#include "Styles.h"
#include "library/utils/SoundPlayer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Benchmarks run headless and silent, on real time.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Styles::installFontFallbacks();
    SoundPlayer::instance().setRecording(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
