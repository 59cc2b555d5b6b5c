#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the installed layout, and the desktop entry and
# AppStream metadata checked by their validators (skipped, with a note, when absent).
set -euo pipefail
build="$1"
id=org.sumoraki.sumoraki
fail() { echo "FAIL: $*"; exit 1; }

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/sumoraki share/games/sumoraki/Rule "share/games/sumoraki/すもらき.hlp" \
    share/games/sumoraki/sumoraki_en.hlp \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/man/man6/sumoraki.6.gz share/doc/sumoraki/copyright; do
    [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -x "$prefix/bin/sumoraki" ] || fail "bin/sumoraki is not executable"
[ ! -e "$prefix/games" ] || fail "the plain install put something in games/"
cmp -s "$prefix/share/games/sumoraki/Rule" "$(dirname "$0")/../../assets/Rule" ||
    fail "the installed Rule is not the supplied one"

# Each icon is a PNG of its folder's size (width and height from the IHDR chunk).
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "missing icon $size"
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "icon $size is ${w}x${h}"
done

desktop="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=sumoraki" "$desktop" || fail "the desktop entry runs another program"
grep -qx "Categories=Game;CardGame;" "$desktop" || fail "categories"
grep -qx "Name\[ja\]=すもらき" "$desktop" || fail "Japanese name"

# No address is named unless the packager gives one (the build's default gives none).
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if grep -q "://" "$desktop" "$metainfo"; then fail "an address nobody gave: $(grep "://" "$desktop" "$metainfo")"; fi
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "project licence"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" || fail "metadata licence"

skipped=()
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    skipped+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    # Pedantic: not even a note.
    appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
    if appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" |
        grep -q '^[EWIP]:'; then
        fail "appstreamcli has notes on the metadata"
    fi
else
    skipped+=(appstreamcli)
fi
if ((${#skipped[@]})); then
    echo "SKIP: layout checked, validators not installed: ${skipped[*]} (./test.sh installs desktop-file-utils and appstream)"
    exit 77
fi
echo "ok"
