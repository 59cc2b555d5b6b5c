#!/usr/bin/env bash
# Runs the libFuzzer targets from their seed corpus and prints the executions of each.
#
#   fuzz/run.sh [--seconds N] [--build DIR] [--work DIR] [--fresh] [--empty] [target...]
#
# Defaults: 600 seconds a target, build/ of the checkout, every target, and a work corpus
# under <build>/fuzzers/long that grows from run to run (--fresh empties it first).
# --empty starts each target from nothing instead: no seeds and an emptied corpus of its
# own (<work>/empty), so that what the seeds make easy is found the hard way too. A crash,
# leak or undefined behaviour stops that target with its report and the input that caused
# it (crash-*, leak-*), and the script fails. ctest runs each target for a few seconds through this script.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=600
build="$root/build"
work=""
fresh=0
empty=0
targets=()
while (($#)); do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        --work) work="$2"; shift 2 ;;
        --fresh) fresh=1; shift ;;
        --empty) empty=1; shift ;;
        *) targets+=("$1"); shift ;;
    esac
done
fuzz_dir="$build/fuzzers"
work="${work:-$fuzz_dir/long}"
if ((${#targets[@]} == 0)); then
    targets=(rule_fuzz progress_fuzz progress_check_fuzz record_fuzz name_fuzz progress_resume_fuzz config_fuzz)
fi

# Qt finds no display here and needs none; its runtime directory warning is noise.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

status=0
for target in "${targets[@]}"; do
    bin="$fuzz_dir/$target"
    [ -x "$bin" ] || { echo "$target: not built (cmake --build $build needs clang++)" >&2; exit 1; }
    if ((empty)); then
        corpus="$work/empty/$target"
        artifacts="$work/empty/artifacts/$target"
        log="$work/empty/$target.log"
        seeds=()
        from="from an empty corpus"
        rm -rf "$corpus" "$artifacts"
    else
        corpus="$work/$target"
        artifacts="$work/artifacts/$target"
        log="$work/$target.log"
        seeds=("$fuzz_dir/corpus/$target")
        from="from the seeds"
        if ((fresh)); then rm -rf "$corpus" "$artifacts"; fi
    fi
    mkdir -p "$corpus" "$artifacts"
    # New inputs go to the first directory; the seeds stay as the codecs wrote them.
    if "$bin" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        echo "$target: $runs executions in ${seconds} s $from, no crash, leak or undefined behaviour"
    else
        echo "$target: FAILED, see $log and $artifacts" >&2
        grep -E "property broken|ERROR|SUMMARY|runtime error" "$log" | head -5 >&2 || true
        status=1
    fi
done
exit "$status"
