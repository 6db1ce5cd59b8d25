#!/bin/sh
# Fresh Debian machine → installs what is missing, builds and starts the program.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec "${BUILD_DIR:-build}/velmora"
