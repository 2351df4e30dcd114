#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# The default comparison run as a user makes it, on a real X server of its own:
#   - start-up: the main window alone is shown, has the focus and stands at 10,10, with the
#     menu entry's window class and an icon; under a window manager with no platform chosen,
#     in a session that calls itself Wayland;
#   - keys typed into the entries: a Tab selects an entry's whole text, typing replaces the
#     selection, letters and points are discarded; the entries end as "29" and "42";
#   - "Calcular" (Tab and space without a window manager, a mouse click on the button under
#     one);
#   - the drawing window: shown, with the focus and no title, its frame 935 x 605 directly
#     below the main window's, and its pixels as the default run draws them
#     (drawing_window_check).
# Then runs that fail, each ended by OK in the error box, after which the drawing window's
# frame stands directly below the main window's and the drawing window has the focus:
#   1. after the good run the drawing window is dragged away, "x" is pasted over display 1's
#      entry (Shift+Insert), the main window dragged away too and "Calcular" pressed: the
#      report is empty and the main window where it was dragged;
#   2. a fresh program's first run, with "x" pasted after "29" by a middle click (the primary
#      selection is pasted unfiltered, like the clipboard): the report is empty;
#   3. in that program, the drawing window dragged away again, a ratio choice starts the run;
#   4. a fresh program whose configured picture cannot be loaded: the report is complete and
#      the drawing shows everything but the picture.
# Last, in a fresh program, runs that size the drawing window anew (5): it stands below the
# main window after each, and at the size the last one gives it.
#
#   default_run.sh ORVALEN CHECKER SELECTION WM OUTPUT_FOLDER
#
# SELECTION is the x_selection helper. WM is a window manager scripts/x11-session.sh can start
# ("none" for none; an empty WM takes $ORVALEN_WM). The grabs of the drawing window go to
# OUTPUT_FOLDER. Exits 77 (skipped) only when no X server can be started.
# Geometries are read into the positional parameters by word splitting.
# shellcheck disable=SC2046
set -u

orvalen=$1
checker=$2
selection=$3
wm=${4:-${ORVALEN_WM:-none}}
out=$5
here=$(cd "$(dirname "$0")/../.." && pwd)

# Generous: a loaded machine may take seconds to start a program or paint a window.
timeout_s=30

# shellcheck source=common.sh
. "$here/tests/e2e/common.sh"

e2e_need xdotool xwininfo xprop wmctrl

e2e_start_desktop "$wm"
work=$x11_work
app_pid=""
owner_pid=""
echo "X server on $DISPLAY, window manager: $wm"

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
window_title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

# click_at WINDOW X Y [BUTTON]: a click as a person makes it. The window manager, or Qt
# without one, moves the focus into the window when the button goes down; as with a person's
# click, the button comes up only once the focus is there.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3" mousedown "${4:-1}"
    wait_until "$timeout_s" focus_is "$1" || fail "a click into window $1 does not focus it"
    xdotool mouseup "${4:-1}"
}
middle_click_at() { click_at "$1" "$2" "$3" 2; }

# own_selection clipboard|primary TEXT: a helper serves TEXT as that selection from now on.
own_selection() {
    x11_stop "$owner_pid"
    : >"$work/owner.out"
    "$selection" own "$1" "$2" >"$work/owner.out" 2>&1 &
    owner_pid=$!
    x11_track "$owner_pid"
    owned() { cat "$work/owner.out"; grep -q owned "$work/owner.out"; }
    wait_until "$timeout_s" owned || give_up "could not own the $1 selection: $(cat "$work/owner.out")"
}

