#!/usr/bin/env bash
# The priest's save in a real window: a new game of the first game, into Brightwater, to the
# chapel's priest, Confirm to talk, Yes to her save question; the save file is written. Then
# the program is ended and started again, Load Game: the player stands in the town at the
# priest's side with the same party.
#
# Developer level 3 (a ZQMode marker, F1 three times) keeps random battles away on the way. The
# check after the load compares the view tile by tile with the view at the save, leaving out
# the developer overlay and repel picture and the tiles that change by themselves (water,
# wandering people).
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer
save="$WORK/game/LNFData/LNFT1.sav"

white_at() { has_colour 3 "$1" "$3" $(($2 - $1)) 8 255 255 255; }
no_white_at() { lacks_colour "$1" "$3" $(($2 - $1)) 8 255 255 255; }

start_game
wait_window 20
to_title
start_play
developer_level_3

# The town lies three tiles up; its arrival square is in the gap of the south wall, and the
# chapel's priest stands four tiles up and one to the left of it.
to_town
for _ in 1 2 3 4; do one_step Up; done
see_no_step Left "the priest stops the step (the player faces her)"
press_until Return "the priest's words" 5 white_at 145 340 335
press_until Return "her question, Yes highlighted" 5 white_at 535 560 337
press Up 0.4     # Yes
wait_for "Yes highlighted" 5 white_at 535 560 337
press Return 0.3 # the answer: the save
for _ in $(seq 150); do
    [ -f "$save" ] && [ "$(stat -c %s "$save")" -eq 18951794 ] && break
    sleep 0.1
done
[ -f "$save" ] || fail "no save file after Yes to the priest's question"
read -r size land x y members < <(python3 "$TILES" place "$save")
[ "$size" -eq 18951794 ] || fail "the save file has $size bytes"
[ "$land" -eq 2 ] || fail "the save holds map $land, not the town (2)"
[ "$members" -eq 1 ] || fail "the save holds $members members"
note "ok: the priest saved at ($x, $y) on map $land"
sleep 7  # the save jingle; the end of the talk is waited for all the same
press_until Return "her answer ends the talk" 10 no_white_at 145 400 335
wait_still
cp "$STILL" "$WORK/before.png"
sleep 0.4
shot "$WORK/before2.png"
sleep 0.4
shot "$WORK/before3.png"

quit_game

start_game
wait_window 20
load_game
view_like "$WORK/before.png" 0.95 120 "$WORK/before2.png" "$WORK/before3.png" || true
copy_shot "$SCREEN" "$WORK/after.png"
alike=$ALIKE still=$ALIKE_TILES
python3 -c "import sys; sys.exit(0 if $alike >= 0.95 and $still >= 120 else 1)" ||
    fail "after Load Game only $alike of $still still tiles are as they were at the save"
note "ok: after Load Game the player stands at the priest ($alike of $still tiles alike)"
quit_game
note "priest save: saved by the priest, quit, started again, loaded at the same place"
