#!/usr/bin/env bash
# Saving and loading in a real window: a new game of the first game, a few steps on the world
# map, a save, the program ended and started again, Load Game: the player stands where the
# save was made with the same party, and the save file holds that place. A save file cut short
# is refused at Load Game: the title stays and names the file.
#
# The save is made with the developer save key ("-"; a ZQMode marker in the working folder),
# which writes the same file through the same code as the priest's save (test_save_priest.sh
# saves at the priest). Developer level 3 keeps random battles away while walking. Screenshots are compared tile by tile (32 x 32
# pixels); the developer overlay and repel picture and the tiles that change by themselves
# (animated water) are left out.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer
save="$WORK/game/LNFData/LNFT1.sav"

start_game
wait_window 20
to_title
start_play
developer_level_3
wait_still
cp "$STILL" "$WORK/start.png"
for key in Right Right Down; do one_step "$key"; done
wait_still
cp "$STILL" "$WORK/before.png"
sleep 0.3
shot "$WORK/before2.png"
sleep 0.3
shot "$WORK/before3.png"

# The save: the file appears whole; the jingle lasts 6.5 s, then the game goes on.
developer_save "$save"
read -r size land x y sx sy members < <(python3 "$TILES" place "$save" "$WORK/game/LNFData/SG.dat")
[ "$size" -eq 18951794 ] || fail "the save file has $size bytes"
[ "$land" -eq 1 ] && [ "$x" -eq $((sx + 2)) ] && [ "$y" -eq $((sy + 1)) ] ||
    fail "the save holds map $land at ($x, $y); the walk went from ($sx, $sy) two right and one down"
[ "$members" -eq 1 ] || fail "the save holds $members members"
ls "$WORK/game/LNFData" | grep -q tmp && fail "a temporary file is left beside the save"
note "ok: saved at ($x, $y) on map $land"
sleep 7  # the jingle; the exit question below is waited for all the same

# Quit, start again, Load Game.
quit_game
start_game
wait_window 20
load_game
view_like "$WORK/before.png" 0.98 150 "$WORK/before2.png" "$WORK/before3.png" || true
copy_shot "$SCREEN" "$WORK/after.png"
alike=$ALIKE still=$ALIKE_TILES
read -r alike_start _ < <(python3 "$TILES" same "$WORK/before.png" "$WORK/start.png" "$WORK/before2.png" "$WORK/before3.png")
python3 -c "import sys; sys.exit(0 if $alike >= 0.98 and $still >= 150 else 1)" ||
    fail "after Load Game only $alike of $still still tiles are as they were at the save"
python3 -c "import sys; sys.exit(0 if $alike_start < 0.9 else 1)" ||
    fail "the start and the saved place look alike ($alike_start): the comparison shows nothing"
note "ok: after Load Game the view is the saved one ($alike of $still tiles; the start: $alike_start)"

# A save cut short is refused: the title stays and names the file.
quit_game
truncate -s 1000 "$save"
start_game
wait_window 20
to_title
press_until Down "Load Game highlighted" 5 title_on_load_game
press_until Return "the refusal naming the file" 10 has_colour 200 130 455 380 10 255 255 255
cp "$SCREEN" "$WORK/refused.png"
expect_colour "Load Game still highlighted" "$WORK/refused.png" 40 270 377 72 8 255 255 255
grep -q "LNFData/LNFT1.sav" "$WORK/game.err" || fail "no message naming the save on stderr"
quit_game
note "save and load: saved, quit, started again, loaded at the saved place; a short save refused"