# start_program FOLDER: the program from a copy in FOLDER, with its checks at start-up.
start_program() {
    x11_stop "$app_pid"
    mkdir -p "$1"
    cp "$orvalen" "$1/orvalen"
    if x11_is_wayland "$wm"; then
        # A Wayland desktop, its compositor's display there: the program chooses X11 itself.
        (cd "$1" && exec env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland ./orvalen) \
            >"$work/orvalen.log" 2>&1 &
    elif [ "$wm" != none ]; then
        # No platform chosen, in a session that says it is Wayland: the program still comes up
        # on X11 (XWayland on such a desktop), where the placement and the empty title hold.
        (cd "$1" && exec env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
            WAYLAND_DISPLAY=orvalen-no-such-display ./orvalen) >"$work/orvalen.log" 2>&1 &
    else
        (cd "$1" && exec ./orvalen) >"$work/orvalen.log" 2>&1 &
    fi
    app_pid=$!
    x11_track "$app_pid"
    main=""
    wait_until "$timeout_s" main_shown ||
        { cat "$work/orvalen.log"; x11_describe "$app_pid"; give_up "the main window did not appear"; }
    # Start-up: the main window gets the focus, and with it its place at 10,10.
    wait_until "$timeout_s" focus_is "$main" || fail "the main window does not get the focus at start-up"
    wait_until "$timeout_s" main_in_place || fail "main window frame not at 10,10"
    form2=""
}
main_shown() {
    main=$(xdotool search --onlyvisible --name '^Orvalen v0\.5 - by ' 2>/dev/null | head -n 1)
    echo "shown windows of the program: $(visible_windows | tr '\n' ' ')"
    [ -n "$main" ]
}
main_in_place() {
    set -- $(frame_geometry "$main")
    echo "main window frame (left top width height) $*"
    [ "$1 $2" = "10 10" ]
}

# The drawing window has no title; the error box, which may show at the same time, is titled
# "orvalen".
form2_shown() {
    echo "shown windows of the program: $(visible_windows | tr '\n' ' ')(main window $main)"
    for window in $(visible_windows | grep -v -x "$main"); do
        [ "$(window_title "$window")" = orvalen ] && continue
        form2=$window
        return 0
    done
    return 1
}
wait_for_form2() {
    [ -n "$form2" ] && return
    wait_until "$timeout_s" form2_shown ||
        { cat "$work/orvalen.log"; x11_describe "$app_pid"; give_up "the drawing window did not appear"; }
    echo "main window $main, drawing window $form2"
}

# below_main: where the drawing window's frame belongs, directly below the main window's,
# left edges aligned.
below_main() { set -- $(frame_geometry "$main"); echo "$1 $(($2 + $4))"; }
# outer_size_after_run [WIDTH HEIGHT RIGHT BOTTOM]: the drawing window's outer size after a
# run sized it, WIDTH x HEIGHT, unless the frame leaves its client area too small for the
# drawing, which ends at RIGHT and BOTTOM: then the window grows by what is missing. The
# default run's: 935 x 605, display 2 ending at 10 + 915 and 50 + 515.
outer_size_after_run() {
    set -- "${1:-935}" "${2:-605}" "${3:-925}" "${4:-565}" $(frame_extents "$form2")
    width=$(($3 + $5 + $6))
    height=$(($4 + $7 + $8))
    echo "$((width > $1 ? width : $1)) $((height > $2 ? height : $2))"
}
# expect_below_and_active WHAT [SIZE]: the drawing window's frame below the main window's
# (and SIZE, "935 605", when given) and the focus in the drawing window.
expect_below_and_active() {
    expected="$(below_main)${2:+ $2}"
    placed() {
        set -- $(frame_geometry "$form2")
        echo "drawing window frame (left top width height) $*, main window frame $(frame_geometry "$main")"
        [ "$1 $2${3:+ $3 $4}" = "$expected" ] || [ "$1 $2" = "$expected" ]
    }
    wait_until "$timeout_s" placed || fail "$1: drawing window frame not at $expected"
    wait_until "$timeout_s" focus_is "$form2" || fail "$1: the focus is not in the drawing window"
}

# drag_away WINDOW DX DY: by its title bar under an X window manager; without a window manager
# there is none, and the window is moved as a program would move it. Sets dragged_to to the frame's
# new left and top.
drag_away() {
    set -- $(frame_geometry "$1") "$1" "$2" "$3"
    before="$1 $2"
    # The drag is over when the frame stands where the pointer took it: a window manager on a
    # loaded machine follows the pointer's motions late, and the next click must not land
    # on a window still moving.
    after="$(($1 + $6)) $(($2 + $7))"
    window=$5
    if [ "$wm" = none ] || x11_is_wayland "$wm"; then
        # Under a Wayland compositor the frames are the compositor's, and the pointer that
        # XTEST moves stays inside XWayland: the window is moved by a request as a
        # window-moving tool would ask it. The request places what the window's gravity says:
        # the client area under static gravity (as Qt sets it), else the frame's corner.
        if xprop -id "$window" WM_NORMAL_HINTS | grep -q 'window gravity: Static'; then
            set -- $(client_geometry "$window") "$window" "$6" "$7"
        fi
        xdotool windowmove "$window" $(($1 + $6)) $(($2 + $7))
    else
        dx=$6
        dy=$7
        set -- $(frame_geometry "$window") $(frame_extents "$window")
        x=$(($1 + $3 / 2))
        y=$(($2 + $7 / 2))
        xdotool mousemove --sync "$x" "$y" mousedown 1
        for step in 1 2 3 4 5 6 7 8 9 10; do
            xdotool mousemove --sync $((x + dx * step / 10)) $((y + dy * step / 10))
        done
        xdotool mouseup 1
    fi
    moved() {
        set -- $(frame_geometry "$window")
        echo "frame (left top width height) $*"
        [ "$1 $2" = "$after" ]
    }
    wait_until "$timeout_s" moved || fail "window $window could not be moved from $before to $after"
    set -- $(frame_geometry "$window")
    dragged_to="$1 $2"
    echo "window $window moved to $(frame_geometry "$window")"
}

