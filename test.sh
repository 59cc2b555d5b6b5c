#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -euo pipefail
setup_mode=all
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
