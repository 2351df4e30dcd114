# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# An X session of its own for the scripts that run the real program: an Xvfb server on a
# display number it picks itself, an environment cleared of the desktop's Qt settings, and
# optionally a window manager that has taken over the screen before the caller goes on.
# Sourced by POSIX sh scripts:
#
#   . "$here/scripts/x11-session.sh"
#   x11_session_init                  # the session's folder $x11_work; the exit trap
#   x11_start_server [XVFB_ARGS...]   # Xvfb, DISPLAY exported, the environment scrubbed
#   x11_start_wm [WM]                 # WM, or $ORVALEN_WM, or none
# or, for a session under any manager, Wayland compositors included:
#   x11_start_desktop WM [XVFB_ARGS...]
#
# WM is one of: none, openbox, xfwm4 (compositor off), xfwm4_compositor, kwin_x11, mutter
# (X11), metacity, or mutter_wayland: GNOME's compositor as a headless Wayland display server
# whose XWayland server the X clients use, as they do on a GNOME desktop today. A manager
# has taken over when the root window's _NET_SUPPORTING_WM_CHECK names a window that carries
# the same property pointing to itself, as every EWMH manager sets it once it manages the
# screen.
#
# x11_frame_geometry WINDOW prints the frame's left, top, width and height; x11_describe
# [PID] prints the manager's state and log, PID's state and the top-level windows, for a
# failure's message.
# x11_track PID adds a process to those the exit trap ends (the last started first);
# x11_stop PID ends one of them now. x11_run_for_wm prints the command that starts a manager.
#
# wait_until SECONDS COMMAND... runs COMMAND until it succeeds, at most SECONDS seconds of
# wall-clock time. COMMAND's output is what it saw: when the time is up, the output of its
# last try is printed on standard error with the command, and wait_until returns 1.
#
# The functions return 77 when no X server can be started here (Xvfb missing or failing),
# 1 for any other failure, with a message on standard error.

x11_work=""
x11_pids=""
x11_wm=none

# x11_state PID: the process's state letter (R, S, D, T, Z...), nothing once it is gone.
x11_state() { sed -n 's/^.*) \([A-Za-z]\).*$/\1/p' "/proc/$1/stat" 2>/dev/null; }

# x11_end PID: asks the process to end and waits for it; one that has not ended within 10
# seconds is made to (xfwm4 with its compositor, on a loaded machine, may never finish). A
# child that has ended stays a zombie until it is waited for, so the wait looks at its state.
x11_end() {
    kill "$1" 2>/dev/null || return 0
    x11_tries=0
    while x11_alive=$(x11_state "$1") && [ -n "$x11_alive" ] && [ "$x11_alive" != Z ]; do
        if [ "$x11_tries" -ge 100 ]; then
            echo "process $1 ($(cat "/proc/$1/comm" 2>/dev/null)) had not ended 10 s" \
                "after it was asked to: killed" >&2
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.1
        x11_tries=$((x11_tries + 1))
    done
    # An ended process's status is not a failure of the session (callers may run set -e).
    wait "$1" 2>/dev/null || true
    return 0
}

# x11_describe [PID]: what the session looks like, for a failure's message: the window
# manager's state and log, the process PID's state, and the map state of the top-level
# windows and of the program's own.
x11_describe() {
    if [ "$x11_wm" != none ]; then
        x11_seen=$(x11_state "$x11_wm_pid")
        echo "window manager $x11_wm (process $x11_wm_pid): ${x11_seen:+state }${x11_seen:-ended}"
        sed 's/^/  wm.log: /' "$x11_work/wm.log" 2>/dev/null | tail -n 20
    fi
    if [ -n "${1:-}" ]; then
        x11_seen=$(x11_state "$1")
        echo "process $1: ${x11_seen:+state }${x11_seen:-ended}"
    fi
    echo "top-level windows, and every window of a class or name with orvalen in it:"
    xwininfo -root -tree 2>/dev/null |
        awk '/^     0x/ || (/^ +0x/ && tolower($0) ~ /orvalen/) { print $1, $0 }' |
        while read -r x11_id x11_line; do
            printf '  %s: %s\n' \
                "$(xwininfo -id "$x11_id" 2>/dev/null | sed -n 's/^ *Map State: //p')" "$x11_line"
        done | tail -n 40
}

