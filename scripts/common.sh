#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: check the Debian packages, install what is
# missing when we are root, then configure and build a preset incrementally.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

gw_missing_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$ROOT/packages.txt"
  echo "${missing[@]:-}"
}

gw_ensure_packages() {
  local missing
  missing="$(gw_missing_packages)"
  [[ -z "${missing// /}" ]] && return 0
  if [[ "$(id -u)" == "0" ]]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
  else
    echo "Gullwake needs these packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y $missing"
    exit 1
  fi
}

gw_build() {
  local preset="$1"
  cd "$ROOT"
  if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset" -j"$(nproc)"
}
