#!/usr/bin/env bash
# Another program destroys the game's window (instead of asking it to close): the game says so
# on standard error and ends at once with exit code 1 instead of hanging for good: on the
# selection screen, which draws nothing new, and in the field.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

# Destroys the game's window and expects the game to end within $2 seconds, exit code 1.
expect_end_when_destroyed() {
    local what=$1 limit=$2
    xdotool windowclose "$GAME_WINDOW"
    wait_exit "$limit"
    [ "$GAME_RC" -eq 1 ] || fail "$what: exit code $GAME_RC, expected 1"
    grep -q "the window is gone" "$WORK/game.err" || fail "$what: no message on standard error"
    note "$what: the window destroyed, the game ended with exit code 1"
}

# The selection screen, which draws nothing new while no key is pressed.
start_windowed_game
wait_selection
expect_end_when_destroyed "selection screen" 3

# In the field, where the passes draw and show the pages.
start_windowed_game
to_title
start_play
expect_end_when_destroyed "field" 3
