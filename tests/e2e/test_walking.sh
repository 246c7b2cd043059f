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
set -euo pipefail

src=${LNF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
bin=${LNF_BINARY_DIR:-$src/build}
for tool in Xvfb xdotool xwd convert python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$bin/LNFPlay" ] || { echo "FAIL: $bin/LNFPlay is missing"; exit 1; }
[ -x "$bin/lnf_build_sample" ] || { echo "FAIL: $bin/lnf_build_sample is missing"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lnf-walk.XXXXXX")
xvfb_pid=""
game_pid=""
# stop PID: ends a process this script started, forcibly when it does not end within 3 s.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    [ -n "$game_pid" ] && stop "$game_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    if [ "${keep:-0}" = 1 ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
    return 0
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    keep=1
    exit 1
}

"$bin/lnf_build_sample" "$work" "$src/sample" >/dev/null || fail "the sample game could not be built"
cd "$work"
: > ZQMode  # developer mode: level 3 below

# Tile and view comparisons on screenshots (PPM files).
cat > view.py <<'EOF'
import sys

def load(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace() or data[pos:pos + 1] == b'#':
            if data[pos:pos + 1] == b'#':
                pos = data.index(b'\n', pos)
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:]

def pixel(img, x, y):
    w, h, px = img
    i = (y * w + x) * 3
    return px[i:i + 3]

def tile(img, c, r):
    return b''.join(pixel(img, 32 * c + x, 32 * r + y) for y in range(32) for x in range(32))

def same_tiles(img, a, b):
    return tile(img, *a) == tile(img, *b)

def left_out(c, r):
    return (9 <= c <= 12 and 6 <= r <= 9) or (c < 7 and r < 4)

# Share of differing pixels between tiles of `before` and the tiles of `after` that lie
# (dc, dr) tiles away, over every tile of the view that stays on the screen and is not in
# `animated` (tiles of `after`).
def moved_share(before, after, dc, dr, animated=()):
    diff = total = 0
    for c in range(20):
        for r in range(15):
            c2, r2 = c + dc, r + dr
            if not (0 <= c2 < 20 and 0 <= r2 < 15) or left_out(c, r) or left_out(c2, r2):
                continue
            if (c2, r2) in animated:
                continue
            ta, tb = tile(before, c, r), tile(after, c2, r2)
            total += 1024
            diff += sum(1 for i in range(0, 3072, 3) if ta[i:i + 3] != tb[i:i + 3])
    if total < 20 * 1024:
        sys.exit('too few still tiles to compare')
    return diff / total

# The tiles that differ between two screenshots of one moment of play: animated water,
# moving people.
def animated_tiles(a, b):
    return {(c, r) for c in range(20) for r in range(15) if tile(a, c, r) != tile(b, c, r)}

cmd = sys.argv[1]
if cmd == 'moved':
    # moved BEFORE AFTER [LATER...]: which move of the view (none, or one tile either way)
    # turns BEFORE into AFTER best; prints it with its share of differing pixels and that share
    # over the next best move's. LATER screenshots of the same moment of play mark the
    # animated tiles, which are left out.
    before, after = load(sys.argv[2]), load(sys.argv[3])
    animated = set()
    for later in sys.argv[4:]:
        animated |= animated_tiles(after, load(later))
    shares = sorted((moved_share(before, after, dc, dr, animated), dc, dr)
                    for dc, dr in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)))
    best, second = shares[0], shares[1]
    print('%d %d %.4f %.4f' % (best[1], best[2], best[0], best[0] / max(second[0], 1e-9)))
elif cmd == 'moved2':
    # moved2 BEFORE AFTER: the shares for the view moved two tiles down, and for no move.
    before, after = load(sys.argv[2]), load(sys.argv[3])
    print('%.4f %.4f' % (moved_share(before, after, 0, 2), moved_share(before, after, 0, 0)))
elif cmd == 'same':
    # same SHOT C1 R1 C2 R2: 1 when the two tiles are identical
    img = load(sys.argv[2])
    a = (int(sys.argv[3]), int(sys.argv[4]))
    b = (int(sys.argv[5]), int(sys.argv[6]))
    print(1 if same_tiles(img, a, b) else 0)
EOF

Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp 3>display.txt 2>xvfb.log &
xvfb_pid=$!
for _ in $(seq 50); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || fail "Xvfb did not start"
export DISPLAY=:$(cat display.txt)

"$bin/LNFPlay" >game.out 2>game.err &
game_pid=$!
for _ in $(seq 100); do xdotool search --name LNFPlay >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name LNFPlay >/dev/null 2>&1 || fail "no LNFPlay window"
sleep 1

