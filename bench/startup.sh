#!/usr/bin/env bash
# Start-up of the game to its idle table and its peak memory, side by side with two floors
# started the same way under Xvfb in the same run: an empty Qt window of the table's size
# (bench/empty_window.cpp, the bare floor) and a Qt main window with the game's Japanese
# menu bar and one Mincho label (bench/menu_window.cpp, the menu floor: what any window
# of this kind pays before the game does anything of its own).
#
#   bench/startup.sh [build-dir]        RUNS=10 and DISPLAY_NUM=97 by default
#
# All three programs honour SUMORAKI_EXIT_WHEN_SHOWN=1 (src/app/shown_probe.h): they print the
# wall-clock time at which their window was exposed and painted and end there. The time
# counted is launch to that point; the memory is the peak resident set from /usr/bin/time.
# The game runs from a temporary copy of its directory with a settings file whose name is
# already entered, so no first-run question stands between launch and the table.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${RUNS:-10}"
display=":${DISPLAY_NUM:-97}"

game_bin="$build/src/app/sumoraki"
floor_bin="$build/bench/empty_window"
menu_bin="$build/bench/menu_window"
for bin in "$game_bin" "$floor_bin" "$menu_bin"; do
    [ -x "$bin" ] || { echo "missing $bin: cmake --build $build --target sumoraki empty_window menu_window" >&2; exit 1; }
done

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if ! DISPLAY="$display" xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

# The program directory: the game, the floor and the settings file. The record: speed 0,
# one-click play on, field window and sorted hand off, 8 spare bytes, first run cleared;
# then a line end and the player's name in Shift-JIS.
mkdir -p "$work/game" "$work/floor" "$work/menu"
cp "$game_bin" "$work/game/"
cp "$floor_bin" "$work/floor/"
cp "$menu_bin" "$work/menu/"
{
    printf '\x00\x00\xff\xff\x00\x00\x00\x00'
    printf '\x00\x00\x00\x00\x00\x00\x00\x00'
    printf '\x00\x00\r\n'
    printf 'ベンチ' | iconv -f UTF-8 -t CP932
    printf '\r\n'
} >"$work/game/Rule"

# One launch: prints "<milliseconds to shown> <peak KiB>".
launch() {
    local bin="$1" out t0
    t0="$EPOCHREALTIME"
    out="$(cd "$(dirname "$bin")" && SUMORAKI_EXIT_WHEN_SHOWN=1 DISPLAY="$display" \
        /usr/bin/time -f '%M' -o "$work/rss" "$bin" 2>/dev/null)" || true
    local shown
    shown="$(sed -n 's/^shown //p' <<<"$out")"
    if [ -z "$shown" ]; then
        echo "$(basename "$bin") ended without showing its window" >&2
        exit 1
    fi
    awk -v a="$t0" -v b="$shown" -v m="$(tail -n 1 "$work/rss")" \
        'BEGIN { printf "%.1f %d\n", (b - a) * 1000, m }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured launch each warms the file cache; then the three alternate.
launch "$work/floor/empty_window" >/dev/null
launch "$work/menu/menu_window" >/dev/null
launch "$work/game/sumoraki" >/dev/null
: >"$work/floor.txt"
: >"$work/menu.txt"
: >"$work/game.txt"
for ((i = 0; i < runs; ++i)); do
    launch "$work/floor/empty_window" >>"$work/floor.txt"
    launch "$work/menu/menu_window" >>"$work/menu.txt"
    launch "$work/game/sumoraki" >>"$work/game.txt"
done

floor_ms="$(cut -d' ' -f1 "$work/floor.txt" | median)"
menu_ms="$(cut -d' ' -f1 "$work/menu.txt" | median)"
game_ms="$(cut -d' ' -f1 "$work/game.txt" | median)"
floor_kib="$(cut -d' ' -f2 "$work/floor.txt" | median)"
menu_kib="$(cut -d' ' -f2 "$work/menu.txt" | median)"
game_kib="$(cut -d' ' -f2 "$work/game.txt" | median)"

echo "runs: $runs each, display $display, medians; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %10s %12s\n' "" "shown (ms)" "peak (MiB)"
awk -v t="$floor_ms" -v k="$floor_kib" 'BEGIN { printf "%-14s %10.1f %12.1f\n", "empty window", t, k / 1024 }'
awk -v t="$menu_ms" -v k="$menu_kib" 'BEGIN { printf "%-14s %10.1f %12.1f\n", "menu window", t, k / 1024 }'
awk -v t="$game_ms" -v k="$game_kib" 'BEGIN { printf "%-14s %10.1f %12.1f\n", "sumoraki", t, k / 1024 }'
awk -v g="$game_ms" -v f="$floor_ms" -v gk="$game_kib" -v fk="$floor_kib" \
    'BEGIN { printf "against the empty window: time %.2f (target <= 1.50), memory +%.1f MiB (target <= +20)\n", g / f, (gk - fk) / 1024 }'
awk -v g="$game_ms" -v f="$menu_ms" -v gk="$game_kib" -v fk="$menu_kib" \
    'BEGIN { printf "against the menu window:  time %.2f (target <= 1.05), memory +%.1f MiB\n", g / f, (gk - fk) / 1024 }'

# On a loaded machine the wall clock wanders by more than the differences sought; the
# instructions each program executes from launch to its shown window do not.
# INSTRUCTIONS=1 counts them once each under callgrind (about a minute).
if [ "${INSTRUCTIONS:-0}" = 1 ]; then
    count() {
        (cd "$(dirname "$1")" && SUMORAKI_EXIT_WHEN_SHOWN=1 DISPLAY="$display" \
            valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null) |
            sed -n 's/.*Collected : //p' | sort -n | tail -n 1
    }
    floor_ir="$(count "$work/floor/empty_window")"
    menu_ir="$(count "$work/menu/menu_window")"
    game_ir="$(count "$work/game/sumoraki")"
    awk -v f="$floor_ir" -v m="$menu_ir" -v g="$game_ir" 'BEGIN {
        printf "instructions to shown (millions): empty %.1f, menu %.1f, sumoraki %.1f\n", f / 1e6, m / 1e6, g / 1e6
        printf "instruction ratios: against the empty window %.3f, against the menu window %.3f\n", g / f, g / m }'
fi
