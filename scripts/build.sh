#!/bin/sh
# Configures and builds in Release under build/ (or $BUILD_DIR): every target,
# or with BUILD_TARGET set only that one and what it needs (velmora-app: the program).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
