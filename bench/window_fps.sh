#!/usr/bin/env bash
# Frames per second of the art demo in a 1280x720 window with software rendering
# (llvmpipe) held to two cores, vsync and the frame cap off. Build the release preset
# first. Usage: bench/window_fps.sh [path-to-gullwake] [frames]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$here/build/release/gullwake}
frames=${2:-600}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 GULLWAKE_VSYNC=0
start=$(date +%s.%N)
report=$(taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene art-demo --frames "$frames" \
  --fresh --data-dir "$out/data" --report 2>/dev/null | tail -1)
end=$(date +%s.%N)
echo "$report"
python3 - "$report" "$start" "$end" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
wall = float(sys.argv[3]) - float(sys.argv[2])
print(f"frames {r['frames']}  mean frame {r['mean_ms']:.2f} ms  worst {r['worst_ms']:.1f} ms  "
      f"=> {1000.0 / r['mean_ms']:.1f} fps (wall clock incl. start-up: {wall:.1f} s)")
PY
