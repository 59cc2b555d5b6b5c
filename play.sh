#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$build/src/app/sumoraki" "$@"
