#!/usr/bin/env bash
# A broken data file stops start-up with a message naming the file and field, exit code 2.
set -u
exe="$1"; src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$src"/data/*.json "$dir"/
python3 - "$dir/factions.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
d["factions"][2]["id"] = "eleven"
json.dump(d, open(p, "w"))
PY
out=$(GW_CONTENT_DIR="$dir" "$exe" --headless --frames 1 --data-dir "$dir/store" 2>&1)
rc=$?
if [ "$rc" -ne 2 ]; then echo "expected exit 2, got $rc: $out"; exit 1; fi
case "$out" in
  *factions.json*"factions[2].id"*) ;;
  *) echo "message does not name file and field: $out"; exit 1 ;;
esac
# The shipped data starts.
GW_CONTENT_DIR="$src/data" "$exe" --headless --frames 2 --data-dir "$dir/store2" || { echo "shipped data failed"; exit 1; }
echo ok
