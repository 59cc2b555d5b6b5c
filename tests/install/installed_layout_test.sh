#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the installed layout, and the desktop entry and
# AppStream metadata checked by their validators (skipped, with a note, when absent).
set -euo pipefail
build="$1"
id=org.sumoraki.Sumoraki
fail() { echo "FAIL: $*"; exit 1; }

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/sumoraki share/sumoraki/Rule "share/sumoraki/すもらき.hlp" share/sumoraki/sumoraki_en.hlp \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"; do
    [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -x "$prefix/bin/sumoraki" ] || fail "bin/sumoraki is not executable"
cmp -s "$prefix/share/sumoraki/Rule" "$(dirname "$0")/../../assets/Rule" ||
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

skipped=()
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    skipped+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
else
    skipped+=(appstreamcli)
fi
if ((${#skipped[@]})); then
    echo "SKIP: layout checked, validators not installed: ${skipped[*]} (./test.sh installs desktop-file-utils and appstream)"
    exit 77
fi
echo "ok"