shots=0
# shot NAME: a screenshot of the whole screen as NAME.ppm (and NAME.png for a look).
shot() {
    kill -0 "$game_pid" 2>/dev/null || fail "LNFPlay ended"
    xwd -root -silent > "$1.xwd"
    convert "$1.xwd" "$1.png"
    convert "$1.png" "$1.ppm"
    rm -f "$1.xwd"
    shots=$((shots + 1))
}
# press KEY [WAIT [HOLD]]: a press held HOLD seconds (by default shorter than a step), then
# WAIT seconds.
press() {
    xdotool keydown "$1"
    sleep "${3:-0.04}"
    xdotool keyup "$1"
    sleep "${2:-0.45}"
}
same() { [ "$(python3 view.py same "$1.ppm" "$2" "$3" "$4" "$5")" = 1 ]; }
# expect_view BEFORE AFTER DC DR WHAT ["LATER..."]: the view moved by (DC, DR) tiles, or
# stayed for 0 0 (LATER: see view.py).
expect_view() {
    local dc dr share ratio
    local later=()
    for name in ${6:-}; do later+=("$name.ppm"); done
    read -r dc dr share ratio < <(python3 view.py moved "$1.ppm" "$2.ppm" "${later[@]}") ||
        fail "$5: nothing to compare"
    [ "$dc $dr" = "$3 $4" ] && python3 -c "import sys; sys.exit(0 if $share < 0.15 and $ratio < 0.5 else 1)" ||
        fail "$5: the view moved by ($dc, $dr) tiles, expected ($3, $4) (share $share, ratio $ratio)"
    echo "ok: $5 (share $share, ratio $ratio)"
}
# step KEY DC DR WHAT [still]: one step, checked against the screenshot before it; with
# "still", four more screenshots over the next 0.8 s leave the animated tiles out (the world's
# water changes its picture every 0.5 s).
last=""
step() {
    local before=$last again=""
    press "$1"
    shot "s$shots"
    last="s$((shots - 1))"
    if [ "${5:-}" = still ]; then
        for i in 1 2 3 4; do sleep 0.2; xwd -root -silent > "$last.$i.xwd"; done
        for i in 1 2 3 4; do convert "$last.$i.xwd" "$last.$i.ppm"; rm -f "$last.$i.xwd"; done
        again="$last.1 $last.2 $last.3 $last.4"
    fi
    expect_view "$before" "$last" "$2" "$3" "$4" "$again"
}
take() { shot "s$shots"; last="s$((shots - 1))"; }
# quit_game: Esc opens the exit prompt, Y ends the game, with exit code 0.
quit_game() {
    local status
    press Escape 0.5 0.1
    press y 1 0.1
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "Esc and Y did not end the game"
    wait "$game_pid" && status=0 || status=$?
    game_pid=""
    [ "$status" = 0 ] || fail "the game ended with exit code $status"
    echo "ok: Esc and Y end the game"
}

# Game 1, New Game, the difficulty, the story: into play on the world map. The mode screens
# read the keys once per frame between waits of up to 80 ms, so these presses are held longer.
# The start: the town two tiles above the player's tile, grass between.
at_start() { same "$1" 10 5 9 5 && ! same "$1" 10 4 10 5; }
for _ in 1 2 3; do press Return 0.6 0.15; done
for _ in 1 2 3 4 5; do
    press Return 1.5 0.15
    take
    at_start "$last" && break
done
at_start "$last" || fail "play did not start two tiles below the town"
for _ in 1 2 3; do press F1 0.4; done  # developer level 3: no random battles
take
start=$last
at_start "$start" || fail "the developer keys moved the view"
echo "ok: play starts below the town"

# To the town entrance and in.
step Up 0 1 "a step up on the world map" still
step Up 0 1 "a second step up, to the entrance" still
press Up 1.5
take
town=$last
# Brightwater, at the arrival square: the town wall runs along the row right under the
# player, the trees along the row under it.
same "$town" 7 8 8 8 && same "$town" 8 8 13 8 && same "$town" 13 8 14 8 &&
    same "$town" 7 9 14 9 && ! same "$town" 7 8 7 9 && ! same "$town" 7 8 7 7 ||
    fail "the teleport did not lead to the town's arrival square"
echo "ok: entered the town"

# To the person: one step up, then the old boatman stands on the right.
step Up 0 1 "a step up in town"
step Right 0 0 "the person on the right stops the step"
press Return 0.8  # the talk starts
take
step Down 0 0 "no walking while the talk is open"
press Return 0.8  # the talk ends
take
step Down 0 -1 "walking again after the talk"

# A wall: one step left, then the town wall below refuses the step.
step Left 1 0 "a step left in town"
step Down 0 0 "the wall refuses the step"
step Right -1 0 "back to the way out"

# Out of the town: the arrival on the world lies two tiles above the start.
press Down 1.5
take
back=$last
read -r share2 still2 < <(python3 view.py moved2 "$start.ppm" "$back.ppm")
python3 -c "import sys; sys.exit(0 if $share2 < 0.15 and $share2 < 0.5 * $still2 else 1)" ||
    fail "the way out did not lead one tile below the entrance (share $share2, unmoved $still2)"
echo "ok: left the town, one tile below the entrance"

quit_game
echo "all walking stages passed"
