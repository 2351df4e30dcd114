#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Makes the screenshot of the default run, packaging/screenshots/default-run.png, from the
# real program on an X server of its own (Xvfb) under openbox: the program starts, "Calcular"
# is clicked, and the rectangle holding both windows' frames is grabbed once the drawing
# window stands below the main window. The file is committed; the README and the AppStream
# metadata show it.
#   scripts/screenshot.sh [BUILD_FOLDER]        (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
out="$here/packaging/screenshots/default-run.png"
# Space of the desktop's background around the windows.
margin=12

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvalen screen_grab >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-screenshot.XXXXXX")
pids=""
cleanup() {
    # Each one, whatever became of the others (set -e must not stop the loop).
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

wait_until() {
    limit=$(($1 * 10))
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge "$limit" ] && return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids="$!"
wait_until 30 test -s "$work/display" || { cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
XDG_RUNTIME_DIR=$work/runtime
XDG_CONFIG_HOME=$work/config
export DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids="$! $pids"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 30 wm_running || { cat "$work/openbox.log"; exit 1; }

# From a folder of its own, with no settings file: the built-in picture.
mkdir "$work/app"
cp "$build/ui/orvalen" "$work/app/orvalen"
# Numbers as a Brazilian desktop writes them, with the decimal comma.
(cd "$work/app" && LC_ALL=pt_BR.UTF-8 exec ./orvalen) >"$work/orvalen.log" 2>&1 &
pids="$! $pids"

frame_geometry() {
    set -- $(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 }
        /^  Height:/ { h = $2 }
        END { print x, y, w, h }') \
        $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^.*= *//p' | tr -d ',')
    echo "$(($1 - ${5:-0})) $(($2 - ${7:-0})) $(($3 + ${5:-0} + ${6:-0})) $(($4 + ${7:-0} + ${8:-0}))"
}

main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orvalen v0\.5 - by ' | head -n 1)
[ -n "$main" ] || { cat "$work/orvalen.log"; exit 1; }
main_in_place() { set -- $(frame_geometry "$main"); [ "$1 $2" = "10 10" ]; }
wait_until 30 main_in_place
# A click in the middle of "Calcular" (client 16,136, 75 x 25).
xdotool mousemove --window "$main" 53 148 click 1
form2_shown() {
    form2=$(xdotool search --onlyvisible --class '^orvalen$' | grep -v -x "$main" | head -n 1)
    [ -n "$form2" ]
}
form2=""
wait_until 30 form2_shown || { cat "$work/orvalen.log"; exit 1; }
set -- $(frame_geometry "$main")
below="$1 $(($2 + $4))"
form2_in_place() { set -- $(frame_geometry "$form2"); [ "$1 $2" = "$below" ]; }
wait_until 30 form2_in_place
# Let the picture and the captions paint; the pointer goes out of the picture.
xdotool mousemove 1270 1010
sleep 1

set -- $(frame_geometry "$main") $(frame_geometry "$form2")
left=$(($1 < $5 ? $1 : $5))
top=$2
right=$(($1 + $3 > $5 + $7 ? $1 + $3 : $5 + $7))
bottom=$(($6 + $8))
mkdir -p "$(dirname "$out")"
"$build/packaging/screen_grab" $((left - margin)) $((top - margin)) \
    $((right - left + 2 * margin)) $((bottom - top + 2 * margin)) "$out"
echo "$out: $((right - left + 2 * margin)) x $((bottom - top + 2 * margin))"
