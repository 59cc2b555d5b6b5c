#!/usr/bin/env bash
# The program's answers before any window: --version and --help print one line each (in
# English with --lang en) and exit, a start without a display says so in one line; none of
# them touches a file.
set -euo pipefail
program="$1"
fail() { echo "FAIL: $*"; exit 1; }

home="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$home" "$work"' EXIT
folder="$(dirname "$program")"
before="$(ls -A "$folder")"

# No display, no platform, an empty home: nothing may be created anywhere.
run() {
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME \
        -u XDG_RUNTIME_DIR HOME="$home" "$program" "$@")
}

for option in --version -v --help -h; do
    out="$(run "$option" 2>"$work.err")" || fail "$option exited with $?"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$option printed: $out"
    [ ! -s "$work.err" ] || fail "$option wrote to stderr: $(cat "$work.err")"
    case "$option" in
        --version|-v) [[ "$out" =~ ^sumoraki\ [0-9]+\.[0-9]+ ]] || fail "version line: $out" ;;
        *) [[ "$out" == *"--version"* ]] || fail "help line: $out" ;;
    esac
done

# No display at all, an X display that does not answer (Qt would abort), and Qt's own
# options, which are no error: each says the same one line and ends with status 1.
stale=":4711"
[ ! -e "/tmp/.X11-unix/X${stale#:}" ] || fail "display $stale exists here"
for case in "none" "stale" "qt-option"; do
    status=0
    case "$case" in
        none) run 2>"$work.err" >/dev/null || status=$? ;;
        stale) (cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME \
                    -u XDG_RUNTIME_DIR HOME="$home" DISPLAY="$stale" "$program") \
                    2>"$work.err" >/dev/null || status=$? ;;
        qt-option) run -style Fusion -reverse 2>"$work.err" >/dev/null || status=$? ;;
    esac
    [ "$status" -eq 1 ] || fail "$case: a start without a display exited with $status"
    [ "$(wc -l <"$work.err")" -eq 1 ] || fail "$case: message is not one line: $(cat "$work.err")"
    grep -q "グラフィカルなセッション" "$work.err" || fail "$case: message: $(cat "$work.err")"
done

# What neither the program nor Qt knows is an error with the usage line, before any file.
for args in "--colour" "-x" "extra"; do
    status=0
    out="$(run $args 2>"$work.err")" || status=$?
    [ "$status" -eq 2 ] || fail "$args exited with $status"
    [ -z "$out" ] || fail "$args printed to stdout: $out"
    grep -q "^使い方: sumoraki" "$work.err" || fail "$args: no usage line: $(cat "$work.err")"
done
rm -f "$work.err"

# --lang en answers in English, --lang ja (the default) in Japanese.
out="$(run --lang en --help)" || fail "--lang en --help exited with $?"
[[ "$out" == Usage:*"--lang ja|en"* ]] || fail "English help line: $out"
out="$(run --lang=ja --help)" || fail "--lang=ja --help exited with $?"
[[ "$out" == 使い方:* ]] || fail "Japanese help line: $out"
run --lang en 2>"$work.err" >/dev/null || true
grep -q "graphical session" "$work.err" || fail "English no-display message: $(cat "$work.err")"
status=0
run --lang en extra 2>"$work.err" >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--lang en extra exited with $status"
grep -q "^Usage: sumoraki" "$work.err" || fail "English usage line: $(cat "$work.err")"
grep -q "extra" "$work.err" || fail "English error names the argument: $(cat "$work.err")"
! LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30ff}\x{4e00}-\x{9fff}]' "$work.err" || fail "Japanese in English: $(cat "$work.err")"
rm -f "$work.err"

[ -z "$(ls -A "$home")" ] || fail "files created in HOME: $(ls -A "$home")"
[ -z "$(ls -A "$work")" ] || fail "files created in the working folder: $(ls -A "$work")"
[ "$(ls -A "$folder")" = "$before" ] || fail "files created beside the program"
echo "ok"
