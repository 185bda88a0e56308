# Shared set-up of the window tests (sourced with the test's arguments: gullwake, source
# dir): software GL under Xvfb, and leak reports for the game's own code only.
set -euo pipefail
exe=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
# Two rendering threads, as on the two-core CI machine: with one per core, a dozen window tests
# running side by side start hundreds of threads, and the leak checker's stop of every thread
# at exit has failed under that load.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
export LSAN_OPTIONS="suppressions=$src/tests/gui/lsan.supp:print_suppressions=0"

# shot SCENE FRAMES [options...]: runs the scene in a window and leaves the last frame in $out/shot.png.
shot() {
  local scene=$1 frames=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene "$scene" --frames "$frames" --screenshot "$out/shot.png" \
    --fresh --data-dir "$out/data" "$@"
  test -s "$out/shot.png" || { echo "no screenshot written"; exit 1; }
}
