#!/usr/bin/env bash
# A rename at the scribe of Brightwater with the sample's default keys (Enter is Confirm), by
# key presses in a real window: Mira joins, becomes the lead with '=', and Scribe Ilsa writes
# her new name; the name is typed with letters that are also buttons (m Menu, x Cancel,
# s Search), and the Enter that ends the entry opens no new talk. The status page of Mira
# shows "Mira" before and the new name after.
#
# Every move is checked on the screen before the next, each with a time limit: a step by the
# view sliding one tile and no further, the lead by the player's sprite, a speech by the white
# text of its lines along the foot of the screen (line k at y 335 + 15 (k - 1)), the name entry
# by its prompt (white, y 170) and the typed name (yellow, y 180, 8 pixels a character), the
# menu by its white entries. Developer level 3 keeps random battles away on the way into the
# town.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3
keep_shots_on_failure rename

windowed_game_dir developer
start_game
wait_window 20

# Pixels of a colour in the box X Y W H of the screen.
white_in() { count_colour "$SCREEN" "$1" "$2" "$3" "$4" 255 255 255; }
yellow_in() { count_colour "$SCREEN" "$1" "$2" "$3" "$4" 255 255 0; }

# Name entry: the prompt is shown, and the typed name is N characters long.
typed() {
    local n=$1 x=$((170 + 8 * $1))
    has_white 170 300 170 || return 1
    [ "$(yellow_in "$x" 180 $((80 - 8 * n)) 8)" -eq 0 ] || return 1
    [ "$n" -eq 0 ] || [ "$(yellow_in $((x - 8)) 180 8 8)" -ge 2 ]
}
# key KEY N: one key of the name entry, then the name is N characters long.
key() { press_until "$1" "the name entry after $1: $2 characters" 5 typed "$2"; }

# The status page closed: Cancel back to the main menu, Cancel again closes it.
close_status() {
    press_until x "back at the main menu" 5 holds \
        '[ "$(white_in 200 80 40 8)" -eq 0 ] && [ "$(white_in 310 125 48 8)" -ge 40 ]'
    press_until x "the menu closed" 5 lacks_colour 310 125 48 8 255 255 255
}
# "Name: " is six characters at x 200: the name starts at x 248. The name's last character is
# at N; none after it.
name_is_long() {
    local end=$((248 + 8 * $1))
    [ "$(white_in $((end - 8)) 80 8 8)" -ge 2 ] && [ "$(white_in "$end" 80 40 8)" -eq 0 ]
}
steps() { local k; for k in $(seq "$2"); do see_one_step "$1" "$3 ($k of $2)"; done; }

# Game 1, New Game, Normal; Confirm through the story into play.
to_title
start_play
# Developer level 3, then into the town three steps up from the start, no window open.
developer_level_3
to_town
see town "the town, no window open" 'no_white 145 400 335'
# No battles in the town: back to the normal walking speed through level 4 to level 0 (the
# overlay goes).
developer_level_to 4
developer_level_to 0
see level0 "the developer overlay gone" '[ "$(white_in 10 10 100 8)" -eq 0 ]'

# Mira stands in the lane north of the arrival: up three, right four, facing her.
steps Up 3 "up the lane"
steps Right 4 "right to Mira"
confirm mira_offer "Mira's offer" 'has_white 145 300 335 && has_white 145 300 350 && has_white 145 300 395'
# She joins after the joining tune's ten seconds.
confirm mira_joins "Mira joins" 'has_white 145 300 365 && no_white 145 400 350' 20
confirm talk_ended "the talk ended" 'no_white 145 400 335 && no_white 145 400 365'
note "ok: Mira joined"

# The status page of the second member: "Mira", four characters.
open_status "$WORK/mira_status.png" 2
name_is_long 4 || fail "the second member's status page does not show a four-letter name"
close_status

# Mira leads: '=' turns the walking sprite into hers.
player_changed() { ! python3 "$TILES" same_tile "$WORK/before-press.png" "$SCREEN" 10 7; }
press_until equal "Mira's sprite leads" 5 player_changed

# To Scribe Ilsa by the east houses: up to the road, along it east, then north below her.
steps Up 1 "up to the road"
steps Right 8 "east along the road"
steps Up 5 "north below the scribe"
confirm scribe "the scribe's speech" 'has_white 145 300 335 && has_white 145 250 350 && no_white 145 400 365'
confirm entry "the name entry on Mira" 'typed 4'
note "ok: the name entry opened on Mira"

# Four Backspaces, then "maxims", each key checked.
for n in 3 2 1 0; do key BackSpace "$n"; done
n=0
for letter in m a x i m s; do key "$letter" $((++n)); done
# Enter ends the entry and the talk; still held and let go, it starts no new talk.
press_until Return "the name entry and the speech closed" 5 holds \
    'no_white 170 300 170 && [ "$(yellow_in 170 180 80 8)" -eq 0 ] && no_white 145 400 335'
for i in 1 2 3 4 5; do
    sleep 0.3
    shot "$WORK/after_enter$i.png"
    copy_shot "$WORK/after_enter$i.png" "$SCREEN"
    no_white 145 400 335 || fail "a new talk opened after the Enter that ended the name entry (after_enter$i.png)"
done
note "ok: the new name entered with the default Enter"

open_status "$WORK/maxims_status.png" 2
name_is_long 6 || fail "the status page does not show the new six-letter name"
close_status
note "ok: the status page shows the new name"

quit_game
[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
note "rename: Mira renamed at the scribe with the default keys"
