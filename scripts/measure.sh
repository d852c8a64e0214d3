#!/usr/bin/env bash
# Measures what bench/README.md tabulates, side by side, from one build:
# launch to the first title frame, a headless replay of stage 1 (drawn and
# drawing-free), peak resident memory, the slowest frame, the TMX reader
# against a bare XML parse, and event dispatch.
# Usage: scripts/measure.sh [BUILD_DIR] [RUNS]   (default build/default, 7 runs)
# Medians of RUNS runs of each process; on a shared machine compare ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
runs="${2:-7}"
aerilo="$build/desktop/aerilo"
replay="game/tests/fixtures/replays/stage1_clear_640x960.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ ! -x "$aerilo" ]]; then
    echo "no $aerilo: build first (cmake --build --preset default)" >&2
    exit 1
fi
help="$("$aerilo" --help)"
has_option() { grep -q -- "$1" <<<"$help"; }

# Milliseconds of wall time of one run of the command.
wall_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Median wall milliseconds of RUNS runs of the command.
median_ms() {
    for _ in $(seq "$runs"); do
        rm -rf "$work/data" && mkdir -p "$work/data"
        wall_ms "$@"
    done | median
}

# Peak resident memory in MB of one run of the command.
peak_mb() {
    rm -rf "$work/data" && mkdir -p "$work/data"
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
    awk '{ printf "%.0f", $1 / 1024 }' "$work/rss"
}

run=("$aerilo" --data-dir "$work/data")
frames=$(awk '!/^#/ && NF { last = $1 } END { print last }' "$replay")

launch=$(median_ms "${run[@]}" --headless --frames 1)
drawn=$(median_ms "${run[@]}" --headless --stage 1 --replay "$replay")
drawn_peak=$(peak_mb "${run[@]}" --headless --stage 1 --replay "$replay")
if has_option --no-draw; then
    bare=$(median_ms "${run[@]}" --headless --no-draw --stage 1 --replay "$replay")
    bare_peak=$(peak_mb "${run[@]}" --headless --no-draw --stage 1 --replay "$replay")
else
    bare="-"
    bare_peak="-"
fi

# Times faster than real time of the frames alone, from the frame-time log;
# frame 1 is left out, being part of the launch (it decodes the atlases the
# title's screenshot shows).
speed() {
    local mode=("$@")
    if has_option --frame-times; then
        rm -rf "$work/data" && mkdir -p "$work/data"
        "${run[@]}" --headless "${mode[@]}" --stage 1 --replay "$replay" \
            --frame-times "$work/frames.txt" >/dev/null 2>&1
        awk '!/^#/ && $1 > 1 { s += $2; n++ } END { printf "%.0f", n / 60 / (s / 1000) }' \
            "$work/frames.txt"
    else
        echo "-"
    fi
}
drawn_speed=$(speed)
bare_speed="-"
has_option --no-draw && bare_speed=$(speed --no-draw)

slowest="-"
if has_option --frame-times; then
    rm -rf "$work/data" && mkdir -p "$work/data"
    # The whole run through the result screen, every frame drawn.
    "${run[@]}" --headless --stage 1 --replay "$replay" --frames $((frames + 600)) \
        --frame-times "$work/slow.txt" >/dev/null 2>&1
    slowest=$(awk '!/^#/ && $1 == 1 { first = $2 } !/^#/ && $1 > 1 && $2 > m { m = $2; f = $1 }
        !/^#/ && $1 > 1 && $2 > 8 { over++ }
        END { printf "%.1f ms (frame %d; %d frames over 8 ms; frame 1, the launch: %.0f ms)",
              m, f, over, first }' "$work/slow.txt")
fi

bench_ratio() { # program, benchmark over benchmark
    "$build/bench/$1" --benchmark_filter="^($2|$3)\$" --benchmark_format=csv 2>/dev/null |
        awk -F, -v a="\"$2\"" -v b="\"$3\"" '$1 == a { x = $3 } $1 == b { y = $3 }
            END { if (y > 0) printf "%.1f", x / y; else print "-" }'
}
bench_time() { # program, benchmark: its time and unit
    "$build/bench/$1" --benchmark_filter="^$2\$" --benchmark_format=csv 2>/dev/null |
        awk -F, -v a="\"$2\"" '$1 == a { printf "%.3g %s", $3, $5 }'
}
tmx_ratio=$(bench_ratio bench_tmx BM_TmxLoadStage BM_PugixmlParseStage)
stage_ratio=$(bench_ratio bench_tmx BM_StageOneAsTheGameLoadsIt BM_StageOnePugixml)
stage_files_ratio=$(bench_ratio bench_tmx BM_StageOneAsTheGameLoadsIt BM_StageOnePugixmlFromFiles)
stage_memory_ratio=$(bench_ratio bench_tmx BM_StageOneInMemory BM_StageOnePugixml)
dispatch=$(bench_time bench_core BM_CustomEventDispatch)
dispatch_many=$(bench_time bench_core 'BM_DispatchAmongManyEvents/10000' || true)

cat <<EOF
| measure | figure |
|---|---|
| launch to the first title frame (\`--headless --frames 1\`, whole process, median of $runs) | ${launch} ms |
| stage 1 replay, every frame drawn (whole process; $frames frames) | ${drawn} ms, ${drawn_speed} x real time |
| stage 1 replay, \`--no-draw\` (whole process) | ${bare} ms, ${bare_speed} x real time |
| peak resident memory, stage 1 replay drawn / \`--no-draw\` | ${drawn_peak} MB / ${bare_peak} MB |
| slowest frame of stage 1 to the result screen, drawn | ${slowest} |
| stage 1's maps as the game loads them vs a bare pugixml parse of the same bytes in memory / vs pugixml reading the same files (bench_tmx) | ${stage_ratio} x / ${stage_files_ratio} x |
| the reader on stage 1's bytes already in memory vs the bare parse (bench_tmx) | ${stage_memory_ratio} x |
| synthetic stage of nine maps with objects vs the bare parse (bench_tmx) | ${tmx_ratio} x |
| 1,000 dispatches to 100 listeners (bench_core) | ${dispatch} |
| 1,000 dispatches of one event among 10,000 listeners (bench_core) | ${dispatch_many:--} |
EOF
