#!/usr/bin/env bash
# The window frame beside its bare anchors, in one run: the sea at start (the "main" scene),
# the art demo and a battle at an island (sail to Tidecaller Isle and fight, for a fixed span
# of real time) in a 1280x720 window with software rendering (llvmpipe) on two cores, vsync and
# the frame cap off. After each game run the bare GL program (bench/startup/bare_frame.cpp)
# draws the same number of draw calls and triangles, and also the fixed reference counts (194
# draws and 24.7k triangles: the sea at start when the renderer's batching work began; 149 draws
# and 20k triangles: the art demo then); a bare GL context with one frame
# (bench/startup/bare_window.cpp) gives the anchor of the peak memory. Runs take turns, so the
# machine's load falls on the game and its anchors alike. Build the release preset first.
# Usage: bench/window_frame.sh [runs] [frames] [battle-seconds] [path-to-build-dir]
#   battle-seconds 0 leaves the battle out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
frames=${2:-400}
battle=${3:-60}
build=${4:-$here/build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 GULLWAKE_VSYNC=0 SDL_AUDIODRIVER=dummy
run() { taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" "$@" 2>/dev/null | tail -1; }
counts() { python3 -c 'import json,sys; d=json.loads(sys.argv[1]); print(d["draw_calls"], d["triangles"])' "$1"; }
cat > "$out/battle.jsonl" <<'JSON'
{"set": {"key": "pp_hull", "int": 30}}
{"set": {"key": "pp_cannons", "int": 40}}
{"sail_to": [-190, -300]}
{"fight": 600}
JSON
scenes="main art-demo"
[ "$battle" != 0 ] && scenes="$scenes battle"
for _ in $(seq "$runs"); do
  for scene in $scenes; do
    if [ "$scene" = battle ]; then
      line=$(run "$build/gullwake" --seconds "$battle" --fresh --data-dir "$out/data" --script "$out/battle.jsonl" --report)
    else
      line=$(run "$build/gullwake" --scene "$scene" --frames "$frames" --fresh --data-dir "$out/data" --report)
    fi
    echo "$line" >> "$out/$scene.game"
    read -r draws tris < <(counts "$line")
    run "$build/bench/bare_frame" "$draws" "$tris" "$frames" >> "$out/$scene.bare"
  done
  run "$build/bench/bare_frame" 194 24700 "$frames" >> "$out/ref-main"
  run "$build/bench/bare_frame" 149 20000 "$frames" >> "$out/ref-art-demo"
  run "$build/bench/bare_window" >> "$out/context"
done
python3 - "$out" "$scenes" <<'PY'
import json, statistics, sys, os
out, scenes = sys.argv[1], sys.argv[2].split()
def load(name):
    path = os.path.join(out, name)
    return [json.loads(l) for l in open(path) if l.strip()] if os.path.exists(path) else []
def med(rows, k):   # reports of builds from before a figure existed lack it: nan
    vals = [x[k] for x in rows if k in x]
    return statistics.median(vals) if vals else float("nan")
context = med(load("context"), "peak_rss_mb")
labels = {"main": "sea at start", "art-demo": "art demo", "battle": "battle"}
for scene in scenes:
    game, bare, ref = load(scene + ".game"), load(scene + ".bare"), load("ref-" + scene)
    g, b = med(game, "mean_ms"), med(bare, "mean_ms")
    print(f"{labels[scene]}: game mean {g:.2f} ms ({1000 / g:.0f} fps), median {med(game, 'median_ms'):.2f}, "
          f"p99 {med(game, 'p99_ms'):.2f}, max {med(game, 'max_ms'):.2f} ms (past 30 frames); "
          f"{med(game, 'draw_calls'):.0f} draws ({med(game, 'instanced_draws'):.0f} instanced), "
          f"{med(game, 'triangles'):.0f} triangles; state changes a frame: {med(game, 'program_changes'):.0f} programs, "
          f"{med(game, 'vertex_array_binds'):.0f} vertex arrays, {med(game, 'texture_binds'):.0f} textures, "
          f"{med(game, 'uniform_calls'):.0f} uniform calls (medians of {len(game)} runs)")
    print(f"  bare GL with the same counts: mean {b:.2f} ms, p99 {med(bare, 'p99_ms'):.2f}; ratio {g / b:.2f}")
    if ref:
        r = med(ref, "mean_ms")
        d, t = ref[0]["draw_calls"], ref[0]["triangles"]
        print(f"  bare GL with the fixed reference counts ({d} draws, {t} triangles): mean {r:.2f} ms; ratio {g / r:.2f}")
    print(f"  memory: game peak {med(game, 'peak_rss_mb'):.1f} MB; bare GL context and one frame {context:.1f} MB, "
          f"ratio {med(game, 'peak_rss_mb') / context:.2f}; bare GL with the same counts {med(bare, 'peak_rss_mb'):.1f} MB")
PY
