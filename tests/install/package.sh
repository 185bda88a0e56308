#!/usr/bin/env bash
# CPack makes the Debian package of this build: the games layout, the manual page, the icons,
# the desktop entry and AppStream metainfo, the copyright and changelog, and Depends for what
# the game runs. lintian must report nothing on it (no error, no warning) and appstreamcli and
# desktop-file-validate must accept the desktop files, each where installed (the test package
# list brings them). This packages the build tree it runs in; the package preset's hardened
# release build is packaged the same way.
set -euo pipefail
BUILD="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
(cd "$BUILD" && cpack -G DEB -B "$DIR" > "$DIR/cpack.log" 2>&1) || { cat "$DIR/cpack.log"; exit 1; }
deb=("$DIR"/gullwake_*.deb)
[[ -f "${deb[0]}" ]] || { echo "no package made"; cat "$DIR/cpack.log"; exit 1; }
deb="${deb[0]}"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$DIR/files"
for f in /usr/games/gullwake /usr/share/games/gullwake/data/world.json /usr/share/man/man6/gullwake.6.gz \
         /usr/share/applications/gullwake.desktop /usr/share/metainfo/org.gullwake.Gullwake.metainfo.xml \
         /usr/share/doc/gullwake/copyright /usr/share/doc/gullwake/changelog.gz \
         /usr/share/icons/hicolor/scalable/apps/gullwake.svg \
         /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/gullwake.png; do
  grep -qxF "$f" "$DIR/files" || { echo "the package lacks $f"; exit 1; }
done
! grep -q '^/usr/bin/\|^/usr/share/gullwake/' "$DIR/files" || { echo "files outside the games layout"; exit 1; }
depends="$(dpkg-deb -f "$deb" Depends)"
for d in xdg-utils fonts-dejavu-core libsdl2-2.0-0; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || { echo "Depends lacks $d: $depends"; exit 1; }
done
[[ "$(dpkg-deb -f "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || { echo "Maintainer is no contact: $(dpkg-deb -f "$deb" Maintainer)"; exit 1; }

mkdir "$DIR/root"
dpkg-deb -x "$deb" "$DIR/root"
# Every icon is the size its folder says.
python3 - "$DIR/root/usr/share/icons/hicolor" <<'PY'
import struct, sys
for size in (48, 64, 128, 256):
    data = open(f"{sys.argv[1]}/{size}x{size}/apps/gullwake.png", "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", size
    assert struct.unpack(">II", data[16:24]) == (size, size), (size, struct.unpack(">II", data[16:24]))
PY
# The manual page names every option of --help.
zcat "$DIR/root/usr/share/man/man6/gullwake.6.gz" > "$DIR/gullwake.6"
"$BUILD/gullwake" --help | grep -oE '^  --[a-z-]+' | sed 's/^  --//' | while read -r opt; do
  grep -qF -- "\\-\\-${opt//-/\\-}" "$DIR/gullwake.6" || { echo "the manual page lacks --$opt"; exit 1; }
done

checked=""
if command -v lintian > /dev/null; then
  lintian --fail-on error,warning "$deb" > "$DIR/lintian.txt" 2>&1 ||
    { echo "lintian:"; cat "$DIR/lintian.txt"; exit 1; }
  ! grep -q '^[EW]: ' "$DIR/lintian.txt" || { cat "$DIR/lintian.txt"; exit 1; }
  checked+=" lintian"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$DIR/root/usr/share/metainfo/org.gullwake.Gullwake.metainfo.xml" > "$DIR/as.txt" 2>&1 ||
    { cat "$DIR/as.txt"; exit 1; }
  checked+=" appstreamcli"
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$DIR/root/usr/share/applications/gullwake.desktop"
  checked+=" desktop-file-validate"
fi
echo "ok (checked with:${checked:- no linters installed})"
