#!/usr/bin/env bash
# A scripted tap on the interface demo's button reaches its onClick once per tap; a tap on
# the disabled button does nothing.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
out="$(printf '%s\n' '{"wait": 0.1}' '{"tap": "UiDemo/Panel/PressMe"}' '{"wait": 0.1}' \
  '{"tap": "UiDemo/Panel/Disabled"}' '{"tap": "UiDemo/Panel/PressMe"}' '{"wait": 0.1}' |
  "$GW" --headless --verbose --fresh --data-dir "$DIR" --scene ui-demo --script - 2>&1)"
[[ "$(grep -c 'Demo button clicked' <<<"$out")" == 2 ]] || { echo "expected two clicks:"; echo "$out"; exit 1; }
grep -q 'Demo button clicked 2' <<<"$out" || { echo "second click not counted:"; echo "$out"; exit 1; }
# The same through --click at window pixels: the button, the disabled button, the button again.
out="$("$GW" --headless --verbose --data-dir "$DIR" --scene ui-demo --frames 40 \
  --click 350,255 --click 350,380 --click 350,255 2>&1)"
[[ "$(grep -c 'Demo button clicked' <<<"$out")" == 2 ]] || { echo "expected two --click clicks:"; echo "$out"; exit 1; }
set +e
"$GW" --headless --click 12 --data-dir "$DIR" 2>/dev/null; rc=$?
set -e
[[ $rc == 2 ]] || { echo "a bad --click value should exit 2, got $rc"; exit 1; }
echo ok
