#!/usr/bin/env bash
# The window frame beside its bare anchor, in one run: the sea at start (the "main" scene) and
# the art demo in a 1280x720 window with software rendering (llvmpipe) on two cores, vsync and
# the frame cap off; after each game run the bare GL program (bench/startup/bare_frame.cpp)
# draws the same number of draw calls and triangles, and a bare GL context with one frame
# (bench/startup/bare_window.cpp) gives the anchor of the peak memory. Build the release preset first.
# Usage: bench/window_frame.sh [runs] [frames] [path-to-build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
frames=${2:-400}
build=${3:-$here/build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 GULLWAKE_VSYNC=0 SDL_AUDIODRIVER=dummy
run() { taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" "$@" 2>/dev/null | tail -1; }
for scene in main art-demo; do
  : > "$out/$scene.game"; : > "$out/$scene.bare"
  for _ in $(seq "$runs"); do
    line=$(run "$build/gullwake" --scene "$scene" --frames "$frames" --fresh --data-dir "$out/data" --report)
    echo "$line" >> "$out/$scene.game"
    read -r draws tris < <(python3 -c 'import json,sys; d=json.loads(sys.argv[1]); print(d["draw_calls"], d["triangles"])' "$line")
    run "$build/bench/bare_frame" "$draws" "$tris" "$frames" >> "$out/$scene.bare"
    run "$build/bench/bare_window" >> "$out/context"
  done
done
python3 - "$out" <<'PY'
import json, statistics, sys, os
out = sys.argv[1]
for scene, label in (("main", "sea at start"), ("art-demo", "art demo")):
    game = [json.loads(l) for l in open(os.path.join(out, scene + ".game")) if l.strip()]
    bare = [json.loads(l) for l in open(os.path.join(out, scene + ".bare")) if l.strip()]
    g = statistics.median(x["mean_ms"] for x in game)
    b = statistics.median(x["mean_ms"] for x in bare)
    d = statistics.median(x["draw_calls"] for x in game)
    t = statistics.median(x["triangles"] for x in game)
    print(f"{label}: game {g:.2f} ms ({1000 / g:.0f} fps), {d:.0f} draws, {t:.0f} triangles; "
          f"bare GL with the same counts {b:.2f} ms; ratio {g / b:.2f} (medians of {len(game)} runs)")
    gm = statistics.median(x["peak_rss_mb"] for x in game)
    bm = statistics.median(x["peak_rss_mb"] for x in bare)
    cm = statistics.median(json.loads(l)["peak_rss_mb"] for l in open(os.path.join(out, "context")) if l.strip())
    print(f"{label} memory: game peak {gm:.1f} MB; bare GL context and one frame {cm:.1f} MB, ratio {gm / cm:.2f}; "
          f"bare GL with the same counts {bm:.1f} MB")
PY
