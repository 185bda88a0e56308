#!/usr/bin/env bash
# Without a display the window build says so in one line and exits 3; a screenshot
# needs the window (a usage error, 2).
set -uo pipefail
exe=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --frames 1 --fresh --data-dir "$out/data" 2>"$out/err"
rc=$?
[ "$rc" -eq 3 ] || { echo "expected exit 3 without a display, got $rc"; cat "$out/err"; exit 1; }
[ "$(wc -l <"$out/err")" -eq 1 ] || { echo "expected one line on stderr:"; cat "$out/err"; exit 1; }
grep -q "display" "$out/err" || { echo "the message does not mention the display"; exit 1; }
"$exe" --headless --frames 1 --screenshot "$out/x.png" --fresh --data-dir "$out/data" 2>"$out/err"
rc=$?
[ "$rc" -eq 2 ] || { echo "expected exit 2 for --screenshot with --headless, got $rc"; exit 1; }
"$exe" --headless --frames 3 --fresh --data-dir "$out/data" || { echo "the headless run failed"; exit 1; }
echo ok
