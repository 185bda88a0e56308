#!/usr/bin/env bash
# Installs what is missing, builds the debug (sanitizer) build with its tests and benchmarks
# and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
gw_ensure_packages runtime build test
gw_build debug
cd "$ROOT/build/debug"
ctest --output-on-failure -j"$(nproc)" "$@"
