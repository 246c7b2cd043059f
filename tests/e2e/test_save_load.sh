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

cat > "$WORK/tiles.py" <<'PY'
import subprocess, sys

def load(path):
    data = subprocess.run(['/usr/bin/convert', path, '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout
    return data

def tile(img, c, r):
    return b''.join(img[((32 * r + y) * 640 + 32 * c) * 3:((32 * r + y) * 640 + 32 * c + 32) * 3]
                    for y in range(32))

# The view's tiles, without the developer overlay in the top left and the repel picture that
# developer level 3 draws round the player (tiles 9..12 x 6..9; the player's own tile 10, 7
# inside it stays in).
def tiles():
    return [(c, r) for c in range(20) for r in range(15)
            if not (c < 7 and r < 4) and (not (9 <= c <= 12 and 6 <= r <= 9) or (c, r) == (10, 7))]

cmd = sys.argv[1]
if cmd == 'same':
    # same A B [LATER...]: the share of tiles alike in A and B, leaving out the tiles that
    # differ between A and the later screenshots of the same moment
    a, b = load(sys.argv[2]), load(sys.argv[3])
    moving = set()
    for later in sys.argv[4:]:
        l = load(later)
        moving |= {t for t in tiles() if tile(a, *t) != tile(l, *t)}
    still = [t for t in tiles() if t not in moving]
    alike = sum(1 for t in still if tile(a, *t) == tile(b, *t))
    print('%.3f %d' % (alike / max(len(still), 1), len(still)))
elif cmd == 'place':
    # place SAVE SG: the saved position of world record 1, and game 1's start
    save = open(sys.argv[2], 'rb').read()
    sg = open(sys.argv[3], 'rb').read()
    w = 8109784
    def s16(b, o): return int.from_bytes(b[o:o + 2], 'little', signed=True)
    print(len(save), s16(save, w + 6), s16(save, w + 38), s16(save, w + 40), s16(sg, 0), s16(sg, 2),
          s16(save, 256 + 86))
PY

hold() { press "$1" "${2:-0.6}"; }
# Game 1 from the selection screen to play on the world map.
to_title() {
    hold Return 1
}
start_play() {
    hold Return 0.8   # New Game
    hold Return 1     # Normal
    local i
    for i in 1 2 3 4 5; do
        hold Return 1.5  # the story, then play
        shot "$WORK/probe.png"
        colours=$(/usr/bin/convert "$WORK/probe.png" -format %k info:)
        [ "$colours" -gt 8 ] && return 0
    done
    fail "play did not start"
}
# A short press: the developer keys act on every poll that finds them down.
tap() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.4
}
developer_level_3() { for _ in 1 2 3; do tap F1; done; }
# One step: a press shorter than a step takes exactly one.
step() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.7
}

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"
save="$WORK/game/LNFData/LNFT1.sav"

start_game
wait_window 20
sleep 1.5
to_title
start_play
developer_level_3
shot "$WORK/start.png"
for key in Right Right Down; do step "$key"; done
sleep 0.5
shot "$WORK/before.png"
sleep 0.3
shot "$WORK/before2.png"
sleep 0.3
shot "$WORK/before3.png"

# The save: the file appears whole; the jingle lasts 6.5 s, then the game goes on.
hold minus 0.2
for _ in $(seq 150); do
    [ -f "$save" ] && [ "$(stat -c %s "$save")" -eq 18951794 ] && break
    sleep 0.1
done
[ -f "$save" ] || fail "no save file after the save key"
read -r size land x y sx sy members < <(python3 "$WORK/tiles.py" place "$save" "$WORK/game/LNFData/SG.dat")
[ "$size" -eq 18951794 ] || fail "the save file has $size bytes"
[ "$land" -eq 1 ] && [ "$x" -eq $((sx + 2)) ] && [ "$y" -eq $((sy + 1)) ] ||
    fail "the save holds map $land at ($x, $y); the walk went from ($sx, $sy) two right and one down"
[ "$members" -eq 1 ] || fail "the save holds $members members"
ls "$WORK/game/LNFData" | grep -q tmp && fail "a temporary file is left beside the save"
note "ok: saved at ($x, $y) on map $land"
sleep 7

# Quit, start again, Load Game.
press Escape 0.5
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
start_game
wait_window 20
sleep 1.5
to_title
hold Down 0.6
shot "$WORK/title_load.png"
expect_colour "Load Game highlighted" "$WORK/title_load.png" 40 270 377 72 8 255 255 255
hold Return 2
sleep 0.5
shot "$WORK/after.png"
read -r alike still < <(python3 "$WORK/tiles.py" same "$WORK/before.png" "$WORK/after.png" "$WORK/before2.png" "$WORK/before3.png")
read -r alike_start _ < <(python3 "$WORK/tiles.py" same "$WORK/before.png" "$WORK/start.png" "$WORK/before2.png" "$WORK/before3.png")
python3 -c "import sys; sys.exit(0 if $alike >= 0.98 and $still >= 150 else 1)" ||
    fail "after Load Game only $alike of $still still tiles are as they were at the save"
python3 -c "import sys; sys.exit(0 if $alike_start < 0.9 else 1)" ||
    fail "the start and the saved place look alike ($alike_start): the comparison shows nothing"
note "ok: after Load Game the view is the saved one ($alike of $still tiles; the start: $alike_start)"

# A save cut short is refused: the title stays and names the file.
press Escape 0.5
press y 0.2
wait_exit 10
truncate -s 1000 "$save"
start_game
wait_window 20
sleep 1.5
to_title
hold Down 0.6
hold Return 1.5
shot "$WORK/refused.png"
expect_colour "Load Game still highlighted" "$WORK/refused.png" 40 270 377 72 8 255 255 255
expect_colour "the refusal names the file" "$WORK/refused.png" 200 130 455 380 10 255 255 255
grep -q "LNFData/LNFT1.sav" "$WORK/game.err" || fail "no message naming the save on stderr"
press Escape 0.5
press y 0.2
wait_exit 10
note "save and load: saved, quit, started again, loaded at the saved place; a short save refused"
