#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# orvalen-compare's figures, printed and never judged:
#   1. one comparison, start to exit, against /bin/true started the same way (same launcher,
#      same arguments, rotating order);
#   2. 1,000,000 displays through --batch against the engine's own figures-and-report loop
#      over the same lines, both as programs reading standard input and writing to /dev/null;
#   3. peak resident memory of --batch at 100,000 and at 1,000,000 lines;
#   4. one comparison asking every viewing figure against /bin/true, and the batch of step 2
#      with --distance (and with every viewing option) against the same batch without;
#   5. the same batch against the engine's loop inside one process (Google Benchmark).
#
#   scripts/bench-compare.sh [BUILD_FOLDER]        (default: build-bench-compare)
#
# ORVALEN_LAUNCHES sets the launches of step 1 (default 200), ORVALEN_BATCH_RUNS the runs of
# step 2 (default 3).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-bench-compare"}
launches=${ORVALEN_LAUNCHES:-200}
batch_runs=${ORVALEN_BATCH_RUNS:-3}

# The command-line program needs neither Qt nor the tests.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVALEN_BUILD_UI=OFF \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target orvalen-compare compare_bench engine_report_loop spawn_bench >/dev/null

program=$build/compare/orvalen-compare
spawn=$build/bench/compare/spawn_bench
work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-bench-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# One display a line, 10.0 to 99.9 inches, 4:3 and 16:9 in turn.
lines() {
    awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++)
        printf "%d.%d@%s\n", 10 + i % 90, i % 10, (i % 2 ? "16:9" : "4:3") }'
}
lines 1000000 >"$work/1e6.txt"
lines 100000 >"$work/1e5.txt"

export LC_ALL=C

echo "== One comparison, start to exit ($launches launches each, alternating)"
"$spawn" -n "$launches" "$program" 29@4:3 42 ::: /bin/true 29@4:3 42

echo "== 1,000,000 displays through --batch against the engine's loop ($batch_runs runs each)"
"$spawn" -n "$batch_runs" -i "$work/1e6.txt" "$program" --batch ::: \
    "$build/bench/compare/engine_report_loop"
"$spawn" -n "$batch_runs" -i "$work/1e6.txt" "$program" --batch --format json ::: \
    "$build/bench/compare/engine_report_loop"

echo "== Peak memory of --batch"
small=$("$spawn" -n 1 -i "$work/1e5.txt" "$program" --batch | awk '{ for (i = 1; i < NF; i++) if ($i == "RSS") print $(i + 1) }')
large=$("$spawn" -n 1 -i "$work/1e6.txt" "$program" --batch | awk '{ for (i = 1; i < NF; i++) if ($i == "RSS") print $(i + 1) }')
echo "  100,000 lines: $small KiB; 1,000,000 lines: $large KiB; ratio $(awk -v a="$large" -v b="$small" 'BEGIN { printf "%.2f", a / b }')"

echo "== One comparison with every viewing figure, start to exit ($launches launches each)"
every="--inch 25.4 --distance 75cm --angle 50 --bezel 10,12,10,20 --content 2.39:1 --equivalent 21:9"
# shellcheck disable=SC2086
"$spawn" -n "$launches" "$program" $every 49@32:9/1000R 27@2560x1440 ::: /bin/true \
    $every 49@32:9/1000R 27@2560x1440

echo "== 1,000,000 displays through --batch with --distance against without ($batch_runs runs each)"
"$spawn" -n "$batch_runs" -i "$work/1e6.txt" "$program" --batch --distance 2.5m ::: \
    "$program" --batch
# shellcheck disable=SC2086
"$spawn" -n "$batch_runs" -i "$work/1e6.txt" "$program" --batch $every ::: "$program" --batch

echo "== In one process (Google Benchmark)"
"$build/bench/compare/compare_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null
