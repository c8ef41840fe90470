# Helpers for tests that drive real windows on an Xvfb display with xdotool.
# There is no window manager: key presses go to the window given the input
# focus with xdotool windowfocus.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, at most SECONDS.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.2
    done
}

# start_xvfb FOLDER: starts Xvfb on a free display, exports DISPLAY, sets XVFB_PID,
# and returns once the server answers (or fails with the server's log).
start_xvfb() {
    local folder=$1
    # Xvfb picks a free display and writes its number to descriptor 3.
    rm -f "$folder/display"
    Xvfb -displayfd 3 -ac -noreset -nolisten tcp -screen 0 1280x900x24 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local deadline=$((SECONDS + 30))
    until [[ -s "$folder/display" ]] && DISPLAY=:$(head -n 1 "$folder/display") xdotool getdisplaygeometry >/dev/null 2>&1; do
        if ((SECONDS >= deadline)) || ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "--- the Xvfb log:" >&2
            cat "$folder/xvfb.log" >&2
            fail "the X server did not start or does not answer"
        fi
        sleep 0.2
    done
    DISPLAY=:$(head -n 1 "$folder/display")
    export DISPLAY
}

title_pattern() {
    printf '^%s$' "$(sed 's/[].[*^$\\?+(){}|]/\\&/g' <<<"$1")"
}

window_shown() {
    xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null 2>&1
}

window_gone() {
    ! window_shown "$1"
}

# window_titled TITLE: prints the id of the visible window with exactly this title, once it is there.
window_titled() {
    wait_for 30 "a window titled '$1'" window_shown "$1"
    xdotool search --onlyvisible --name "$(title_pattern "$1")" | tail -n 1
}

# press WINDOW KEY...: gives WINDOW the input focus and presses the keys.
press() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
}
