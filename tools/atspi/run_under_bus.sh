#!/bin/sh
# Runs the game and turn_check.py inside one session bus, as a screen reader meets it.
#   Xvfb :63 -screen 0 1280x800x24 &  DISPLAY=:63 openbox &
#   dbus-run-session -- tools/atspi/run_under_bus.sh FOLDER play 3
# FOLDER holds a copy of the program with its Rule (name already entered) and help file.
# Needs Debian's at-spi2-core, python3-pyatspi, dbus-x11 (and openbox, xvfb).
set -eu
folder="$1"
shift
export DISPLAY="${DISPLAY:-:63}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-atspi-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
"$folder/sumoraki" >/dev/null 2>&1 &
app=$!
sleep 4
/usr/bin/python3 "$(dirname "$0")/turn_check.py" "$@" || true
kill "$app" 2>/dev/null || true
