#!/bin/sh
# Fresh Debian machine → installs what is missing, builds and runs the whole test suite:
# once on the Release build, once more under AddressSanitizer and UBSan.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh

export QT_QPA_PLATFORM=offscreen
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

BUILD_DIR=${ASAN_BUILD_DIR:-build-asan} ./scripts/build.sh \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_ASAN=ON -DVELMORA_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "${ASAN_BUILD_DIR:-build-asan}" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
