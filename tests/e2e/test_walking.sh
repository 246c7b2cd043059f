#!/usr/bin/env bash
# Walking the sample world in a real window: from the start to the town entrance, into the
# town, to the boatman (faced and talked to), into a wall, and out of the town again (sailing
# is in test_sailing.sh). Driven by key presses under Xvfb; every stage is checked on a
# screenshot.
#
# The checks read the map view tile by tile (32 x 32 pixels; the player stands on screen tile
# column 10, row 7): a step shows as the whole view moving by one tile, a refused step as a
# view that stays; places are recognised by which tiles show the same block. Developer level 3
# keeps random battles away; its repel picture over the player (tile columns 9 to 12, rows 6
# to 9) and its overlay in the top left corner are left out of every check.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer  # developer mode: level 3 below
start_game
wait_window 20

# Game 1, New Game, the difficulty, the story: into play on the world map, two tiles below the
# town.
to_title
start_play
wait_for "play two tiles below the town" 10 at_start
developer_level_3
wait_still
cp "$STILL" "$WORK/start.png"
SCREEN=$STILL at_start || fail "the developer keys moved the view (start.png)"
note "ok: play starts below the town"

# To the town entrance and in.
see_step Up "a step up on the world map"
see_step Up "a second step up, to the entrance"
step_into Up "into the town, at its arrival square" at_town_arrival

# To the person: one step up, then the old boatman stands on the right.
see_step Up "a step up in town"
see_no_step Right "the person on the right stops the step"
talk_open() { has_colour 3 145 335 200 8 255 255 255; }
talk_closed() { lacks_colour 145 335 255 8 255 255 255; }
press_until Return "the boatman's talk" 5 talk_open
see_no_step Down "no walking while the talk is open"
press_until Return "the end of the talk" 5 talk_closed
see_step Down "walking again after the talk"

# A wall: one step left, then the town wall below refuses the step.
see_step Left "a step left in town"
see_no_step Down "the wall refuses the step"
see_step Right "back to the way out"

# Out of the town: the arrival on the world lies two tiles above the start, so the view shows
# the start's view moved two tiles down.
out_below_entrance() { [ "$(python3 "$TILES" moved "$WORK/start.png" "$SCREEN" | cut -d' ' -f1,2)" = "0 2" ]; }
step_into Down "out of the town, one tile below the entrance" out_below_entrance

quit_game
note "all walking stages passed"