# close_error_box WHAT MESSAGE_PART: the error box shows with the focus, and Return (its OK
# button) closes it.
close_error_box() {
    box=""
    box_shown() {
        box=$(visible_windows | grep -v -x -e "$main" -e "$form2" | head -n 1)
        echo "shown windows of the program: $(visible_windows | tr '\n' ' ')"
        [ -n "$box" ]
    }
    if ! wait_until "$timeout_s" box_shown; then
        fail "$1: no error box"
        return
    fi
    box_title=$(window_title "$box")
    [ "$box_title" = orvalen ] || fail "$1: error box title '$box_title'"
    wait_until "$timeout_s" focus_is "$box" || fail "$1: the error box does not have the focus"
    xdotool key Return
    box_gone() {
        echo "shown windows of the program: $(visible_windows | tr '\n' ' ')(the box $box)"
        ! visible_windows | grep -q -x "$box"
    }
    wait_until "$timeout_s" box_gone || fail "$1: the error box does not close with Return"
}

# expect_empty_report WHAT: inside the report (client 280,16, 305 x 137, less its frame and
# its scroll bar) no text.
expect_empty_report() {
    "$checker" --window "$main" --empty-text 283 19 280 131 >"$work/check.log" 2>&1 ||
        { cat "$work/check.log"; fail "$1: the report is not empty"; }
}

# report_text: the report, copied out with Ctrl+A and Ctrl+C in it (which moves the focus to
# the main window).
report_text() {
    own_selection clipboard "(nothing copied)"
    click_at "$main" 400 80 >&2
    xdotool key --delay 40 ctrl+a ctrl+c
    copied() {
        copy=$("$selection" print clipboard)
        echo "the clipboard holds: $copy"
        [ "$copy" != "(nothing copied)" ]
    }
    wait_until "$timeout_s" copied
    "$selection" print clipboard
}

# check_pixels WHAT [--no-picture]: the drawing window's client area as the default run
# draws it, with or without its picture. Painting may still be under way, so the check is
# repeated until it passes or the time is up, and the last report is shown.
check_pixels() {
    grab="$out/e2e-$wm-$1.png"
    pixels_ok() {
        set -- "${2:-}" $(client_geometry "$form2")
        "$checker" --window "$form2" $1 0 0 "$4" "$5" "$grab" >"$work/check.log" 2>&1
        status=$?
        cat "$work/check.log"
        return $status
    }
    if wait_until "$timeout_s" pixels_ok "$@"; then
        cat "$work/check.log"
    else
        fail "$1: the drawing window's pixels (grab saved as $grab)"
    fi
}

# --- The good run ---------------------------------------------------------------------------
# From a folder of its own: no settings file beside it, so the built-in picture is used.
start_program "$work/app"
title=$(window_title "$main")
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
    click_at "$main" 53 148
fi
wait_for_form2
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
# A tool window of the main window, not of Qt's hidden group leader.
owner=$(xprop -id "$form2" WM_TRANSIENT_FOR | sed -n 's/^.*window id # //p')
[ "$((owner))" = "$main" ] || fail "the drawing window is transient for '$owner', not the main window $main"
expect_below_and_active "the good run" "$(outer_size_after_run)"
echo "main window frame $(frame_geometry "$main"); drawing window frame $(frame_geometry "$form2")" \
    "(decorations left right top bottom: $(frame_extents "$form2"))"
check_pixels drawing-window

