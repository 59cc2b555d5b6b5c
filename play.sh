#!/usr/bin/env bash
# Builds the game alone (installing only what it needs) and starts it.
set -euo pipefail
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "すもらき: 画面がありません。グラフィカルなセッション(X11 または Wayland)の中で起動してください。" >&2
    exit 1
fi
setup_mode=game
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$build/src/app/sumoraki" "$@"