x11_cleanup() {
    # Each one, whatever became of the others.
    for x11_pid in $x11_pids; do
        x11_end "$x11_pid"
    done
    x11_pids=""
    [ -n "$x11_work" ] && rm -rf "$x11_work"
    return 0
}

x11_session_init() {
    x11_work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-x11.XXXXXX") || return 1
    trap x11_cleanup EXIT
    trap 'exit 1' INT TERM
}

x11_track() { x11_pids="$1 $x11_pids"; }

x11_stop() {
    [ -n "$1" ] || return 0
    x11_end "$1"
    x11_remaining=""
    for x11_pid in $x11_pids; do
        [ "$x11_pid" = "$1" ] || x11_remaining="$x11_remaining $x11_pid"
    done
    x11_pids=$x11_remaining
    return 0
}

wait_until() {
    x11_started=$(date +%s)
    x11_deadline=$((x11_started + $1))
    shift
    until "$@" >"$x11_work/seen" 2>&1; do
        if [ "$(date +%s)" -ge "$x11_deadline" ]; then
            echo "waited in vain for: $*; last seen: $(cat "$x11_work/seen")" >&2
            return 1
        fi
        sleep 0.1
    done
    # A long wait that ended well is worth knowing of when a later one does not.
    x11_waited=$(($(date +%s) - x11_started))
    [ "$x11_waited" -lt 3 ] || echo "waited $x11_waited s for: $*" >&2
    return 0
}

# The desktop around the session must not change what the program draws: one pixel per
# pixel, Qt's own style and palette, no Wayland, no session bus of the caller's. Settings,
# runtime files and caches (fontconfig's, mesa's shaders, KDE's) start empty, as for a new
# user on a fresh machine: every session is a first start.
x11_scrub_environment() {
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME \
        WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XAUTHORITY
    QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR=$x11_work/runtime
    XDG_CONFIG_HOME=$x11_work/config
    XDG_CACHE_HOME=$x11_work/cache
    export QT_QPA_PLATFORM XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_CACHE_HOME
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
}

x11_server_up() {
    [ -s "$x11_work/display" ] && return 0
    kill -0 "$x11_server_pid" 2>/dev/null || { echo "Xvfb ended"; return 0; }
    echo "no display number from Xvfb yet"
    return 1
}

x11_start_server() {
    if ! command -v Xvfb >/dev/null 2>&1; then
        echo "no X server: Xvfb is not installed (scripts/install-deps.sh installs it)" >&2
        return 77
    fi
    # The server picks a free display number itself and writes it once it accepts
    # connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$x11_work/display" \
        >"$x11_work/xvfb.log" 2>&1 &
    x11_server_pid=$!
    x11_track "$x11_server_pid"
    # Generous: a loaded machine may take seconds to start the server.
    wait_until 30 x11_server_up || true
    if [ ! -s "$x11_work/display" ]; then
        cat "$x11_work/xvfb.log" >&2
        echo "no X server: Xvfb did not start" >&2
        return 77
    fi
    DISPLAY=:$(cat "$x11_work/display")
    export DISPLAY
    x11_scrub_environment
}

# The Wayland compositors whose XWayland server the session uses in place of Xvfb.
x11_is_wayland() {
    case $1 in
    mutter_wayland) return 0 ;;
    *) return 1 ;;
    esac
}

# x11_start_desktop WM [XVFB_ARGS...]: an X server and WM on it; for a Wayland compositor,
# the compositor and the XWayland server it starts (XVFB_ARGS are then left unused).
x11_start_desktop() {
    x11_desktop=$1
    shift
    if ! x11_is_wayland "$x11_desktop"; then
        x11_start_server "$@" || return $?
        x11_start_wm "$x11_desktop"
        return $?
    fi
    x11_start_wayland "$x11_desktop"
}

x11_wayland_up() {
    [ -s "$x11_work/display" ] && return 0
    kill -0 "$x11_wm_pid" 2>/dev/null || { echo "$x11_wm ended: $(tail -n 5 "$x11_work/wm.log")"; return 0; }
    echo "no X display from $x11_wm yet"
    return 1
}

