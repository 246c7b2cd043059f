#!/usr/bin/env bash
# Start-up failures end the program with exit code 1 and a message naming the cause: no
# display, a damaged datafile (also shown in the library's message box, which is dismissed
# here; test_start_refusals.sh has the other files). A window mode other than 0 or 1 still
# opens a window.
source "$(dirname "$0")/lib.sh"
require xdotool timeout

# Runs the game to its end within $1 seconds; exit code in GAME_RC.
run_to_end() {
    local limit=$1
    shift
    start_game "$@"
    wait_exit "$limit"
}

expect_failure_naming() {
    local what=$1 text=$2
    [ "$GAME_RC" -eq 1 ] || fail "$what: exit code $GAME_RC, expected 1"
    grep -q -- "$text" "$WORK/game.err" || fail "$what: \"$text\" not on standard error"
    note "$what: exit code 1, \"$(grep -m1 -- "$text" "$WORK/game.err")\""
}

make_game_dir

# No display at all, and a display that is not there.
(cd "$WORK/game" && exec env -u DISPLAY "$GAME_BIN") >"$WORK/game.out" 2>"$WORK/game.err" &
GAME_PID=$!
wait_exit 10
expect_failure_naming "no display" "no display"
run_to_end 10 DISPLAY=:4711
expect_failure_naming "unreachable display" 'display ":4711" cannot be opened'

start_xvfb

# A damaged picture datafile: read after the graphics mode is set, so the message box shows.
make_game_dir
set_audio_off 1
head -c 5000 "$WORK/game/LNFData/Graphics.dat" >"$WORK/game/LNFData/Graphics.dat.part"
mv "$WORK/game/LNFData/Graphics.dat.part" "$WORK/game/LNFData/Graphics.dat"
start_game
wait_message_box "damaged Graphics.dat"
pgrep -a -x xmessage | grep -q "LNFData/Graphics.dat" || fail "the message box does not name the file"
xdotool key --window "$BOX" Return 2>/dev/null || true
wait_exit 10
expect_failure_naming "damaged Graphics.dat" "LNFData/Graphics.dat"

# A window mode outside 0 and 1 opens a window all the same.
make_game_dir
set_audio_off 1
set_windowed_mode 7
start_game
wait_window 20
wait_selection
quit_game
note "window mode 7: a window, exit code 0"
