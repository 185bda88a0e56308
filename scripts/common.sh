#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: check the Debian packages of packages/, install what is
# missing when we are root, then configure and build a preset incrementally.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# gw_missing_packages LIST...: the packages of packages/LIST.txt (runtime, build, test) that are
# not installed.
gw_missing_packages() {
  local missing=() list pkg
  for list in "$@"; do
    while read -r pkg; do
      [[ -z "$pkg" || "$pkg" == \#* ]] && continue
      if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
      fi
    done < "$ROOT/packages/$list.txt"
  done
  echo "${missing[@]:-}"
}

# gw_ensure_packages LIST...: installs what those lists miss when we are root; otherwise prints
# the apt-get line to run and stops.
gw_ensure_packages() {
  local missing
  missing="$(gw_missing_packages "$@")"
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
