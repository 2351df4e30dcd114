#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# The program's figures, printed and never judged:
#   1. start-up: the program against the same two windows built plainly with stock widgets,
#      a window with one label and a bare Qt window, launched in turn on an X server of their
#      own (Xvfb, no window manager), until the main window is mapped and painted;
#   2. one comparison run from the "Calcular" click until every element is updated, on the
#      offscreen platform (Google Benchmark, medians over repetitions);
#   3. peak resident memory after a thousand runs against after one run.
#
#   scripts/bench-ui.sh [BUILD_FOLDER]        (default: build-bench)
#
# ORVALEN_LAUNCHES sets the launches of each program (default 40), ORVALEN_REPETITIONS the
# benchmark repetitions (default 15). ORVALEN_OTHER_BUILD names another build of the program
# (an earlier commit's, say) to launch in the same run as "orvalen-other".
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-bench"}
launches=${ORVALEN_LAUNCHES:-40}
repetitions=${ORVALEN_REPETITIONS:-15}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target orvalen plain_widgets_window bare_window one_label_window startup_bench \
    comparison_run_bench run_memory_test >/dev/null

# shellcheck source=x11-session.sh
. "$here/scripts/x11-session.sh"
x11_session_init
work=$x11_work
x11_scrub_environment

echo "== Start-up ($launches launches each, alternating)"
startup="start-up: not measured (no Xvfb)"
# A black root (-br) is what shows through a window until its first paint.
if x11_start_server -br; then
    # From a folder of its own, with no settings file beside it.
    mkdir "$work/app"
    cp "$build/ui/orvalen" "$work/app/orvalen"
    set -- ./orvalen "$build/bench/ui/plain_widgets_window" "$build/bench/ui/one_label_window" \
        "$build/bench/ui/bare_window"
    if [ -n "${ORVALEN_OTHER_BUILD:-}" ]; then
        cp "$ORVALEN_OTHER_BUILD" "$work/app/orvalen-other"
        set -- "$@" ./orvalen-other
    fi
    (cd "$work/app" && "$build/bench/ui/startup_bench" -n "$launches" "$@") |
        tee "$work/startup.txt" || true
    startup=$(grep -E '^  (orvalen|plain_widgets_window|bare_window|one_label_window|ratio)' \
        "$work/startup.txt")
fi

echo "== One comparison run"
QT_QPA_PLATFORM=offscreen "$build/bench/ui/comparison_run_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true |
    tee "$work/run.txt"
run=$(grep -E '_median ' "$work/run.txt" | awk '{print "  " $1 ": " $2 " " $3 " (CPU " $4 " " $5 ")"}')

echo "== Memory over a thousand runs"
QT_QPA_PLATFORM=offscreen "$build/tests/ui/run_memory_test" | tee "$work/memory.txt"
memory=$(grep -E '^(after|peak growth)' "$work/memory.txt" | sed 's/^/  /')

echo
echo "== Summary"
echo "start-up medians (ms from launch; goal: orvalen painted at most 0.9 x the plain build"
echo "of the same windows and at most 1.1 x the one-label window):"
echo "$startup"
echo "one comparison run, median time:"
echo "$run"
echo "memory (goal: peak growth at most 1024 kB):"
echo "$memory"