x11_start_wayland() {
    x11_wm=$1
    if ! command -v mutter >/dev/null 2>&1 || ! command -v Xwayland >/dev/null 2>&1; then
        echo "mutter or Xwayland is missing (scripts/install-deps.sh --test installs them)" >&2
        return 77
    fi
    # Every X server keeps its socket in /tmp/.X11-unix, a folder anyone may write to with the
    # sticky bit (mode 1777). Xvfb is content with less; XWayland, as mutter starts it, is not.
    if [ ! -d /tmp/.X11-unix ]; then
        mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
    elif [ ! -w /tmp/.X11-unix ] || [ -z "$(find /tmp/.X11-unix -maxdepth 0 -perm -1777)" ]; then
        chmod 1777 /tmp/.X11-unix 2>/dev/null || {
            echo "/tmp/.X11-unix is not writable by everyone (mode 1777): XWayland cannot start" >&2
            return 77
        }
    fi
    x11_scrub_environment
    unset DISPLAY
    x11_start_bus || return 1
    # mutter runs the command after "--" once its XWayland server accepts clients, with
    # DISPLAY and XAUTHORITY set for it; the command hands them over and stays, as the session
    # ends with it. RUNNING_UNDER_GDM lets mutter pick a display number above :49, so that it
    # never waits for one an Xvfb of another test holds.
    RUNNING_UNDER_GDM=1 mutter --wayland --headless --virtual-monitor 1280x1024 --sm-disable \
        --wayland-display="orvalen-wayland-$$" -- \
        sh -c 'printf "%s\n%s\n" "$XAUTHORITY" "$DISPLAY" >"$0.new" && mv "$0.new" "$0" && exec sleep 100000' \
        "$x11_work/display" >"$x11_work/wm.log" 2>&1 &
    x11_wm_pid=$!
    x11_track "$x11_wm_pid"
    if ! wait_until 60 x11_wayland_up || ! kill -0 "$x11_wm_pid" 2>/dev/null; then
        cat "$x11_work/wm.log" >&2
        echo "$x11_wm did not start its XWayland server" >&2
        return 1
    fi
    XAUTHORITY=$(sed -n 1p "$x11_work/display")
    DISPLAY=$(sed -n 2p "$x11_work/display")
    WAYLAND_DISPLAY=orvalen-wayland-$$
    export XAUTHORITY DISPLAY WAYLAND_DISPLAY
    x11_wait_for_wm
}

# x11_frame_geometry WINDOW: the left, top, width and height of the window's frame on the
# screen, its decorations included (the client area where no manager frames it).
x11_frame_geometry() {
    set -- $(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 }
        /^  Height:/ { h = $2 }
        END { print x, y, w, h }') \
        $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^.*= *//p' | tr -d ',')
    echo "$(($1 - ${5:-0})) $(($2 - ${7:-0})) $(($3 + ${5:-0} + ${6:-0})) $(($4 + ${7:-0} + ${8:-0}))"
}

# x11_run_for_wm WM: the command line that starts WM on $DISPLAY, or nothing for none.
x11_run_for_wm() {
    case $1 in
    none) ;;
    openbox) echo "openbox --sm-disable" ;;
    xfwm4) echo "xfwm4 --compositor=off --sm-client-disable" ;;
    xfwm4_compositor) echo "xfwm4 --compositor=on --sm-client-disable" ;;
    kwin_x11) echo "kwin_x11" ;;
    # mutter picks the X11 backend only when told; it replaces nothing on a fresh server.
    mutter) echo "mutter --x11 --sm-disable" ;;
    metacity) echo "metacity --sm-disable" ;;
    mutter_wayland) echo "mutter --wayland --headless" ;;
    *) return 1 ;;
    esac
}

