#!/usr/bin/env bash
# Talking and finding in Brightwater, the town of the first game, by key presses in a real
# window: a two-speech chain that ends in a question (read, then asked with its Yes/No box),
# answered No and then Yes; the warden's
# key, the locked garden gate it opens, the chest behind it found by searching; and the
# window's close button, which asks the same exit question as Esc.
#
# The checks read the message window along the foot of the screen: the white text of its lines
# (x 145, line k at y 335 + 15 (k - 1)) and of the Yes/No box (x 535, y 337 and 358). Texts
# of different lengths tell the speeches apart, and the start of the first line names them. Developer level 3 keeps random battles away on
# the way into the town.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer
start_game
wait_window 20

# line1 TEXT: the first line of the message window starts with TEXT.
line1() { shows_text 145 335 "$1"; }

# Game 1, New Game, Normal; Confirm skips the story into play.
to_title
start_play
# Developer level 3, then into the town: its square lies three steps up from the start.
developer_level_3
to_town
see town "the town, no window open" 'no_white 145 400 335'

# Noll stands two steps off the arrival square: up, left, then facing up. His first speech
# has two lines; Confirm shows the question, read first, then asked with its box.
one_step Up
one_step Left
see_no_step Up "Noll stops the step (the player faces him)"
chain1='has_white 145 340 335 && has_white 145 300 350 && no_white 535 560 337 && line1 "Noll: Fine morning"'
question='has_white 145 320 335 && no_white 535 560 337 && line1 "Noll: Shall I tell you"'
question_yes='has_white 145 320 335 && has_white 535 560 337 && no_white 535 552 358 && line1 "Noll: Shall I tell you"'
confirm chain1 "the first speech of Noll's chain" "$chain1"
confirm question "Noll's question, read before it is asked" "$question"
confirm question_yes "the question with Yes highlighted" "$question_yes"
press_until Down "No highlighted" 5 holds 'has_white 535 552 358 && no_white 535 560 337'
cp "$SCREEN" "$WORK/question_no.png"
confirm answer_no "the answer to No, one line" 'has_white 145 340 335 && no_white 145 400 350 && line1 "Noll: Another time"'
confirm closed1 "the talk ended" 'no_white 145 400 335'

confirm chain2 "the first speech again" "$chain1"
confirm question2 "the question again, read first" "$question"
confirm question2_yes "the question again, Yes highlighted" "$question_yes"
confirm answer_yes "the answer to Yes, two lines" 'has_white 145 440 335 && has_white 145 400 350 && line1 "Noll: Bones that walked"'
confirm closed2 "the talk ended again" 'no_white 145 400 335'
note "ok: a two-speech chain, and its question answered both ways"

# The warden: down to the lane, four steps west, facing up; his gift is the key.
one_step Down
for _ in 1 2 3 4; do one_step Left; done
see_no_step Up "the warden stops the step (the player faces him)"
confirm warden "the warden's words" 'has_white 145 300 335 && line1 "Warden Brann: The old garden"'
confirm gift "the warden gives the key" 'has_white 145 370 380 && line1 "Warden Brann: Take the garden key"'
confirm closed3 "the warden's talk ended" 'no_white 145 400 335'

# The garden gate: two steps west, then facing it. "The door was unlocked and opened." is
# longer than "The Door is Locked.".
one_step Left
one_step Left
see_no_step Left "the gate stops the step (the player faces it)"
confirm door "the gate opened with the key" 'has_white 300 409 335'
confirm door_closed "the gate's message closed" 'no_white 145 420 335'
note "ok: the warden's key opens the garden gate"

# Through the gate onto the chest, and search it: "The Lantern Flame was found!" is longer
# than "Nothing could be found.".
one_step Left "through the gate"
one_step Left "onto the chest"
press_until backslash "the Lantern Flame found" 5 holds 'has_white 145 400 335 && has_white 335 369 350'
cp "$SCREEN" "$WORK/found.png"
see found_closed "the finding's message closed" 'no_white 145 400 335'
note "ok: the chest behind the gate holds the Lantern Flame"

# The window's close button: the exit question; N closes it, Y after a second press quits.
close_window() { python3 "$SOURCE_DIR/tests/e2e/close_window.py" "$GAME_WINDOW"; }
red_count() { count_colour "$SCREEN" 170 170 280 8 255 0 0; }
close_window
see close_prompt "the exit question after the close button" \
    '[ "$(white_count 170 482 210)" -ge 60 ] && [ "$(red_count)" -ge 60 ]'
press n 0.6
see close_no "the exit question closed by N" '[ "$(red_count)" -eq 0 ]'
close_window
see close_prompt2 "the exit question after the close button again" \
    '[ "$(white_count 170 482 210)" -ge 60 ] && [ "$(red_count)" -ge 60 ]'
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after the close button and Y"
note "ok: the close button asks the exit question; Y ends the game"
