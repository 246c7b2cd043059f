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

cat > "$WORK/tiles.py" <<'PY'
import subprocess, sys

def load(path):
    return subprocess.run(['/usr/bin/convert', path, '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout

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
    # place SAVE: size, map, position and party size of the save
    save = open(sys.argv[2], 'rb').read()
    w = 8109784
    def s16(o): return int.from_bytes(save[o:o + 2], 'little', signed=True)
    print(len(save), s16(w + 6), s16(w + 38), s16(w + 40), s16(256 + 86))
PY

hold() { press "$1" "${2:-0.6}"; }
step() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.7
}
# A short press: the developer keys act on every poll that finds them down.
tap() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.4
}
developer_level_3() { for _ in 1 2 3; do tap F1; done; }
# The selection screen to the title of the first game.
to_title() { hold Return 1; }
start_play() {
    hold Return 0.8   # New Game
    hold Return 1     # Normal
    local i colours
    for i in 1 2 3 4 5; do
        hold Return 1.5  # the story, then play
        shot "$WORK/probe.png"
        colours=$(/usr/bin/convert "$WORK/probe.png" -format %k info:)
        [ "$colours" -gt 8 ] && return 0
    done
    fail "play did not start"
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

# The town lies three tiles up; its arrival square is in the gap of the south wall, and the
# chapel's priest stands four tiles up and one to the left of it.
step Up
step Up
step Up
sleep 1.5  # into the town
for _ in 1 2 3 4; do step Up; done
step Left  # faces the priest
hold Return 1   # the talk opens on her words
hold Return 1   # she heals and asks; Yes is preselected
hold Up 0.4     # Yes
hold Return 0.3 # the answer: the save
for _ in $(seq 150); do
    [ -f "$save" ] && [ "$(stat -c %s "$save")" -eq 18951794 ] && break
    sleep 0.1
done
[ -f "$save" ] || fail "no save file after Yes to the priest's question"
read -r size land x y members < <(python3 "$WORK/tiles.py" place "$save")
[ "$size" -eq 18951794 ] || fail "the save file has $size bytes"
[ "$land" -eq 2 ] || fail "the save holds map $land, not the town (2)"
[ "$members" -eq 1 ] || fail "the save holds $members members"
note "ok: the priest saved at ($x, $y) on map $land"
sleep 7          # the save jingle
hold Return 1    # her answer ends the talk
shot "$WORK/before.png"
sleep 0.4
shot "$WORK/before2.png"
sleep 0.4
shot "$WORK/before3.png"

press Escape 0.5
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"

start_game
wait_window 20
sleep 1.5
to_title
hold Down 0.6
hold Return 2   # Load Game
sleep 0.5
shot "$WORK/after.png"
read -r alike still < <(python3 "$WORK/tiles.py" same "$WORK/before.png" "$WORK/after.png" "$WORK/before2.png" "$WORK/before3.png")
python3 -c "import sys; sys.exit(0 if $alike >= 0.95 and $still >= 120 else 1)" ||
    fail "after Load Game only $alike of $still still tiles are as they were at the save"
note "ok: after Load Game the player stands at the priest ($alike of $still tiles alike)"
press Escape 0.5
press y 0.2
wait_exit 10
note "priest save: saved by the priest, quit, started again, loaded at the same place"
