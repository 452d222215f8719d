#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build (tools/build.sh fuzz) for SECONDS each:
#   tools/fuzz.sh BUILD_DIR SECONDS
# A target starts from its seeds, the inputs kept in fuzz/<target>/regressions/ and the corpus it
# grew in earlier runs (BUILD_DIR/fuzz/corpus/<target>). A crash, a leak, an input that takes
# longer than 10 s or more than 2 GB, a sanitizer's report, or a run that overruns SECONDS by
# more than a minute fails it; the input that did it is copied to fuzz/<target>/regressions/,
# where the normal tests replay it (CTest's fuzz_<target>) once it is fixed and committed.
set -euo pipefail

build=$1
seconds=$2
failed=()
while IFS=$'\t' read -r name executable seeds regressions dictionary; do
    [ -n "$name" ] || continue
    corpus="$build/fuzz/corpus/$name"
    findings="$build/fuzz/findings/$name"
    log="$build/fuzz/$name.log"
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    IFS=: read -r -a inputs <<<"$seeds"
    [ -d "$regressions" ] && inputs+=("$regressions")
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
        -print_final_stats=1 -artifact_prefix="$findings/")
    [ -n "$dictionary" ] && options+=(-dict="$dictionary")

    echo "Fuzzing $name for $seconds s (log: $log)"
    status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        timeout --kill-after=30 $((seconds + 60)) \
        "$executable" "${options[@]}" "$corpus" "${inputs[@]}" >"$log" 2>&1 || status=$?

    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
    rate=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log" | tail -n 1)
    runs=$(sed -n 's/^stat::number_of_executed_units:[[:space:]]*//p' "$log" | tail -n 1)
    cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$done_line")
    ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$done_line")
    corp=$(sed -n 's/.*corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$done_line")
    echo "$name: ${runs:-?} runs, ${rate:-?} exec/s, coverage ${cov:-?} edges (${ft:-?} features), corpus ${corp:-?}"

    reason=""
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        reason="the run overran its $seconds s"
    elif [ "$status" -ne 0 ]; then
        reason="libFuzzer stopped with status $status"
    elif grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|WARNING: .*Sanitizer' "$log"; then
        reason="a sanitizer reported"
    elif [ -n "$(ls -A "$findings")" ]; then
        reason="libFuzzer kept an input"
    fi
    if [ -n "$reason" ]; then
        mkdir -p "$regressions"
        cp "$findings"/* "$regressions"/ 2>/dev/null || true
        echo "FAILED $name: $reason; the input is kept in $regressions" >&2
        grep -E -A30 'ERROR:|runtime error:|==[0-9]+==|Test unit written' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
        failed+=("$name")
    fi
done <"$build/fuzz/targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
echo "Fuzzing passed"