# --- 1. Dragged away, then a bad display 1 entry -------------------------------------------
# The drawing window cannot be maximised: a request to maximise it, as a double click on its
# title bar sends, leaves its size and its state. A manager answers requests in turn, so once
# the drag that follows has moved the window, the request has been answered.
set -- $(frame_geometry "$form2")
size_before="$3 $4"
wmctrl -i -r "$form2" -b add,maximized_vert,maximized_horz
drag_away "$form2" 290 140
set -- $(frame_geometry "$form2")
[ "$3 $4" = "$size_before" ] || fail "a request to maximise the drawing window made it $3 x $4"
case $(xprop -id "$form2" _NET_WM_STATE) in
*MAXIMIZED*) fail "the drawing window is maximised: $(xprop -id "$form2" _NET_WM_STATE)" ;;
esac
own_selection clipboard x
# Into display 1's entry (client 82,40, 33 x 21), its text selected and replaced by "x".
click_at "$main" 98 50
xdotool key --delay 40 Home shift+End shift+Insert
# The main window is dragged too while it has the focus: it keeps that place, as nothing
# makes it active again.
drag_away "$main" 290 50
main_place=$dragged_to
click_at "$main" 53 148
close_error_box "row 1"
expect_below_and_active "row 1" "$(outer_size_after_run)"
set -- $(frame_geometry "$main")
[ "$1 $2" = "$main_place" ] || fail "row 1: the main window moved from $main_place to $1 $2"
expect_empty_report "row 1"

# --- 2. A fresh program whose first run fails ------------------------------------------------
start_program "$work/app2"
own_selection primary x
# A middle click near the right end of "29" pastes "x" after it.
middle_click_at "$main" 112 50
click_at "$main" 53 148
wait_for_form2
close_error_box "row 2"
# Nothing after the failure ran: the window keeps its designed client size.
set -- $(frame_extents "$form2")
expect_below_and_active "row 2" "$((510 + $1 + $2)) $((307 + $3 + $4))"
expect_empty_report "row 2"

# --- 3. A ratio choice starts a run that fails -----------------------------------------------
drag_away "$form2" 290 140
# Display 1's "16:9" (the group at client 120,32, 105 x 31, in two columns).
click_at "$main" 185 47
close_error_box "row 3"
expect_below_and_active "row 3"
expect_empty_report "row 3"

# --- 4. The configured picture cannot be loaded ----------------------------------------------
mkdir -p "$work/app3"
echo "not a picture" >"$work/app3/sample.txt"
printf '[GERAL]\nImagemStandard=%s/sample.txt\n' "$work/app3" >"$work/app3/orvalen.INI"
start_program "$work/app3"
click_at "$main" 53 148
wait_for_form2
close_error_box "row 4"
expect_below_and_active "row 4" "$(outer_size_after_run)"
check_pixels picture-failure --no-picture
report=$(report_text)
lines=$(printf '%s\n' "$report" | wc -l)
first=$(printf '%s\n' "$report" | head -n 1)
last=$(printf '%s\n' "$report" | tail -n 1)
# The report of the default run, with the regional decimal separator.
if [ "$lines" -ne 11 ] || [ "$first" != "Diagonal Display1: 725 mm" ]; then
    fail "row 4: the report is not complete: $report"
fi
case $last in
"Quatro em tile teriam diagonal de: 2100"?"92 mm (84"?"04\")") ;;
*) fail "row 4: the report's last line: $last" ;;
esac

# --- 5. Runs that size the window again -----------------------------------------------------
# A fresh program: display 1's "16:9" and display 2's "4:3" each start a run (the groups at
# client 120,32 and 120,62, 105 x 31, in two columns), then "50" and "21" replace the entries
# and "Calcular" runs 50 at 16:9 against 21 at 4:3. Display 1 is then 1089 x 613 mm
# (orvalen-compare 50 21@4:3), the taller and wider rectangle: the window is 10 + 1089 + 10
# by 50 + 613 + 40, its drawing ending at 10 + 1089 and 50 + 613.
start_program "$work/app5"
click_at "$main" 185 47
wait_for_form2
expect_below_and_active "row 5, display 1 at 16:9"
click_at "$main" 146 77
expect_below_and_active "row 5, display 2 at 4:3"
click_at "$main" 98 50
xdotool key --delay 40 Home shift+End
xdotool type --delay 40 50
xdotool key --delay 40 Tab
xdotool type --delay 40 21
click_at "$main" 53 148
expect_below_and_active "row 5, 50 against 21" "$(outer_size_after_run 1109 703 1099 663)"

if ! kill -0 "$app_pid" 2>/dev/null; then
    cat "$work/orvalen.log"
    fail "the program ended during the test"
fi
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "PASS"
