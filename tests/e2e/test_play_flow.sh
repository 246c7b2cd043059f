#!/usr/bin/env bash
# The sample game in a real window: game selection shows the three games, Confirm leads to
# New Game, the difficulty list and the story scroll, which runs; Confirm starts play on the
# first map. Esc opens the exit question (N closes it); Esc then Y ends the program with exit
# code 0.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert

start_windowed_game

# Game selection: the question in purple, the first game in red, the others in grey.
wait_selection
copy_shot "$SCREEN" "$WORK/select.png"
expect_colour "selection question" "$WORK/select.png" 100 220 180 192 8 132 0 132
expect_colour "first game highlighted" "$WORK/select.png" 60 220 200 104 8 255 0 0
expect_colour "second game" "$WORK/select.png" 60 220 215 112 8 132 130 132
expect_colour "third game" "$WORK/select.png" 60 220 230 120 8 132 130 132
expect_no_colour "no fourth game" "$WORK/select.png" 220 245 144 8 132 130 132

press_until Down "second game highlighted" 5 game_chosen 2
copy_shot "$SCREEN" "$WORK/select2.png"
expect_colour "second game highlighted" "$WORK/select2.png" 60 220 215 112 8 255 0 0
press_until Up "first game highlighted again" 5 game_chosen 1

# Confirm the first game: the title with New Game highlighted.
to_title
copy_shot "$SCREEN" "$WORK/title.png"
expect_colour "New Game" "$WORK/title.png" 40 270 347 64 8 255 255 255
expect_colour "Load Game" "$WORK/title.png" 40 270 377 72 8 132 130 132
expect_colour "exit hint" "$WORK/title.png" 150 170 430 312 8 255 255 255

# Esc opens the exit question over the title, N closes it again.
press_until Escape "the exit question over the title" 5 exit_question_shown
copy_shot "$SCREEN" "$WORK/title_prompt.png"
expect_colour "exit question" "$WORK/title_prompt.png" 60 170 210 312 8 255 255 255
expect_colour "exit warning" "$WORK/title_prompt.png" 60 170 170 280 8 255 0 0
press_until n "the exit question closed" 5 exit_question_gone
copy_shot "$SCREEN" "$WORK/title_again.png"
expect_no_colour "exit question closed" "$WORK/title_again.png" 170 170 280 8 255 0 0
expect_colour "New Game still highlighted" "$WORK/title_again.png" 40 270 347 64 8 255 255 255

# New Game: the difficulty list opens on Normal.
press_until Return "the difficulty list" 10 difficulty_shown
copy_shot "$SCREEN" "$WORK/difficulty.png"
expect_colour "Normal highlighted" "$WORK/difficulty.png" 40 270 362 48 8 255 255 255
expect_colour "Hard" "$WORK/difficulty.png" 20 270 337 32 8 132 130 132
expect_colour "Easy" "$WORK/difficulty.png" 20 270 387 32 8 132 130 132

# The story scroll runs: its text climbs the screen.
press_until Return "the story" 10 story_shown
copy_shot "$SCREEN" "$WORK/story1.png"
story_moved() { story_shown && ! python3 "$TILES" identical "$WORK/story1.png" "$SCREEN"; }
wait_for "the story scrolling" 10 story_moved
copy_shot "$SCREEN" "$WORK/story2.png"
white_low=$(count_colour "$WORK/story2.png" 0 240 640 240 255 255 255)
[ "$white_low" -gt 100 ] || fail "no story text on screen ($white_low white pixels)"

# Confirm: play starts on the first map (a full picture, no black screen).
press_story_to_field
copy_shot "$STILL" "$WORK/field.png"
colours=$(/usr/bin/convert "$WORK/field.png" -format %k info:)
[ "$colours" -gt 8 ] || fail "the field shows only $colours colours"
cmp -s "$WORK/story2.png" "$WORK/field.png" && fail "the story stays on screen after Confirm"

# Esc in the field shows the exit question over the map; Y then ends the program with exit
# code 0.
press_until Escape "the exit question in the field" 5 exit_question_shown
copy_shot "$SCREEN" "$WORK/field_prompt.png"
expect_colour "exit question in the field" "$WORK/field_prompt.png" 60 170 210 312 8 255 255 255
expect_colour "exit warning in the field" "$WORK/field_prompt.png" 60 170 170 280 8 255 0 0
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Esc then Y"
note "play flow: selection, title, difficulty, story, field, exit question, exit code 0"
