#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Makes the planner's screenshots, packaging/screenshots/planner-en.png and planner-pt.png,
# from the real program on an X server of its own (Xvfb) under openbox: three displays of
# today (a 34-inch 1800R ultrawide, a 27-inch QHD monitor and a 32-inch 4K one), fitted to
# the window, in English (LANG=C) and in Portuguese (LANG=pt_BR.UTF-8). The window's frame is
# grabbed once two grabs in a row are the same: the view has painted. The files are
# committed; the planner's AppStream metadata names them.
#   scripts/planner-screenshots.sh [BUILD_FOLDER]        (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
margin=12

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvalen-planner screen_grab >/dev/null

# shellcheck source=x11-session.sh
. "$here/scripts/x11-session.sh"
x11_session_init
work=$x11_work
x11_start_server -br
x11_start_wm openbox

# shot LANG TITLE OUT: one screenshot.
shot() {
    mkdir -p "$work/config-$1"
    env LANG="$1" LC_ALL= LC_MESSAGES= XDG_CONFIG_HOME="$work/config-$1" \
        "$build/planner/orvalen-planner" 34@3440x1440/1800R 27@2560x1440 32@3840x2160 \
        --scale fit >"$work/planner.log" 2>&1 &
    pid=$!
    x11_track "$pid"
    window=""
    shown() {
        window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && [ "$(xprop -id "$window" _NET_FRAME_EXTENTS)" != "_NET_FRAME_EXTENTS:  not found." ]
    }
    wait_until 30 shown "$@" || { cat "$work/planner.log"; exit 1; }
    xdotool mousemove 1270 1010
    set -- "$@" $(x11_frame_geometry "$window")
    grab_pair() {
        "$build/packaging/screen_grab" $(($4 - margin)) $(($5 - margin)) \
            $(($6 + 2 * margin)) $(($7 + 2 * margin)) "$work/a.png" &&
            "$build/packaging/screen_grab" $(($4 - margin)) $(($5 - margin)) \
                $(($6 + 2 * margin)) $(($7 + 2 * margin)) "$work/b.png" &&
            cmp -s "$work/a.png" "$work/b.png"
    }
    wait_until 30 grab_pair "$@" || exit 1
    cp "$work/b.png" "$3"
    echo "$3: $(($6 + 2 * margin)) x $(($7 + 2 * margin))"
    x11_stop "$pid"
}

mkdir -p "$here/packaging/screenshots"
shot C "Orvalen Planner" "$here/packaging/screenshots/planner-en.png"
shot pt_BR.UTF-8 "Orvalen Planejador" "$here/packaging/screenshots/planner-pt.png"
