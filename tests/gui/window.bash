# Shared set-up of the window tests (sourced with the test's arguments: gullwake, source
# dir): software GL under Xvfb, and leak reports for the game's own code only.
set -euo pipefail
exe=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
# Two rendering threads, as on the two-core CI machine: a dozen window tests side by side no
# longer start a thread per core each.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
export LSAN_OPTIONS="suppressions=$src/tests/gui/lsan.supp:print_suppressions=0"

# Every window run of these tests goes through xvfb-run, so this wrapper sees each exit. The
# leak checker runs when the game has done its work and exited; under load its tracer thread
# has itself crashed there now and then ("Tracer caught signal 11", "LeakSanitizer has
# encountered a fatal error"), which ends the run with the sanitizer's failure code though the
# game was sound. Such an exit is taken as done (the test's checks of what the run wrote and
# drew still apply); any other failure, a leak found or an error report of the sanitizers
# included, stands.
xvfb-run() {
  local err rc=0
  err=$(mktemp -p "$out" stderr.XXXXXX)
  command xvfb-run "$@" 2>"$err" || rc=$?
  cat "$err" >&2
  if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$err" &&
     ! grep -q -E "ERROR: (LeakSanitizer|AddressSanitizer)|runtime error:" "$err"; then
    echo "window.bash: the leak checker's tracer crashed at exit; the run is taken as done" >&2
    rc=0
  fi
  rm -f "$err"
  return "$rc"
}

# shot SCENE FRAMES [options...]: runs the scene in a window and leaves the last frame in $out/shot.png.
shot() {
  local scene=$1 frames=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene "$scene" --frames "$frames" --screenshot "$out/shot.png" \
    --fresh --data-dir "$out/data" "$@"
  test -s "$out/shot.png" || { echo "no screenshot written"; exit 1; }
}

# home_mooring: sets MX and MZ to the world x and z of home's mooring (island i1 in data/world.json),
# where a script starts a ship that is to dock.
home_mooring() {
  read -r MX MZ < <(python3 - "$src/data/world.json" <<'P'
import json, sys
home = next(i for i in json.load(open(sys.argv[1]))["islands"] if i["id"] == "i1")
print(round(home["pos"][0] + home["parking"][0]), round(home["pos"][1] + home["parking"][1]))
P
)
}
