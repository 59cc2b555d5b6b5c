#!/usr/bin/env bash
# No install may change a player's files. The prefix here is the player's own ~/.local,
# whose data folder is the player's XDG_DATA_HOME: the player's folder already holds a
# played Rule (name entered), a saved game, statistics and settings; a first install and a
# reinstall must leave every one of them as it was and put nothing into that folder.
set -euo pipefail
build="$1"
fail() { echo "FAIL: $*"; exit 1; }

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
prefix="$home/.local"
export HOME="$home" XDG_DATA_HOME="$prefix/share"
player="$XDG_DATA_HOME/sumoraki"
mkdir -p "$player"

# Rule as a first start leaves it: the shipped record with FirstRun cleared (offset 16),
# then the name 一郎 in Shift-JIS on a line of its own.
shipped="$(dirname "$0")/../../assets/Rule"
{
    head -c 16 "$shipped"
    printf '\x00\x00'
    tail -c +19 "$shipped"
    printf '\x88\xea\x98\x59\r\n'
} >"$player/Rule"
cmp -s "$player/Rule" "$shipped" && fail "the player's Rule equals the shipped one"
printf 'level=strong\n' >"$player/Config"
head -c 742 /dev/urandom >"$player/Progress"
head -c 198 /dev/urandom >"$player/Record"
snapshot() { (cd "$player" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s.%N &&
    find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before="$(snapshot)"

for round in install reinstall; do
    cmake --install "$build" --prefix "$prefix" >/dev/null
    # Every file and folder with its time and contents: a file added, replaced or
    # touched shows.
    [ "$(snapshot)" = "$before" ] || fail "the $round changed the player's folder"
done
# The shipped Rule the first start copies is still installed, apart from the player's.
[ -f "$prefix/share/games/sumoraki/Rule" ] || fail "no shipped Rule"
echo "ok"
