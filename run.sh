#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it with the given options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
gw_ensure_packages
gw_build release
exec "$ROOT/build/release/gullwake" "$@"