# The managers of the desktops with a session bus keep their settings behind one (xfconf,
# KDE's and GNOME's services); a private bus spares them the wait for a missing one.
x11_bus_up() {
    [ -s "$x11_work/bus" ] && return 0
    echo "no bus address yet"
    return 1
}
x11_start_bus() {
    command -v dbus-daemon >/dev/null 2>&1 || return 0
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$x11_work/bus" \
        >"$x11_work/bus.log" 2>&1 &
    x11_track $!
    wait_until 30 x11_bus_up || { cat "$x11_work/bus.log" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$x11_work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The manager's own check window, when it has taken over the screen.
x11_wm_check_window() {
    xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^.*window id # //p'
}
x11_wm_manages() {
    if ! kill -0 "$x11_wm_pid" 2>/dev/null; then
        echo "$x11_wm ended: $(tail -n 5 "$x11_work/wm.log")"
        return 0
    fi
    check=$(x11_wm_check_window)
    [ -n "$check" ] || { echo "the root window has no _NET_SUPPORTING_WM_CHECK"; return 1; }
    own=$(xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^.*window id # //p')
    [ "$own" = "$check" ] || { echo "check window $check points to '$own'"; return 1; }
    echo "$x11_wm manages the screen: $(xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null)"
}

# The probe window's WM_STATE, which only a window manager sets, once it manages the window.
# Openbox 3.6 may read the probe's request to be shown while it starts and then wait for its
# next event before it handles it: while the probe is not managed, a root window property is
# changed now and then, an event every manager listens to.
x11_probe_managed() {
    x11_probe=$(xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) .*("orvalen-wm-probe" "Xmessage").*$/\1/p' | head -n 1)
    [ -n "$x11_probe" ] || { echo "no probe window yet"; return 1; }
    x11_seen=$(xprop -id "$x11_probe" WM_STATE 2>/dev/null | sed -n 's/^.*window state: //p')
    echo "probe window $x11_probe, state ${x11_seen:-unset}"
    [ "$x11_seen" = Normal ] && return 0
    x11_nudges=$((x11_nudges + 1))
    [ $((x11_nudges % 5)) -ne 0 ] ||
        xprop -root -f _ORVALEN_WM_PROBE 32c -set _ORVALEN_WM_PROBE "$x11_nudges" 2>/dev/null
    return 1
}

# x11_wait_for_wm: until the manager started as $x11_wm_pid has taken over the screen and
# manages windows; fails with its log when it ends first or takes longer than a first start on
# a fresh machine may. A manager may claim the screen before it has read its settings and
# theme, and hold back every window that asks to be shown until then: a window of the
# session's own (xmessage, where it is installed) is shown, and closed once the manager has
# framed it.
x11_wait_for_wm() {
    if ! wait_until 60 x11_wm_manages || ! kill -0 "$x11_wm_pid" 2>/dev/null; then
        cat "$x11_work/wm.log" >&2
        echo "$x11_wm did not take over the screen" >&2
        return 1
    fi
    command -v xmessage >/dev/null 2>&1 || return 0
    xmessage -name orvalen-wm-probe "$x11_wm" >/dev/null 2>&1 &
    x11_probe_pid=$!
    x11_track "$x11_probe_pid"
    x11_nudges=0
    if ! wait_until 60 x11_probe_managed; then
        x11_describe "$x11_probe_pid" >&2
        echo "$x11_wm took over the screen but does not manage windows" >&2
        return 1
    fi
    x11_stop "$x11_probe_pid"
    xprop -root -remove _ORVALEN_WM_PROBE 2>/dev/null || true
}

x11_start_wm() {
    x11_wm=${1:-${ORVALEN_WM:-none}}
    if x11_is_wayland "$x11_wm"; then
        echo "$x11_wm is a Wayland compositor: x11_start_desktop starts it with its own X server" >&2
        return 1
    fi
    if ! x11_command=$(x11_run_for_wm "$x11_wm"); then
        echo "unknown window manager '$x11_wm'" >&2
        return 1
    fi
    [ -n "$x11_command" ] || return 0
    # shellcheck disable=SC2086
    set -- $x11_command
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "$1 is missing (scripts/install-deps.sh --test installs it)" >&2
        return 1
    fi
    case $x11_wm in
    openbox) ;;
    *) x11_start_bus || return 1 ;;
    esac
    "$@" >"$x11_work/wm.log" 2>&1 &
    x11_wm_pid=$!
    x11_track "$x11_wm_pid"
    # A first start on a fresh machine builds caches (fonts, shaders) before it manages.
    x11_wait_for_wm
}
