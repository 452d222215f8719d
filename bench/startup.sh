#!/usr/bin/env bash
# Medians of start-up time and peak memory, the tool's window against a bare window.
#   bench/startup.sh BUILD_DIR [RUNS]   (needs a display, e.g. under xvfb-run)
set -euo pipefail
bin="$1/bench/bench_startup"
runs=${2:-15}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for mode in bare tool; do
    out=$(for _ in $(seq "$runs"); do
        s=$(date +%s%N); line=$("$bin" "$mode"); e=$(date +%s%N)
        echo "$line process_ms=$(( (e - s) / 1000000 ))"
    done)
    in=$(sed 's/.*startup_ms=\([0-9.]*\).*/\1/' <<<"$out" | median)
    proc=$(sed 's/.*process_ms=\([0-9]*\).*/\1/' <<<"$out" | median)
    rss=$(sed 's/.*peak_rss_kb=\([0-9]*\).*/\1/' <<<"$out" | median)
    echo "$mode: window painted after ${in} ms, whole process ${proc} ms, peak RSS ${rss} kB (medians of $runs)"
done
