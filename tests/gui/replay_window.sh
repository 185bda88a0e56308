#!/usr/bin/env bash
# Replays of window sessions: a fight recorded in the window plays back headless to the same
# lines and state hashes; every window session is kept beside the store without asking, the
# last three of them, each playable; with the settings' switch off none is kept.
source "$(dirname "$0")/window.bash" "$@"
export SDL_AUDIODRIVER=dummy

cat > "$out/fight.jsonl" <<'JSON'
{"wait": 0.5}
{"print": "state"}
{"tap": "HUD/FireLeft"}
{"fight": 3}
{"print": "state"}
JSON
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene battle-test --script "$out/fight.jsonl" --fresh \
  --data-dir "$out/d" --record "$out/fight.gwreplay" > "$out/fight.rec"
"$exe" --headless --replay "$out/fight.gwreplay" > "$out/fight.rep" 2> "$out/fight.err"
cat "$out/fight.err"
diff "$out/fight.rec" "$out/fight.rep"
grep -q "the state matched" "$out/fight.err"
test "$(wc -l < "$out/fight.rec")" -eq 2

# Four sessions in the window, nothing asked: the newest three are kept and each plays back.
echo '{"print": "state"}' > "$out/one.jsonl"
for i in 1 2 3 4; do
  xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene battle-test --frames 30 --data-dir "$out/keep" \
    --script "$out/one.jsonl" > "$out/keep$i.rec"
  sleep 1   # the sessions' names carry the second they began
done
ls "$out/keep/replays"
test "$(ls "$out/keep/replays" | grep -c '^session-.*\.gwreplay$')" -eq 3
for f in "$out"/keep/replays/*.gwreplay; do
  "$exe" --headless --replay "$f" > "$out/kept.rep" 2> "$out/kept.err"
  cat "$out/kept.err"
  grep -q "30 of 30 frames played" "$out/kept.err"
done
diff "$out/keep4.rec" "$out/kept.rep"   # the last one played is the newest session

# The settings' switch off: this session is not kept, and the kept ones stay as they were.
before=$(ls "$out/keep/replays")
echo '{"set": {"key": "keepReplays", "int": 0}}' > "$out/off.jsonl"
xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene battle-test --frames 10 --data-dir "$out/keep" \
  --script "$out/off.jsonl" > /dev/null
test "$(ls "$out/keep/replays")" = "$before"
echo ok
