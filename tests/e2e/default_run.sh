#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# The default comparison run as a user makes it, on a real X server of its own:
#   - start-up: the main window alone is shown, has the focus and stands at 10,10, with the
#     menu entry's window class and an icon; under openbox with no platform chosen, in a
#     session that calls itself Wayland;
#   - keys typed into the entries: a Tab selects an entry's whole text, typing replaces the
#     selection, letters and points are discarded; the entries end as "29" and "42";
#   - "Calcular" (Tab and space without a window manager, a mouse click on the button under
#     openbox);
#   - the drawing window: shown, with the focus and no title, its frame 935 x 605 directly
#     below the main window's, and its pixels as the default run draws them
#     (drawing_window_check).
#
#   default_run.sh ORVALEN CHECKER WM OUTPUT_FOLDER
#
# WM is "none" or "openbox". The grab of the drawing window goes to OUTPUT_FOLDER. Exits 77
# (skipped) only when no X server can be started.
# Geometries are read into the positional parameters by word splitting.
# shellcheck disable=SC2046
set -u

orvalen=$1
checker=$2
wm=$3
out=$4

# Generous: a loaded machine may take seconds to start the server or paint a window.
timeout_s=30

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
give_up() {
    echo "FAIL: $*"
    exit 1
}

command -v Xvfb >/dev/null 2>&1 ||
    { echo "SKIP: no X server: Xvfb is not installed (scripts/install-deps.sh installs it)"; exit 77; }
for tool in xdotool xwininfo xprop timeout; do
    command -v "$tool" >/dev/null 2>&1 || give_up "$tool is missing (scripts/install-deps.sh installs it)"
done
case $wm in
none) ;;
openbox) command -v openbox >/dev/null 2>&1 || give_up "openbox is missing (scripts/install-deps.sh installs it)" ;;
*) give_up "unknown window manager '$wm'" ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-e2e.XXXXXX")
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# wait_until SECONDS COMMAND...: polls the command every tenth of a second until it succeeds.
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

# The server picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() { [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || return 0; return 1; }; }
wait_until "$timeout_s" display_ready
if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log"
    echo "SKIP: no X server: Xvfb did not start"
    exit 77
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY
echo "X server on $DISPLAY, no window manager unless openbox: $wm"

# The program and the checker draw and grab on that server, at one pixel per pixel, with Qt's
# own style and palette whatever the desktop around this test uses.
QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$work/runtime
XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM XDG_RUNTIME_DIR XDG_CONFIG_HOME
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME"

if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until "$timeout_s" wm_running || { cat "$work/openbox.log"; give_up "openbox did not start"; }
fi

# client_geometry WINDOW: the client area's left, top, width and height on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 }
        /^  Height:/ { h = $2 }
        END { print x, y, w, h }'
}
# frame_extents WINDOW: left, right, top and bottom decorations (none without a manager).
frame_extents() {
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^.*= *//p' | tr -d ',')
    echo "${extents:-0 0 0 0}"
}
# frame_geometry WINDOW: the outer frame's left, top, width and height.
frame_geometry() {
    set -- $(client_geometry "$1") $(frame_extents "$1")
    echo "$(($1 - $5)) $(($2 - $7)) $(($3 + $5 + $6)) $(($4 + $7 + $8))"
}
visible_windows() { xdotool search --onlyvisible --class '^orvalen$' 2>/dev/null; }
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# From a folder of its own: no settings file beside it, so the built-in picture is used.
mkdir "$work/app"
cp "$orvalen" "$work/app/orvalen"
if [ "$wm" = openbox ]; then
    # No platform chosen, in a session that says it is Wayland: the program still comes up on
    # X11 (XWayland on such a desktop), where the placement and the empty title hold.
    (cd "$work/app" && exec env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
        WAYLAND_DISPLAY=orvalen-no-such-display ./orvalen) >"$work/orvalen.log" 2>&1 &
else
    (cd "$work/app" && exec ./orvalen) >"$work/orvalen.log" 2>&1 &
fi
app_pid=$!

main=$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^Orvalen v0\.5 - by ' | head -n 1)
[ -n "$main" ] || { cat "$work/orvalen.log"; give_up "the main window did not appear"; }
title=$(xprop -id "$main" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p')
case $title in
"Orvalen v0.5 - by "?*" ("?*")") ;;
*) fail "main window title '$title'" ;;
esac

