#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# The end-to-end run (tests/e2e/default_run.sh) under every window manager, many times: a
# figure of how often each check holds, printed and never judged.
#
#   scripts/wm-matrix.sh [-n RUNS] [--load] [BUILD_FOLDER] [WM...]
#
# RUNS (default 5) runs of each window manager, taken in turn (none openbox xfwm4
# xfwm4_compositor kwin_x11 mutter metacity mutter_wayland unless WMs are given; those not installed are
# left out). --load keeps one busy loop per core running meanwhile. Every run is a first
# start: the session's settings and caches start empty. Prints, per window manager, the runs
# that passed and, per check that failed, how often it failed (numbers in the messages
# are left out, so that one check counts once); the logs of failed runs are kept.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
runs=5
load=0
while [ $# -gt 0 ]; do
    case $1 in
    -n) runs=$2; shift 2 ;;
    --load) load=1; shift ;;
    *) break ;;
    esac
done
build=${1:-"$here/build"}
[ $# -gt 0 ] && shift
wms=${*:-none openbox xfwm4 xfwm4_compositor kwin_x11 mutter metacity mutter_wayland}

cmake --build "$build" -j "$(nproc)" --target orvalen drawing_window_check x_selection >/dev/null

# shellcheck source=x11-session.sh
. "$here/scripts/x11-session.sh"
chosen=""
for wm in $wms; do
    command=$(x11_run_for_wm "$wm") || { echo "unknown window manager $wm" >&2; exit 2; }
    # shellcheck disable=SC2086
    set -- $command
    if [ $# -eq 0 ] || command -v "$1" >/dev/null 2>&1; then
        chosen="$chosen $wm"
    else
        echo "left out: $wm ($1 is not installed)"
    fi
done

results=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-wm-matrix.XXXXXX")
loops=""
stop_loops() {
    for pid in $loops; do kill "$pid" 2>/dev/null || true; done
}
trap stop_loops EXIT
trap 'exit 1' INT TERM
if [ "$load" = 1 ]; then
    core=0
    while [ "$core" -lt "$(nproc)" ]; do
        sh -c 'while :; do :; done' &
        loops="$loops $!"
        core=$((core + 1))
    done
    echo "one busy loop per core ($(nproc))"
fi

started=$(date +%s)
run=1
while [ "$run" -le "$runs" ]; do
    for wm in $chosen; do
        log="$results/$wm-$run.log"
        if sh "$here/tests/e2e/default_run.sh" "$build/ui/orvalen" \
            "$build/tests/e2e/drawing_window_check" "$build/tests/e2e/x_selection" "$wm" \
            "$results" >"$log" 2>&1; then
            echo "$wm" >>"$results/passed"
            rm -f "$log"
        else
            echo "run $run, $wm: failed, log in $log"
            # One line per failed check, its numbers left out.
            sed -n 's/^FAIL: //p' "$log" | sed 's/[0-9][0-9]*/N/g' | sort -u |
                sed "s/^/$wm	/" >>"$results/failures"
        fi
    done
    run=$((run + 1))
done

echo
echo "== $runs runs each$([ "$load" = 1 ] && echo ", one busy loop per core"), $(($(date +%s) - started)) s"
for wm in $chosen; do
    passed=$(grep -c -x "$wm" "$results/passed" 2>/dev/null || true)
    echo "$wm: ${passed:-0} of $runs runs passed every check"
    if [ -s "$results/failures" ]; then
        grep "^$wm	" "$results/failures" | cut -f2 | sort | uniq -c | sort -rn |
            sed 's/^/    failed /' || true
    fi
done
echo "(failed runs' logs and grabs in $results)"
