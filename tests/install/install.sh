#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out games/gullwake, its data in
# share/games/gullwake, a desktop entry and the icon; the installed game finds its data beside itself and plays 60 frames headless from
# another directory, with no content folder in the environment.
set -euo pipefail
BUILD="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
cmake --install "$BUILD" --prefix "$DIR/prefix" > "$DIR/install.log"
P="$DIR/prefix"
[[ -x "$P/games/gullwake" ]] || { echo "no games/gullwake"; exit 1; }
for f in world.json lang_en.json languages.json factions.json; do
  [[ -f "$P/share/games/gullwake/data/$f" ]] || { echo "no share/games/gullwake/data/$f"; exit 1; }
done
desk="$P/share/applications/gullwake.desktop"
grep -q '^Exec=gullwake$' "$desk" && grep -q '^Icon=gullwake$' "$desk" && grep -q '^Type=Application$' "$desk" ||
  { echo "desktop entry incomplete"; cat "$desk"; exit 1; }
python3 - "$P/share/icons/hicolor/256x256/apps/gullwake.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h, depth, ctype = struct.unpack(">IIBB", data[16:26])
assert (w, h, depth, ctype) == (256, 256, 8, 6), (w, h, depth, ctype)   # 8-bit RGBA
pos, raw = 8, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        raw += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(raw)
# Undo the per-row filters to get the pixels.
stride, rows, prev = w * 4, [], bytearray(w * 4)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 4] if i >= 4 else 0
        b, c = prev[i], (prev[i - 4] if i >= 4 else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
px = lambda x, y: rows[y][x * 4:x * 4 + 4]
# A drawn picture: clear corners, an opaque middle, many colours.
assert px(0, 0)[3] == 0 and px(w - 1, h - 1)[3] == 0, "corners should be clear"
assert px(w // 2, h // 2)[3] == 255, "the middle should be opaque"
colours = {bytes(px(x, y)[:3]) for y in range(0, h, 4) for x in range(0, w, 4) if px(x, y)[3] == 255}
assert len(colours) > 20, f"only {len(colours)} colours: not a picture"
PY
mkdir "$DIR/elsewhere"
cd "$DIR/elsewhere"
out="$(env -u GW_CONTENT_DIR "$P/games/gullwake" --headless --frames 60 --fresh --data-dir "$DIR/store" --verbose --report 2>&1)"
grep -q '"frames":60' <<<"$out" || { echo "the installed game did not play 60 frames:"; echo "$out" | tail -5; exit 1; }
want="Game data from $(cd "$P/share/games/gullwake/data" && pwd -P) (beside the executable)"
grep -qF "$want" <<<"$out" || { echo "expected '$want' in:"; echo "$out" | grep -i "data" | head; exit 1; }
echo ok
