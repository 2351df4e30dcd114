# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers
# shellcheck shell=sh

# What the end-to-end scripts share, sourced by POSIX sh scripts once $here names the top of
# the tree:
#
#   . "$here/tests/e2e/common.sh"
#   fail MESSAGE...      tells a failure and counts it in $failures; the run goes on
#   give_up MESSAGE...   tells a failure and ends the run with status 1
#   e2e_need TOOL...     gives up unless every tool is on PATH
#   focus_is WINDOW      as a condition of wait_until: whether WINDOW has the keyboard
#                        focus, saying where the focus is (xdotool)
#   e2e_start_desktop WM an X session of its own under WM (scripts/x11-session.sh, whose
#                        functions are then at hand), its folder in $x11_work; ends the
#                        run with status 77 (skipped) when no X server can be started here

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
give_up() {
    echo "FAIL: $*"
    exit 1
}

e2e_need() {
    for e2e_tool in "$@"; do
        command -v "$e2e_tool" >/dev/null 2>&1 ||
            give_up "$e2e_tool is missing (scripts/install-deps.sh installs it)"
    done
}

focus_is() {
    focus=$(xdotool getwindowfocus 2>/dev/null)
    echo "the focus is in ${focus:-no window}, not in $1"
    [ "$focus" = "$1" ]
}

# shellcheck source=../../scripts/x11-session.sh disable=SC2154
. "$here/scripts/x11-session.sh"

e2e_start_desktop() {
    x11_session_init || give_up "no folder for the session"
    x11_start_desktop "$1"
    case $? in
    0) ;;
    77) echo "SKIP: no X server"; exit 77 ;;
    *) give_up "the X server or the window manager $1 did not start" ;;
    esac
}
