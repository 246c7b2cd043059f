#!/usr/bin/env bash
# Another program destroys the game's window (instead of asking it to close): the game says so
# on standard error and ends at once with exit code 1 instead of hanging for good.
source "$(dirname "$0")/lib.sh"
require xdotool timeout

# Destroys the game's window and expects the game to end within $2 seconds, exit code 1.
expect_end_when_destroyed() {
    local what=$1 limit=$2
    xdotool windowclose "$GAME_WINDOW"
    wait_exit "$limit"
    [ "$GAME_RC" -eq 1 ] || fail "$what: exit code $GAME_RC, expected 1"
    grep -q "the window is gone" "$WORK/game.err" || fail "$what: no message on standard error"
    note "$what: the window destroyed, the game ended with exit code 1"
}

# In the field, where the passes draw and show the pages.
start_windowed_game
# The window is found by name before it can be shot: wait until it can.
for _ in $(seq 50); do shot "$WORK/first.png" 2>/dev/null && break; sleep 0.1; done
wait_colour "$WORK/select.png" 10 "the selection screen" 40 0 0 640 480 255 255 255
start_play_checked() {
    local i colours
    hold Return 1    # the first game's title
    hold Return 0.8  # New Game
    hold Return 1    # Normal
    for i in 1 2 3 4 5 6; do
        hold Return 1.5
        shot "$WORK/probe.png"
        colours=$(/usr/bin/convert "$WORK/probe.png" -format %k info:)
        [ "$colours" -gt 8 ] && return 0
    done
    fail "play did not start"
}
start_play_checked
expect_end_when_destroyed "field" 3
