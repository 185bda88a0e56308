#!/usr/bin/env bash
# The executable runs headless, leaves its store behind, sets a damaged store aside and
# rejects bad options with exit code 2.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

"$GW" --headless --frames 600 --fresh --data-dir "$DIR" --report > "$DIR/report.txt"
grep -q '"frames":600' "$DIR/report.txt" || { echo "report lacks 600 frames"; cat "$DIR/report.txt"; exit 1; }
[[ -f "$DIR/player.db" ]] || { echo "no player.db left behind"; exit 1; }

head -c 8192 /dev/urandom > "$DIR/player.db"
"$GW" --headless --frames 30 --data-dir "$DIR" 2> "$DIR/err.txt"
ls "$DIR" | grep -q 'player.db.corrupt-' || { echo "damaged store was not set aside"; ls "$DIR"; exit 1; }
grep -q "damaged" "$DIR/err.txt" || { echo "the player was not told"; cat "$DIR/err.txt"; exit 1; }

for bad in "--bogus" "--frames x" "--frames -3" "--seconds abc" "--window 10x10" "--scene nowhere" "--frames"; do
  set +e
  # shellcheck disable=SC2086
  out="$("$GW" --headless $bad --data-dir "$DIR" 2>&1)"
  rc=$?
  set -e
  [[ $rc -eq 2 ]] || { echo "'$bad' gave exit $rc, expected 2"; exit 1; }
  [[ $(echo "$out" | wc -l) -eq 1 ]] || { echo "'$bad' printed more than one line: $out"; exit 1; }
done
"$GW" --help | grep -q -- "--headless"
echo "headless run ok"
