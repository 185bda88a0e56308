#!/usr/bin/env bash
# Start-up to the end of the first drawn frame of the loader scene, in a 1280x720 window with
# software rendering (llvmpipe) on two cores, beside the bare anchor (an SDL window, a GL
# context and one cleared frame). Build the release preset first.
# Usage: bench/startup.sh [runs] [path-to-build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
build=${2:-$here/build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 GULLWAKE_VSYNC=0 SDL_AUDIODRIVER=dummy
run() { taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" "$@" 2>/dev/null | tail -1; }
: > "$out/game"; : > "$out/bare"
for _ in $(seq "$runs"); do
  run "$build/bench/bare_window" >> "$out/bare"
  run "$build/gullwake" --frames 1 --fresh --data-dir "$out/data" --report >> "$out/game"
  run "$build/gullwake" --scene main --frames 1 --fresh --data-dir "$out/data" --report >> "$out/sea"
done
python3 - "$out/game" "$out/bare" "$out/sea" <<'PY'
import json, statistics, sys
def firsts(p): return sorted(json.loads(l)["first_frame_ms"] for l in open(p) if l.strip())
game, bare, sea = (firsts(p) for p in sys.argv[1:4])
g, b, s = statistics.median(game), statistics.median(bare), statistics.median(sea)
print(f"loader first frame: median {g:.1f} ms (min {game[0]:.1f}, max {game[-1]:.1f}) over {len(game)} runs")
print(f"bare SDL + GL + one frame: median {b:.1f} ms (min {bare[0]:.1f}, max {bare[-1]:.1f})")
print(f"ratio loader / bare: {g / b:.2f}")
print(f"for comparison, the sea scene started directly: median {s:.1f} ms")
PY
