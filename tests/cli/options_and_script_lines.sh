#!/usr/bin/env bash
# Bad options, values, scenes and unreadable scripts stop the run with one line and exit code 2,
# before the store is touched; script lines with numbers the game cannot use are refused with their
# line number and change nothing; a damaged store is told in a window.
set -euo pipefail
GW="$1"
DIR="$(mktemp -d)"
trap 'chattr -i "$DIR/pinned/player.db" 2>/dev/null; rm -rf "$DIR"' EXIT
mkdir "$DIR/scripts"

bad=(--seconds nan  --seconds 0x10  --seconds " 5"  --seconds inf  --seconds 1e400  --seconds -1
     --frames 0x10  --frames " 5"   --frames 5.5
     --script "$DIR/scripts"  --script "$DIR/missing.jsonl"  --script /proc/self/mem
     --scene nope  --bogus 1  --frames=5.5 --headless  --head 1)
for ((i = 0; i < ${#bad[@]}; i += 2)); do
  opt="${bad[i]}"; val="${bad[i+1]}"
  set +e
  out="$(timeout 30 "$GW" --headless "$opt" "$val" --data-dir "$DIR/store" 2>&1)"
  rc=$?
  set -e
  [[ $rc -eq 2 ]] || { echo "$opt '$val' gave exit $rc, expected 2: $out"; exit 1; }
  [[ $(printf '%s\n' "$out" | wc -l) -eq 1 ]] || { echo "$opt '$val' printed more than one line: $out"; exit 1; }
  [[ ! -e "$DIR/store" ]] || { echo "$opt '$val' touched the store"; exit 1; }
done
"$GW" --headless --seconds 0.5 --data-dir "$DIR/store" --report | grep -q '"frames":30' || { echo "--seconds 0.5"; exit 1; }
"$GW" --headless --seconds=0.5 --data-dir="$DIR/store" --report | grep -q '"frames":30' || { echo "--seconds=0.5"; exit 1; }
[[ "$("$GW" --version)" =~ ^gullwake\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "--version: $("$GW" --version)"; exit 1; }

cat > "$DIR/lines.jsonl" <<'S'
{"set": {"key": "res_gold", "int": 4294967296}}
{"set": {"key": "res_gold", "int": 18446744073709551615}}
{"set": {"key": "res_gold", "int": -2147483649}}
{"set": {"key": "pp_hull", "int": 10}}
{"wait": 0.1}
{"stick": {"angle": 1e39, "dist": 1}}
{"stick": {"angle": 5000, "dist": 1}}
{"stick": {"angle": 0, "dist": 1e39}}
{"sail_to": [1e300, 0]}
{"fight": 1e300}
{"print": "state"}
S
"$GW" --headless --fresh --data-dir "$DIR/store" --script "$DIR/lines.jsonl" > "$DIR/out.txt" 2> "$DIR/err.txt"
for n in 1 2 3 6 7 8 9 10; do
  grep -q "^script line $n: " "$DIR/err.txt" || { echo "line $n was not refused"; cat "$DIR/err.txt"; exit 1; }
done
! grep -q "^script line \(4\|5\|11\):" "$DIR/err.txt" || { echo "a good line was refused"; cat "$DIR/err.txt"; exit 1; }
python3 - "$DIR/out.txt" <<'P'
import json, sys
s = json.loads(open(sys.argv[1]).readlines()[-1])
assert s["gold"] == 0, s["gold"]
assert s["levels"]["hull"] == 10, s["levels"]
P

# A damaged store: the run goes on and the player sees the notice window.
head -c 8192 /dev/urandom > "$DIR/store/player.db"
printf '{"wait": 0.5}\n{"print": "state"}\n' > "$DIR/look.jsonl"
"$GW" --headless --data-dir "$DIR/store" --script "$DIR/look.jsonl" > "$DIR/out2.txt" 2> "$DIR/err2.txt"
grep -q '"StoreNotice"' "$DIR/out2.txt" || { echo "no notice window"; cat "$DIR/out2.txt"; exit 1; }
[[ $(grep -c "damaged" "$DIR/err2.txt") -eq 1 ]] || { echo "expected one log line"; cat "$DIR/err2.txt"; exit 1; }

# --fresh that cannot move the old store aside stops with the store's exit code rather than
# playing on the old store. An immutable file cannot be renamed even by root (ext4 and the like).
mkdir "$DIR/pinned"
"$GW" --headless --frames 2 --data-dir "$DIR/pinned"
if chattr +i "$DIR/pinned/player.db" 2>/dev/null; then
  set +e
  out="$("$GW" --headless --frames 2 --fresh --data-dir "$DIR/pinned" 2>&1)"
  rc=$?
  set -e
  chattr -i "$DIR/pinned/player.db"
  [[ $rc -eq 4 ]] || { echo "--fresh on a pinned store gave exit $rc, expected 4: $out"; exit 1; }
  [[ "$out" == *"--fresh cannot set the old store"* && $(printf '%s\n' "$out" | wc -l) -eq 1 ]] ||
    { echo "expected one line about the old store: $out"; exit 1; }
else
  echo "chattr is not possible here: the --fresh failure is not checked"
fi
echo ok
