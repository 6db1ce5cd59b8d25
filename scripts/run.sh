#!/bin/sh
# Fresh Debian machine → installs what is missing, builds the program (only
# the program: not the test suite, not the benchmarks) and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_TARGET=velmora-app ./scripts/build.sh
exec "${BUILD_DIR:-build}/velmora"
