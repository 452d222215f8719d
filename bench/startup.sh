#!/usr/bin/env bash
# Medians of start-up time and peak memory: the tool's window against a bare window of the same
# size, and against the bare window with one line of text ("text", the least any window with
# text costs), run alternately so that all see the same machine.
#   bench/startup.sh BUILD_DIR [RUNS] [SCALES] [LANGUAGE]   (needs a display, e.g. xvfb-run)
# SCALES are screen scales as factors, separated by spaces ("1.5" for 150 %); the default is
# "1 1.5 2". LANGUAGE starts the tool in that language ("de"); the default is English. The
# Windows build's benchmark runs under Wine: RUNNER=wine bench/startup.sh
# build-windows
set -euo pipefail
bin="$1/bench/bench_startup"
[ -x "$bin" ] || bin=$(find "$1" -maxdepth 2 -name 'bench_startup*' -type f | head -n 1)
runner=${RUNNER:-}
runs=${2:-15}
scales=${3:-1 1.5 2}
language=${4:-en}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for scale in $scales; do
    export QT_SCALE_FACTOR="$scale"
    declare -A out=()
    for _ in $(seq "$runs"); do
        for mode in bare text tool; do
            s=$(date +%s%N)
            line=$($runner "$bin" "$mode" "$language" 2>/dev/null | tr -d '\r')
            e=$(date +%s%N)
            out[$mode]+="$line process_ms=$(((e - s) / 1000000))"$'\n'
        done
    done
    declare -A painted=() peak=()
    for mode in bare text tool; do
        lines=$(printf '%s' "${out[$mode]}")
        painted[$mode]=$(sed 's/.*startup_ms=\([0-9.]*\).*/\1/' <<<"$lines" | median)
        proc=$(sed 's/.*process_ms=\([0-9]*\).*/\1/' <<<"$lines" | median)
        peak[$mode]=$(sed 's/.*peak_rss_kb=\([0-9]*\).*/\1/' <<<"$lines" | median)
        echo "$mode: window painted after ${painted[$mode]} ms, whole process ${proc} ms," \
            "peak RSS ${peak[$mode]} kB (medians of $runs alternating runs at scale $scale)"
    done
    awk -v t="${painted[tool]}" -v b="${painted[bare]}" -v tm="${peak[tool]}" -v bm="${peak[bare]}" \
        -v s="$scale" 'BEGIN { printf "scale %s: the tool is painted after %.2f x the time of the bare window, with %.2f x its peak memory\n", s, t / b, tm / bm }'
    unset out painted peak
done