# The menu entry finds the program's windows by their class, and every window has an icon.
desktop_file=$(dirname "$0")/../../packaging/org.example.Orvalen.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
has_icon() { xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (16 x 16)'; }
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "main window $(xprop -id "$main" WM_CLASS), not the class $wm_class of the menu entry"
has_icon "$main" || fail "the main window has no 16 x 16 icon in _NET_WM_ICON"

# Start-up: the main window gets the focus, and with it its place at 10,10.
wait_until "$timeout_s" focus_is "$main" || fail "the main window does not get the focus at start-up"
main_in_place() { set -- $(frame_geometry "$main"); [ "$1 $2" = "10 10" ]; }
wait_until "$timeout_s" main_in_place ||
    fail "main window frame at $(frame_geometry "$main"), not at 10,10"
set -- $(client_geometry "$main")
[ "$3x$4" = 596x174 ] || fail "main window client area $3x$4, not 596x174"
[ "$(visible_windows)" = "$main" ] ||
    fail "before the first run the main window is not the only one shown: $(visible_windows | tr '\n' ' ')"

# Entry 1 starts focused with "29" selected: "3" replaces it. Tab selects entry 2's "42":
# "5" replaces it. Back-tab selects "3" again, and "2.9" leaves 29 (the point is discarded);
# Tab selects "5", and "4a2" leaves 42. Ends the default entries only if each step works.
xdotool type --delay 40 3
xdotool key --delay 40 Tab
xdotool type --delay 40 5
xdotool key --delay 40 shift+Tab
xdotool type --delay 40 2.9
xdotool key --delay 40 Tab
xdotool type --delay 40 4a2

if [ "$wm" = none ]; then
    # Tab to "Calcular", space presses it.
    xdotool key --delay 40 Tab space
else
    # A click in the middle of the button (client 16,136, 75 x 25).
    xdotool mousemove --window "$main" 53 148 click 1
fi

form2_shown() {
    form2=$(visible_windows | grep -v -x "$main" | head -n 1)
    [ -n "$form2" ]
}
form2=""
wait_until "$timeout_s" form2_shown || { cat "$work/orvalen.log"; give_up "the drawing window did not appear"; }
echo "main window $main, drawing window $form2"

wait_until "$timeout_s" focus_is "$form2" || fail "the drawing window does not receive the focus"

# The drawing window has no title: _NET_WM_NAME empty or absent (Qt would put the program's
# name there), WM_NAME empty. xprop prints "NAME(TYPE) = " for an empty text and
# "NAME:  not found." for an absent property.
net_wm_name=$(xprop -id "$form2" _NET_WM_NAME)
case $net_wm_name in
"_NET_WM_NAME(UTF8_STRING) = " | "_NET_WM_NAME:  not found.") ;;
*) fail "drawing window title: $net_wm_name" ;;
esac
wm_name=$(xprop -id "$form2" WM_NAME)
case $wm_name in
"WM_NAME(STRING) = " | "WM_NAME(COMPOUND_TEXT) = " | "WM_NAME(UTF8_STRING) = ") ;;
*) fail "drawing window WM_NAME: $wm_name" ;;
esac

has_icon "$form2" || fail "the drawing window has no 16 x 16 icon in _NET_WM_ICON"

# Directly below the main window's frame, left edges aligned; outer size 935 x 605.
set -- $(frame_geometry "$main")
expected="$1 $(($2 + $4)) 935 605"
form2_in_place() { [ "$(frame_geometry "$form2")" = "$expected" ]; }
if ! wait_until "$timeout_s" form2_in_place; then
    fail "drawing window frame (left top width height) $(frame_geometry "$form2"), expected $expected"
fi
echo "main window frame $(frame_geometry "$main"); drawing window frame $(frame_geometry "$form2")" \
    "(decorations left right top bottom: $(frame_extents "$form2"))"

# The pixels, in the client area; painting may still be under way, so the check is repeated
# until it passes or the time is up, and the last report is shown.
grab="$out/e2e-$wm-drawing-window.png"
pixels_ok() {
    "$checker" $(client_geometry "$form2") "$grab" >"$work/check.log" 2>&1
}
if wait_until "$timeout_s" pixels_ok; then
    cat "$work/check.log"
else
    cat "$work/check.log"
    fail "the drawing window's pixels (grab saved as $grab)"
fi

if ! kill -0 "$app_pid" 2>/dev/null; then
    cat "$work/orvalen.log"
    fail "the program ended during the test"
fi
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "PASS"
