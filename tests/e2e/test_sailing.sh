#!/usr/bin/env bash
# Sailing in the second game, which has the ship: from the start into Saltmere, to Old Gus,
# whose talk gives the skiff, out again, down to the beach beside it, aboard, and out to sea.
# Driven by key presses under Xvfb; every step is seen on the screen before the next (see
# see_step in lib.sh), and where a leg ends a developer save ("-") is read back: map, position,
# ship owned, party aboard. Developer level 3 keeps random battles away.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3
keep_shots_on_failure sailing

SAVE=$WORK/game/LNFData/LNFT2.sav

# The field menu opens on M and closes on X: proof that the game reads keys again (after the
# tune of a developer save, which holds the game for 6.5 s: M is pressed again while the
# screen stays as it was).
menu_round_trip() {
    press_until m "the field menu" "$1" main_menu_shown
    close_menu
}

# n steps in a direction, each seen.
walk() { [ "$2" -eq 0 ] || see_steps "$1" "$2" "$3"; }

# arrive WHAT "LandID SpriteX SpriteY InShip ShipOwn": a developer save says the walk so far
# ended there; then the menu once the save's tune is over.
arrive() {
    local what=$1 want=$2
    developer_save "$SAVE"
    PLACE=$(python3 "$TILES" world "$SAVE")
    [ "$PLACE" = "$want" ] || fail "$what: the save says \"$PLACE\", expected \"$want\""
    note "ok: $what ($PLACE)"
    menu_round_trip 12
}

windowed_game_dir developer
start_game
wait_window 20

# The second game: its line in red.
choose_game 2
to_title
start_play
developer_level_3
menu_round_trip 5

# Nineteen steps east along the sand below the town, one up into Saltmere's gate; right onto
# the west lane (a townsman stands on the sand below the gate), down it and east along the road
# to the cell above Old Gus, who faces up.
walk Right 19 "east below Saltmere"
step_into Up "into Saltmere at its gate" elsewhere
walk Right 1 "onto the west lane"
walk Down 7 "down Saltmere's west lane"
walk Right 2 "east along the road"
arrive "in Saltmere above Old Gus" "2 35 51 0 0"
see_no_step Down "Old Gus stops the step (the player faces him)"
gus_talk() { has_colour 40 145 335 200 8 255 255 255 && shows_text 145 335 "Old Gus: My skiff"; }
talk_closed() { lacks_colour 145 335 255 8 255 255 255; }
press_until Return "Old Gus's talk" 5 gus_talk
cp "$SCREEN" "$WORK/gus.png"
press_until Return "the end of Old Gus's talk" 5 talk_closed

# Back to the gate; out (two squares west: the way out is in the wall), and down to the beach
# beside the skiff.
walk Left 2 "back west along the road"
walk Up 7 "up the west lane"
walk Left 1 "off the lane to the gate"
arrive "back at the gate" "2 32 44 0 1"
walk Left 1 "to the way out"
step_into Left "out of Saltmere onto the Amber Coast" elsewhere
walk Down 3 "down to the beach"
walk Right 5 "east along the beach"
arrive "on the Amber Coast beside the skiff" "1 275 214 0 1"
note "ok: Old Gus gave the skiff"

# Aboard, and two tiles out to sea.
walk Right 3 "aboard and out to sea"
arrive "sailing" "1 278 214 1 1"
quit_game
note "sailing: the skiff given, boarded and sailed"
