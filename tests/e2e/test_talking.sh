#!/usr/bin/env bash
# Talking and finding in Brightwater, the town of the first game, by key presses in a real
# window: a two-speech chain that ends in a question (read, then asked with its Yes/No box),
# answered No and then Yes; the warden's
# key, the locked garden gate it opens, the chest behind it found by searching; and the
# window's close button, which asks the same exit question as Esc.
#
# The checks read the message window along the foot of the screen: the white text of its lines
# (x 145, line k at y 335 + 15 (k - 1)) and of the Yes/No box (x 535, y 337 and 358). Texts
# of different lengths tell the speeches apart. Developer level 3 keeps random battles away on
# the way into the town.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"
start_game
wait_window 20
sleep 1.5

# step KEY: a press shorter than one step; then time for the step to complete.
step() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.7
}
# confirm: one Confirm (the handler then waits 500 ms).
confirm() { press Return 0.8; }
# look NAME: a screenshot $WORK/NAME.png of the game's window.
look() { shot "$WORK/$1.png"; last="$WORK/$1.png"; }
# has_white X0 X1 Y / no_white X0 X1 Y: white text does / does not lie between x X0 and X1 on
# the text row at Y of the last screenshot.
white_count() { count_colour "$last" "$1" "$3" $(($2 - $1)) 8 255 255 255; }
has_white() { [ "$(white_count "$@")" -ge 3 ]; }
no_white() { [ "$(white_count "$@")" -eq 0 ]; }
# see NAME WHAT CONDITION: screenshots until the condition (a shell expression over the checks
# above) holds, for at most 5 s.
see() {
    local name=$1 what=$2 condition=$3 i
    for i in $(seq 25); do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
        look "$name"
        if eval "$condition"; then return 0; fi
        sleep 0.2
    done
    fail "$what: not shown within 5 s ($condition on $name.png)"
}

# Game 1, New Game, Normal; Confirm skips the story into play (the field has many colours).
press Return 0.6
press Return 0.6
press Return 0.6
for _ in 1 2 3 4 5; do
    press Return 1.5
    look probe
    [ "$(/usr/bin/convert "$last" -format %k info:)" -gt 8 ] && break
done
[ "$(/usr/bin/convert "$last" -format %k info:)" -gt 8 ] || fail "play did not start"
# Developer level 3, then into the town: its square lies three steps up from the start.
for _ in 1 2 3; do press F1 0.4; done
step Up
step Up
step Up
sleep 1
see town "the town, no window open" 'no_white 145 400 335'

# Noll stands two steps off the arrival square: up, left, then facing up. His first speech
# has two lines; Confirm shows the question, read first, then asked with its box.
step Up
step Left
step Up
confirm
see chain1 "the first speech of Noll's chain" \
    'has_white 145 340 335 && has_white 145 300 350 && no_white 535 560 337'
confirm
see question "Noll's question, read before it is asked" \
    'has_white 145 320 335 && no_white 535 560 337'
confirm
see question_yes "the question with Yes highlighted" \
    'has_white 145 320 335 && has_white 535 560 337 && no_white 535 552 358'
step Down
see question_no "No highlighted" 'has_white 535 552 358 && no_white 535 560 337'
confirm
see answer_no "the answer to No, one line" 'has_white 145 340 335 && no_white 145 400 350'
confirm
see closed1 "the talk ended" 'no_white 145 400 335'

confirm
confirm
confirm
see question2 "the question again, Yes highlighted" 'has_white 535 560 337'
confirm
see answer_yes "the answer to Yes, two lines" 'has_white 145 440 335 && has_white 145 400 350'
confirm
see closed2 "the talk ended again" 'no_white 145 400 335'
note "ok: a two-speech chain, and its question answered both ways"

# The warden: down to the lane, four steps west, facing up; his gift is the key.
step Down
for _ in 1 2 3 4; do step Left; done
step Up
confirm
confirm
see gift "the warden gives the key" 'has_white 145 370 380'
confirm
see closed3 "the warden's talk ended" 'no_white 145 400 335'

# The garden gate: two steps west, then facing it. "The door was unlocked and opened." is
# longer than "The Door is Locked.".
step Left
step Left
step Left
confirm
see door "the gate opened with the key" 'has_white 300 409 335'
confirm
see door_closed "the gate's message closed" 'no_white 145 420 335'
note "ok: the warden's key opens the garden gate"

# Through the gate onto the chest, and search it: "The Lantern Flame was found!" is longer
# than "Nothing could be found.".
step Left
step Left
xdotool keydown backslash
sleep 0.1
xdotool keyup backslash
see found "the Lantern Flame found" 'has_white 145 400 335 && has_white 335 369 350'
sleep 3
note "ok: the chest behind the gate holds the Lantern Flame"

# The window's close button: the exit question; N closes it, Y after a second press quits.
close_window() { python3 "$SOURCE_DIR/tests/e2e/close_window.py" "$GAME_WINDOW"; }
red_count() { count_colour "$last" 170 170 280 8 255 0 0; }
close_window
see close_prompt "the exit question after the close button" \
    '[ "$(white_count 170 482 210)" -ge 60 ] && [ "$(red_count)" -ge 60 ]'
press n 0.6
see close_no "the exit question closed by N" '[ "$(red_count)" -eq 0 ]'
close_window
sleep 0.8
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after the close button and Y"
note "ok: the close button asks the exit question; Y ends the game"
