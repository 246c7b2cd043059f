#!/usr/bin/env bash
# An end request during one of the game's long waits (here the 6.5 s tune after a save) is
# answered at once: SIGTERM and SIGINT end the game with exit code 0 well before the wait is
# over, and the close button shows the exit question at once, whose Y then ends the game. The
# bounds leave a busy machine's screenshots and start-ups room, and stay well under the 6.5 s
# that the wait would last.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

SAVE=$WORK/game/LNFData/LNFT1.sav
CLOSE=$SOURCE_DIR/tests/e2e/close_window.py

# The first game in play.
start_in_field() {
    windowed_game_dir developer
    start_game
    wait_window 20
    to_title
    start_play
}

# A developer save; returns once its file is written, that is while the tune after it holds
# the game.
save_and_hold() { developer_save "$SAVE"; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# signal_in_tune SIGNAL SAVE WHAT BOUND: a new game in the field, the save SAVE (a command that
# returns while the save's tune holds the game), then SIGNAL: the game ends within BOUND ms
# with exit code 0.
signal_in_tune() {
    local signal=$1 save=$2 what=$3 bound=$4 sent took
    start_in_field
    "$save"
    sent=$(now_ms)
    kill -"$signal" "$GAME_PID"
    wait_exit 10
    took=$(($(now_ms) - sent))
    [ "$GAME_RC" -eq 0 ] || fail "SIG$signal during $what: exit code $GAME_RC"
    [ "$took" -lt "$bound" ] || fail "SIG$signal during $what: the game took $took ms to end"
    note "SIG$signal during $what: ended in $took ms, exit code 0"
}

for signal in TERM INT; do
    signal_in_tune "$signal" save_and_hold "the 6.5 s tune after a save" 4000
done

# The close button during the tune: the question shows at once; Y ends the game.
start_in_field
save_and_hold
sent=$(now_ms)
python3 "$CLOSE" "$GAME_WINDOW"
wait_for "the exit question after the close button" 6 exit_question_shown
took=$(($(now_ms) - sent))
[ "$took" -lt 5000 ] || fail "the close button during the save's tune: the question took $took ms"
press y 0.3
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the close button, then Y: exit code $GAME_RC"
note "the close button during the tune after a save: the question in $took ms, Y ends the game"

# The priest's save: its tune plays inside the Confirm that answered her, whose own wait comes
# after the tune. A signal during the tune ends the game without the rest of the tune or that
# wait (a few tenths of a second on a quiet machine; the bound leaves a busy one room, well
# under the 7 s of the tune and the wait).
priest_save_and_hold() { priest_save "$SAVE"; }
for signal in TERM INT; do
    signal_in_tune "$signal" priest_save_and_hold "the priest's save tune" 3000
done
