#!/usr/bin/env bash
# In the window: a click injected at a button's pixel reaches its onClick, and the
# interface is drawn (the demo panel and backdrop colours are on the screenshot).
source "$(dirname "$0")/window.bash" "$@"
GW=$exe
DIR=$out
log="$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$GW" --scene ui-demo --window 1280x720 \
  --frames 40 --click 350,255 --verbose --fresh --data-dir "$DIR" --screenshot "$DIR/shot.png" 2>&1)" ||
  { echo "the window run failed:"; echo "$log"; exit 1; }
grep -q 'Demo button clicked 1' <<<"$log" || { echo "the click did not reach the button:"; echo "$log"; exit 1; }
grep -q 'Sound on dummy' <<<"$log" || { echo "the window run did not open the sound output:"; echo "$log"; exit 1; }
[[ -f "$DIR/shot.png" ]] || { echo "no screenshot"; exit 1; }
python3 - "$DIR/shot.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and colour in (2, 6), "unexpected PNG format"
        bpp = 3 if colour == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw = zlib.decompress(idat)
stride = w * bpp
rows, prev = [], bytearray(stride)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
def px(x, y): return tuple(rows[y][x * bpp:x * bpp + 3])
def near(p, q): return all(abs(a - b) <= 24 for a, b in zip(p, q))
checks = {"backdrop": ((40, 40), (0x12, 0x3A, 0x5C)), "panel": ((640, 615), (0xF3, 0xE9, 0xD2))}
for name, ((x, y), want) in checks.items():
    assert near(px(x, y), want), f"{name} at {x},{y} is {px(x, y)}, expected about {want}"
print("screenshot ok")
PY
echo ok
