#!/usr/bin/env bash
# Installs what is missing, builds the game alone (release, no tests or benchmarks) and starts
# it with the given options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
gw_ensure_packages runtime build
gw_build play
exec "$ROOT/build/play/gullwake" "$@"
