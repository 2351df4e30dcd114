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
cmake --build "$build" -j "$(nproc)" --target orvalen screen_grab drawing_window_check >/dev/null

# shellcheck source=x11-session.sh
. "$here/scripts/x11-session.sh"
x11_session_init
work=$x11_work
# A black root (-br) around the windows, as in the committed picture.
x11_start_server -br
x11_start_wm openbox

# From a folder of its own, with no settings file: the built-in picture.
mkdir "$work/app"
cp "$build/ui/orvalen" "$work/app/orvalen"
# Numbers as a Brazilian desktop writes them, with the decimal comma.
(cd "$work/app" && LC_ALL=pt_BR.UTF-8 exec ./orvalen) >"$work/orvalen.log" 2>&1 &
x11_track $!

main_shown() {
    main=$(xdotool search --onlyvisible --name '^Orvalen v0\.5 - by ' | head -n 1)
    [ -n "$main" ]
}
main=""
wait_until 30 main_shown || { cat "$work/orvalen.log"; exit 1; }
main_in_place() { set -- $(x11_frame_geometry "$main"); echo "main window frame $*"; [ "$1 $2" = "10 10" ]; }
wait_until 30 main_in_place
# A click in the middle of "Calcular" (client 16,136, 75 x 25).
xdotool mousemove --window "$main" 53 148 click 1
form2_shown() {
    form2=$(xdotool search --onlyvisible --class '^orvalen$' | grep -v -x "$main" | head -n 1)
    [ -n "$form2" ]
}
form2=""
wait_until 30 form2_shown || { cat "$work/orvalen.log"; exit 1; }
set -- $(x11_frame_geometry "$main")
below="$1 $(($2 + $4))"
form2_in_place() {
    set -- $(x11_frame_geometry "$form2")
    echo "drawing window frame $*"
    [ "$1 $2 $3 $4" = "$below 935 605" ]
}
wait_until 30 form2_in_place
# The pointer goes out of the picture; the picture and the captions are painted once the
# drawing passes the end-to-end test's check.
xdotool mousemove 1270 1010
set -- $(xwininfo -id "$form2" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')
painted() { "$build/tests/e2e/drawing_window_check" --window "$form2" 0 0 "$1" "$2"; }
wait_until 30 painted "$@"

set -- $(x11_frame_geometry "$main") $(x11_frame_geometry "$form2")
left=$(($1 < $5 ? $1 : $5))
top=$2
right=$(($1 + $3 > $5 + $7 ? $1 + $3 : $5 + $7))
bottom=$(($6 + $8))
mkdir -p "$(dirname "$out")"
"$build/packaging/screen_grab" $((left - margin)) $((top - margin)) \
    $((right - left + 2 * margin)) $((bottom - top + 2 * margin)) "$out"
echo "$out: $((right - left + 2 * margin)) x $((bottom - top + 2 * margin))"
