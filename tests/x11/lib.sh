# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Harness for driving a real X11 program from outside: a private Xvfb with its own auth cookie,
# openbox as window manager, the program under test, and xdotool/xprop/xwininfo to look at it.
# Source it from bash:  source tests/x11/lib.sh; x11_start; x11_launch ./vorteno; ...
#   x11_start [WxHxD]          Xvfb + openbox; exports DISPLAY and XAUTHORITY; EXIT trap stops all
#                              (X11_OPENBOX_RC names an openbox configuration of the test's own)
#   x11_launch CMD...          starts the program in the background (X11_APP_PID)
#   x11_wait_window REGEX [S]  waits for a mapped window of the program, prints its id
#   x11_wait_exit [S]          waits for the program to end (X11_APP_STATUS)
#   x11_click_twips WID L T W H INNER_H   clicks a control given in twips of the inner area
#   x11_check DESC CMD...      runs a check, prints ok/FAIL; x11_done exits 1 if any failed
#   x11_wm_sync                returns once the window manager has handled what came before
#   x11_failure_report         if the test defines it, a failed check runs it (what was seen)
# Ids are decimal. X11_KEEP=1 keeps the scratch folder. A failed check leaves a screenshot in
# X11_WORK_DIR (CTest gives each test a folder of its own in the build tree); without it in the
# scratch folder, which is then kept.

X11_TWIPS_PER_PIXEL=15
X11_DIR=""
X11_XVFB_PID=""
X11_WM_PID=""
X11_APP_PID=""
X11_APP_STATUS=""
X11_WATCHDOG_PID=""
X11_FAILURES=0

x11_log() { echo "# $*" >&2; }

