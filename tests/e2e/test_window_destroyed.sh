#!/usr/bin/env bash
# Another program destroys the game's window (instead of asking it to close): the game says so
# on standard error and ends at once with exit code 1 instead of hanging for good: on the
# selection screen, which draws nothing new, in the field, and in the tunes after a save, which
# draw nothing and wait long.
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

# As expect_end_when_destroyed, and the game ended within $2 ms of its window's end: long before
# the wait it was in would have ended (within half a second on a quiet machine; the bound
# leaves a busy one room).
expect_end_in_time() {
    local what=$1 bound=$2 t0 took
    t0=$(date +%s%N)
    expect_end_when_destroyed "$what" 10
    took=$((($(date +%s%N) - t0) / 1000000))
    [ "$took" -lt "$bound" ] || fail "$what: the game took $took ms to end after its window was destroyed"
    note "$what: ended $took ms after the window was destroyed"
}

# The selection screen, which draws nothing new while no key is pressed.
start_windowed_game
wait_selection
expect_end_in_time "selection screen" 3000

# In the field, where the passes draw and show the pages.
start_windowed_game
to_title
start_play
expect_end_in_time "field" 3000

# During the 6.5 s tune after a developer save, which draws nothing.
windowed_game_dir developer
start_game
wait_window 20
to_title
start_play
developer_save "$WORK/game/LNFData/LNFT1.sav"
expect_end_in_time "the developer save's tune" 4000

# During the priest's save tune, inside the Confirm that answered her (whose own wait follows).
windowed_game_dir developer
start_game
wait_window 20
to_title
start_play
priest_save "$WORK/game/LNFData/LNFT1.sav"
expect_end_in_time "the priest's save tune" 4000
