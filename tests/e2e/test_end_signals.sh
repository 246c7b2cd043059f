#!/usr/bin/env bash
# Every way out ends the game: SIGTERM on the game-selection screen and SIGINT during the world
# overview's hold end it with exit code 0, as Esc then Y does; SIGTERM at the moment the display
# goes away (as at a logout) ends it too, three times out of three, instead of hanging.
source "$(dirname "$0")/lib.sh"
require xdotool timeout

# Sends signal $1 and expects the game to end with exit code 0.
expect_clean_end() {
    local signal=$1 what=$2
    kill -"$signal" "$GAME_PID"
    wait_exit 10
    [ "$GAME_RC" -eq 0 ] || fail "$what: exit code $GAME_RC after SIG$signal"
    note "$what: SIG$signal ends the game, exit code 0"
}

windowed_game_dir

start_game
wait_window 20
wait_selection
expect_clean_end TERM "game selection"

# Into the field on the first (world) map, then Tab: the overview holds the game for 5 s.
start_game
wait_window 20
enter_field
copy_shot "$STILL" "$WORK/field.png"
overview_shown() { [ "$(python3 "$TILES" moved "$WORK/field.png" "$SCREEN" | cut -d' ' -f1)" = "?" ]; }
press_until Tab "the world overview" 5 overview_shown
expect_clean_end INT "world overview"

# The display goes away as the signal comes: on a display of its own, ended by its process id.
for try in 1 2 3; do
    rm -f "$WORK/display2"
    Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp 3>"$WORK/display2" 2>/dev/null &
    lost_pid=$!
    for i in $(seq 100); do
        [ -s "$WORK/display2" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display2" ] || fail "the second Xvfb gave no display"
    start_game DISPLAY=":$(head -n1 "$WORK/display2")"
    # The game selection on the second display: the game is running when the display goes.
    (
        export DISPLAY=":$(head -n1 "$WORK/display2")"
        wait_window 20
        wait_selection
    ) || fail "try $try: no game selection on the second display"
    kill "$lost_pid"
    kill -TERM "$GAME_PID"
    wait "$lost_pid" 2>/dev/null || true
    wait_exit 10
    note "try $try: display gone with SIGTERM, the game ended (exit code $GAME_RC)"
done