# x11_poll SECONDS CMD...: runs CMD every 50 ms until it succeeds or the time is up.
x11_poll() {
    local deadline=$((SECONDS + $1)) ; shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

x11_start() {
    local screen=${1:-1280x1024x24} cookie n
    X11_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-x11.XXXXXX") || return 1
    trap x11_stop EXIT
    trap 'exit 130' INT TERM
    mkdir -m 700 "$X11_DIR/runtime" "$X11_DIR/config" "$X11_DIR/cache"
    x11_watchdog
    export XDG_RUNTIME_DIR=$X11_DIR/runtime

    cookie=$(mcookie 2>/dev/null || od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    export XAUTHORITY=$X11_DIR/Xauthority
    # The server takes every cookie in its file whatever the display; clients look theirs up by
    # display, which is known only once Xvfb has picked a free one.
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie" || return 1
    Xvfb -displayfd 9 -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 "$screen" \
        9>"$X11_DIR/display" >"$X11_DIR/xvfb.log" 2>&1 &
    X11_XVFB_PID=$!
    echo "$X11_XVFB_PID" >>"$X11_DIR/pids"
    if ! x11_poll 20 grep -q '[0-9]' "$X11_DIR/display"; then
        x11_log "Xvfb did not start:"; cat "$X11_DIR/xvfb.log" >&2; return 1
    fi
    n=$(tr -dc 0-9 <"$X11_DIR/display")
    export DISPLAY=:$n
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" || return 1

    local rc=()
    [ -z "${X11_OPENBOX_RC:-}" ] || rc=(--config-file "$X11_OPENBOX_RC")
    XDG_CONFIG_HOME=$X11_DIR/config XDG_CACHE_HOME=$X11_DIR/cache \
        openbox --sm-disable "${rc[@]}" >"$X11_DIR/openbox.log" 2>&1 &
    X11_WM_PID=$!
    echo "$X11_WM_PID" >>"$X11_DIR/pids"
    # Openbox may first build a font cache of its own (a user's first run after a font
    # package changed): generous, since nothing else can start before it manages windows.
    if ! x11_poll 120 x11_wm_ready; then
        x11_log "openbox did not start:"; cat "$X11_DIR/openbox.log" >&2; return 1
    fi
    if ! x11_wm_manages; then
        x11_log "openbox does not manage windows:"; cat "$X11_DIR/openbox.log" >&2; return 1
    fi
    x11_log "Xvfb on $DISPLAY ($screen) with openbox, scratch folder $X11_DIR"
}

# If this shell is killed outright (no EXIT trap runs), a watchdog still ends what it started.
x11_watchdog() {
    local harness=$$ dir=$X11_DIR
    (
        trap '' INT TERM
        while kill -0 "$harness" 2>/dev/null; do sleep 1; done
        [ -f "$dir/pids" ] && xargs -r kill -KILL <"$dir/pids" 2>/dev/null
        rm -rf "$dir"
    ) </dev/null >/dev/null 2>&1 &
    X11_WATCHDOG_PID=$!
    disown "$X11_WATCHDOG_PID" # no "Killed" notice when x11_stop ends it
}

x11_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# x11_managed WID: the window manager lists the window among those it manages.
x11_managed() {
    local hex
    hex=$(printf '0x%x' "$1")
    xprop -root _NET_CLIENT_LIST 2>/dev/null | tr ',' '\n' | grep -q "$hex\$"
}

# x11_probe_managed: the probe window exists, is listed by the window manager and framed.
X11_PROBE_ID=""
x11_probe_managed() {
    X11_PROBE_ID=$(xdotool search --name '^vorteno-sonda$' 2>/dev/null | head -n1)
    [ -n "$X11_PROBE_ID" ] && x11_managed "$X11_PROBE_ID" &&
        x11_frame_extents "$X11_PROBE_ID" | grep -qv '^0 0 0 0$'
}
x11_not_managed() { ! x11_managed "$1"; }

# x11_wm_manages: a probe window is mapped, framed and listed by the window manager, then closed.
# The manager names itself before it handles windows, and a window mapped in between may stay
# unmapped for good (openbox idle, the window never framed): a probe that is not taken in time
# goes and another comes, with more time each round, up to two minutes in all.
x11_wm_manages() {
    local probe ok=1 id wait=2 deadline=$((SECONDS + 120))
    while [ $ok -ne 0 ] && [ "$SECONDS" -lt "$deadline" ]; do
        xmessage -name vorteno-sonda -title vorteno-sonda sonda >"$X11_DIR/sonda.log" 2>&1 &
        probe=$!
        echo "$probe" >>"$X11_DIR/pids"
        X11_PROBE_ID=""
        x11_poll "$wait" x11_probe_managed
        ok=$?
        id=$X11_PROBE_ID
        if [ $ok -ne 0 ]; then
            x11_log "probe window ${id:-not found} not managed after ${wait} s$(
                [ -n "$id" ] && xwininfo -id "$id" | sed -n 's/.*Map State: */, /p')"
        fi
        x11_kill "$probe"
        x11_forget "$probe"
        [ -z "$id" ] || x11_poll 20 x11_not_managed "$id"
        wait=$((wait * 2))
    done
    return $ok
}

x11_desktops_are() { xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q "= $1\$"; }

# x11_wm_sync: the window manager has handled every event and request before this call. It
# handles them in order, so a change of the number of desktops that it makes visible comes
# after them; the number is set back the same way.
x11_wm_sync() {
    local n
    n=$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$n" ] || return 1
    wmctrl -n $((n + 1)) && x11_poll 10 x11_desktops_are $((n + 1)) &&
        wmctrl -n "$n" && x11_poll 10 x11_desktops_are "$n"
}

# x11_kill PID: asks a process of ours to end, then forces it after 5 s.
x11_kill() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    x11_poll 5 eval "! kill -0 $pid 2>/dev/null"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

x11_stop() {
    local status=$?
    trap - EXIT
    x11_end_app
    x11_kill "$X11_WM_PID"; X11_WM_PID=""
    x11_kill "$X11_XVFB_PID"; X11_XVFB_PID=""
    [ -n "$X11_WATCHDOG_PID" ] && kill -KILL "$X11_WATCHDOG_PID" 2>/dev/null
    if [ -n "$X11_DIR" ] && [ "${X11_KEEP:-0}" != 1 ]; then rm -rf "$X11_DIR"; fi
    exit "$status"
}

x11_launch() {
    X11_APP_STATUS=""
    "$@" >"$X11_DIR/app.log" 2>&1 &
    X11_APP_PID=$!
    echo "$X11_APP_PID" >>"$X11_DIR/pids"
    x11_log "started $1 (pid $X11_APP_PID)"
}

# x11_end_app: ends the program if it still runs (after a failed check), so the next can start.
x11_end_app() { x11_kill "$X11_APP_PID"; x11_forget "$X11_APP_PID"; X11_APP_PID=""; }

# x11_forget PID: a process that has ended leaves the watchdog's list (its number may be reused).
x11_forget() { [ -n "${1:-}" ] && [ -f "$X11_DIR/pids" ] && sed -i "/^$1\$/d" "$X11_DIR/pids"; return 0; }

x11_app_running() { [ -n "$X11_APP_PID" ] && kill -0 "$X11_APP_PID" 2>/dev/null; }

# x11_wait_exit [SECONDS]: sets X11_APP_STATUS to the program's exit status; 1 if it still runs.
x11_wait_exit() {
    local deadline=$((SECONDS + ${1:-20}))
    while x11_app_running && [ "$(x11_app_state)" != Z ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    wait "$X11_APP_PID"
    X11_APP_STATUS=$?
    x11_forget "$X11_APP_PID"
    X11_APP_PID=""
    x11_log "program ended with status $X11_APP_STATUS"
}

x11_app_state() { awk '{print $3}' "/proc/$X11_APP_PID/stat" 2>/dev/null; }

# The program's log so far (stdout and stderr), for failure messages.
x11_app_log() { cat "$X11_DIR/app.log" 2>/dev/null; }

# x11_window REGEX: the ids of the program's mapped windows whose title matches REGEX.
x11_window() {
    local pid=()
    [ -n "$X11_APP_PID" ] && pid=(--pid "$X11_APP_PID")
    xdotool search --all "${pid[@]}" --onlyvisible --name "$1" 2>/dev/null
}

x11_wait_window() {
    local id
    x11_poll "${2:-20}" x11_window "$1" >/dev/null || return 1
    id=$(x11_window "$1" | head -n1)
    echo "$id"
}

x11_no_window() { [ -z "$(x11_window "$1")" ]; }
x11_wait_no_window() { x11_poll "${2:-20}" x11_no_window "$1"; }

# x11_id WID: fails on an empty id, which would make xwininfo and xprop wait for a mouse pick.
x11_id() { [ -n "${1:-}" ] || { x11_log "no such window"; return 1; }; }

# x11_geometry WID: "X Y WIDTH HEIGHT" of the window's client area, in screen pixels.
x11_geometry() {
    x11_id "${1:-}" || { echo "0 0 0 0"; return 1; }
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {print x, y, w, h}'
}

# x11_frame_extents WID: "LEFT RIGHT TOP BOTTOM" of the window manager's frame, 0 0 0 0 if none.
x11_frame_extents() {
    x11_id "${1:-}" || { echo "0 0 0 0"; return 1; }
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' | grep . || echo 0 0 0 0
}

x11_screen_size() { xdpyinfo 2>/dev/null | awk '/dimensions:/ {sub("x", " ", $2); print $2; exit}'; }

x11_net_wm_state() { x11_id "${1:-}" && xprop -id "$1" _NET_WM_STATE; }
x11_skips_taskbar() { x11_net_wm_state "$1" | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }

x11_active_window() { xdotool getactivewindow 2>/dev/null; }
x11_is_active() { [ "$(x11_active_window)" = "$1" ]; }

# Managed windows, bottom to top, as decimal ids.
x11_stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
        printf '%d\n' "$id"
    done
}

x11_top_window() { x11_stacking | tail -n1; }

x11_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# x11_drag X1 Y1 X2 Y2 [KEY]: drags with the left button, holding KEY (e.g. alt) if given.
x11_drag() {
    local key=${5:-}
    xdotool mousemove --sync "$1" "$2"
    [ -n "$key" ] && xdotool keydown "$key"
    xdotool mousedown 1
    xdotool mousemove --sync $((($1 + $3) / 2)) $((($2 + $4) / 2))
    xdotool mousemove --sync "$3" "$4"
    x11_wm_sync
    xdotool mouseup 1
    [ -n "$key" ] && xdotool keyup "$key"
    x11_wm_sync
}

# x11_click_twips WID LEFT TOP WIDTH HEIGHT INNER_HEIGHT: clicks the centre of a control placed
# in twips relative to the window's inner area, which is INNER_HEIGHT pixels high and sits at the
# bottom of the client window, below the menu bar.
x11_click_twips() {
    local wid=$1 left=$2 top=$3 width=$4 height=$5 inner=$6 x y h
    x11_id "$wid" || return 1
    read -r x y _ h < <(x11_geometry "$wid")
    local px=$((x + (left + width / 2) / X11_TWIPS_PER_PIXEL))
    local py=$((y + h - inner + (top + height / 2) / X11_TWIPS_PER_PIXEL))
    x11_click "$px" "$py"
}

x11_screenshot() { import -window root "$1"; }

x11_check() {
    local desc=$1; shift
    if "$@"; then
        echo "ok - $desc"
    else
        echo "FAIL - $desc"
        X11_FAILURES=$((X11_FAILURES + 1))
        local dir=${X11_WORK_DIR:-$X11_DIR} shot
        [ -n "${X11_WORK_DIR:-}" ] || X11_KEEP=1
        mkdir -p "$dir" && shot="$dir/$(basename "$0" .sh)-fail-$X11_FAILURES.png"
        x11_screenshot "$shot" 2>/dev/null && x11_log "screenshot: $shot"
        if declare -F x11_failure_report >/dev/null; then x11_failure_report >&2; fi
    fi
}

# x11_require DESC CMD...: like x11_check, but a failure ends the script (later steps need it).
x11_require() {
    local before=$X11_FAILURES
    x11_check "$@"
    [ "$X11_FAILURES" -eq "$before" ] || { x11_app_log >&2; exit 1; }
}

x11_done() {
    if [ "$X11_FAILURES" -ne 0 ]; then
        echo "$X11_FAILURES check(s) failed"
        x11_app_log >&2
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
