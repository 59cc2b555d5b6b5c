#!/usr/bin/env bash
# Installs what the build needs from Debian's archive and builds. Sourced by play.sh and
# test.sh; safe to run again, it only installs what is missing.
#   setup_mode=game  the game alone (the program, its help and Rule) in build-game/, with
#                    nothing but Qt and the fonts: a player's build
#   setup_mode=all   everything in build/: tests, benchmarks, fuzzers, tools; warnings are
#                    errors here only
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${setup_mode:-all}"

packages=(
    g++ cmake make ninja-build pkgconf
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxcb1-dev
    fonts-ipafont
)
if [ "$mode" = all ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-14-dev
        desktop-file-utils appstream
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            # Neither root nor sudo: say exactly what to ask an administrator for.
            echo "These Debian packages are missing and this account cannot install them." >&2
            echo "Ask an administrator to run:" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo_cmd=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

if [ "$mode" = game ]; then
    build="${SUMORAKI_GAME_BUILD_DIR:-$root/build-game}"
    # Earlier versions played from build/: bring the player's name, saved game and
    # statistics along once, copied, so nothing is lost and the old folder stays intact.
    old_data="$root/build/src/app"
    if [ -f "$old_data/Rule" ] && [ ! -e "$build/src/app/Rule" ]; then
        mkdir -p "$build/src/app"
        for file in Rule Progress Record Config; do
            if [ -f "$old_data/$file" ]; then cp -p "$old_data/$file" "$build/src/app/$file"; fi
        done
    fi
    # Ninja keeps both cores busy across the libraries; a folder configured before keeps
    # the generator it was made with, since CMake cannot change it in place.
    generator=()
    if [ ! -f "$build/CMakeCache.txt" ]; then generator=(-G Ninja); fi
    cmake "${generator[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUMORAKI_TESTS=OFF
    cmake --build "$build" --target sumoraki -j "$(nproc)"
else
    build="${SUMORAKI_BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMORAKI_TESTS=ON \
        -DSUMORAKI_WERROR=ON
    cmake --build "$build" -j "$(nproc)"
fi
