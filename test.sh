#!/usr/bin/env bash
# Installs what is missing, builds the debug (sanitizer) build and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
gw_ensure_packages
gw_build debug
cd "$ROOT/build/debug"
ctest --output-on-failure -j"$(nproc)" "$@"
