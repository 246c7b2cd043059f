#!/usr/bin/env bash
# Shopping and a night at the inn in a real window: game 1, into Brightwater and through the
# door of the house by the south road into the market; at the weaponsmith's counter a sword is
# bought and the gold in the gold window falls by its price. Then the party is hurt: the game
# is saved there (the developer save key, "-"), the hero's HP and MP in the save are set to 1
# and 0, and the save is loaded again; the field menu's status window shows HP 1. At the inn's
# counter a night is paid for, the night's frame says "Have a good night!", the morning's
# farewell shows the gold less the inn's price, and the status window shows the HP and MP of
# before again.
#
# Texts are read off the screenshots in the library's 8 x 8 font (its glyphs are below). Each
# step is checked on the map view, tile by tile (32 x 32 pixels): a step moves the whole view
# by one tile, a refused one (someone in the way) leaves it and is tried again after a moment.
# The walk keeps to cells without encounters; the player's tiles (columns 9 to 12, rows 6 to
# 9) and the top left corner are left out of the comparisons.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"  # developer mode, for its save key (level 0: nothing else changes)

cat > "$WORK/text.py" <<'PY'
import sys

GLYPHS = {
    32: '0000000000000000', 33: '183c3c1818001800', 34: '6c6c6c0000000000', 35: '6c6cfe6cfe6c6c00',
    36: '187ec07c06fc1800', 37: '00c6cc183066c600', 38: '386c3876dccc7600', 39: '3030600000000000',
    40: '1830606060301800', 41: '6030181818306000', 42: '00663cff3c660000', 43: '0018187e18180000',
    44: '0000000000181830', 45: '0000007e00000000', 46: '0000000000181800', 47: '060c183060c08000',
    48: '7ccedef6e6c67c00', 49: '307030303030fc00', 50: '78cc0c3860ccfc00', 51: '78cc0c380ccc7800',
    52: '1c3c6cccfe0c1e00', 53: 'fcc0f80c0ccc7800', 54: '3860c0f8cccc7800', 55: 'fccc0c1830303000',
    56: '78cccc78cccc7800', 57: '78cccc7c0c187000', 58: '0018180000181800', 59: '0018180000181830',
    60: '183060c060301800', 61: '00007e007e000000', 62: '6030180c18306000', 63: '3c660c1818001800',
    64: '7cc6dededcc07c00', 65: '3078ccccfccccc00', 66: 'fc66667c6666fc00', 67: '3c66c0c0c0663c00',
    68: 'f86c6666666cf800', 69: 'fe6268786862fe00', 70: 'fe6268786860f000', 71: '3c66c0c0ce663a00',
    72: 'ccccccfccccccc00', 73: '7830303030307800', 74: '1e0c0c0ccccc7800', 75: 'e6666c786c66e600',
    76: 'f06060606266fe00', 77: 'c6eefefed6c6c600', 78: 'c6e6f6decec6c600', 79: '386cc6c6c66c3800',
    80: 'fc66667c6060f000', 81: '7cc6c6c6d67c0e00', 82: 'fc66667c6c66e600', 83: '7cc6e0780ec67c00',
    84: 'fcb4303030307800', 85: 'ccccccccccccfc00', 86: 'cccccccccc783000', 87: 'c6c6c6c6d6fe6c00',
    88: 'c6c66c386cc6c600', 89: 'cccccc7830307800', 90: 'fec68c183266fe00', 91: '7860606060607800',
    92: 'c06030180c060200', 93: '7818181818187800', 94: '10386cc600000000', 95: '00000000000000ff',
    96: '3030180000000000', 97: '0000780c7ccc7600', 98: 'e060607c6666dc00', 99: '000078ccc0cc7800',
    100: '1c0c0c7ccccc7600', 101: '000078ccfcc07800', 102: '386c64f06060f000',
    103: '000076cccc7c0cf8', 104: 'e0606c766666e600', 105: '3000703030307800',
    106: '0c001c0c0ccccc78', 107: 'e060666c786ce600', 108: '7030303030307800',
    109: '0000ccfefed6d600', 110: '0000b8cccccccc00', 111: '000078cccccc7800',
    112: '0000dc66667c60f0', 113: '000076cccc7c0c1e', 114: '0000dc766260f000',
    115: '00007cc0701cf800', 116: '1030fc3030341800', 117: '0000cccccccc7600',
    118: '0000cccccc783000', 119: '0000c6c6d6fe6c00', 120: '0000c66c386cc600',
    121: '0000cccccc7c0cf8', 122: '0000fc983064fc00', 123: '1c3030e030301c00',
    124: '1818180018181800', 125: 'e030301c3030e000', 126: '76dc000000000000'
}

def load(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    return int(fields[1]), int(fields[2]), data[pos + 1:]

def colour_at(img, x, y):
    w, h, px = img
    if not (0 <= x < w and 0 <= y < h):
        return None
    i = (y * w + x) * 3
    return tuple(px[i:i + 3])

# The character drawn in colour `rgb` in the 8 x 8 cell at (x, y): every pixel of its glyph has
# the colour, and of the glyphs that fit, the one leaving the fewest other pixels of it.
def char_at(img, x, y, rgb):
    best, best_score = '?', None
    for code, bits in GLYPHS.items():
        rows = bytes.fromhex(bits)
        score, fits = 0, True
        for j in range(8):
            for i in range(8):
                on = rows[j] & (0x80 >> i)
                same = colour_at(img, x + i, y + j) == rgb
                if on and not same:
                    fits = False
                    break
                score += 1 if on else (-1 if same else 0)
            if not fits:
                break
        if fits and (best_score is None or score > best_score):
            best, best_score = chr(code), score
    return best

def read(img, x, y, n, rgb):
    return ''.join(char_at(img, x + 8 * k, y, rgb) for k in range(n))

def tile(img, c, r):
    w, h, px = img
    return b''.join(px[((32 * r + y) * w + 32 * c) * 3:((32 * r + y) * w + 32 * c + 32) * 3]
                    for y in range(32))

def left_out(c, r):
    return (9 <= c <= 12 and 6 <= r <= 9) or (c < 7 and r < 4)

# Share of differing pixels between the tiles of `before` and those of `after` (dc, dr) tiles
# away, over the tiles of the view that stay on the screen.
def moved_share(before, after, dc, dr):
    diff = total = 0
    for c in range(20):
        for r in range(15):
            c2, r2 = c + dc, r + dr
            if not (0 <= c2 < 20 and 0 <= r2 < 15) or left_out(c, r) or left_out(c2, r2):
                continue
            ta, tb = tile(before, c, r), tile(after, c2, r2)
            total += 1024
            diff += sum(1 for i in range(0, 3072, 3) if ta[i:i + 3] != tb[i:i + 3])
    return diff / total

cmd, path = sys.argv[1], sys.argv[2]
img = load(path)
if cmd == 'moved':
    # moved BEFORE AFTER: the move of the view (none, or one tile either way) that turns BEFORE
    # into AFTER, when it stands out from the others; "?" otherwise.
    after = load(sys.argv[3])
    shares = sorted((moved_share(img, after, dc, dr), dc, dr)
                    for dc, dr in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)))
    best, second = shares[0], shares[1]
    ok = best[0] < 0.15 and best[0] < 0.5 * second[0]
    print('%d %d' % (best[1], best[2]) if ok else '?')
if cmd == 'read':
    # read SHOT X Y N [R G B]: the N characters from (x, y), white unless a colour is given
    x, y, n = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
    rgb = tuple(int(v) for v in sys.argv[6:9]) if len(sys.argv) > 8 else (255, 255, 255)
    print(read(img, x, y, n, rgb).rstrip())
elif cmd == 'same':
    # same SHOT C1 R1 C2 R2: 1 when the two tiles are identical
    a, b = (int(sys.argv[3]), int(sys.argv[4])), (int(sys.argv[5]), int(sys.argv[6]))
    print(1 if tile(img, *a) == tile(img, *b) else 0)
PY

n=0
# snap: a screenshot of the game's window, as $WORK/sN.png and .ppm; its name in SNAP.
snap() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
    n=$((n + 1))
    SNAP=$WORK/s$n
    shot "$SNAP.png"
    /usr/bin/convert "$SNAP.png" "$SNAP.ppm"
}
text_at() { python3 "$WORK/text.py" read "$SNAP.ppm" "$@"; }
# expect_text WHAT X Y TEXT: the text is on the last screenshot at (x, y), in white.
expect_text() {
    local got
    got=$(text_at "$2" "$3" "${#4}")
    [ "$got" = "$4" ] || fail "$1: \"$got\" at ($2, $3) where \"$4\" was expected (${SNAP##*/}.png)"
    note "ok: $1: \"$4\""
}
# wait_text WHAT X Y TEXT [SECONDS]: screenshots until the text shows.
wait_text() {
    local i
    for i in $(seq $((${5:-5} * 4))); do
        snap
        [ "$(text_at "$2" "$3" "${#4}")" = "$4" ] && { note "ok: $1: \"$4\""; return 0; }
        sleep 0.25
    done
    expect_text "$@"
}
# tap KEY WAIT: a press shorter than one step, then WAIT seconds.
tap() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep "$2"
}
# step KEY DC DR: one step, seen as the view moving by (DC, DR) tiles. The view is looked at
# a few times (a step may start late, or still be sliding); a step still refused then
# (someone in the way) is tried again.
step() {
    local before tries looks moved=""
    for tries in 1 2 3 4 5 6; do
        snap
        before=$SNAP
        tap "$1" 0.3
        for looks in 1 2 3 4; do
            snap
            moved=$(python3 "$WORK/text.py" moved "$before.ppm" "$SNAP.ppm")
            [ "$moved" = "$2 $3" ] && return 0
            sleep 0.3
        done
        [ "$moved" = "0 0" ] || fail "the step $1 moved the view by \"$moved\" (${before##*/}, ${SNAP##*/})"
        sleep 0.5
    done
    fail "the step $1 was refused $tries times"
}
steps() { local k; for k in $(seq "$2"); do step "$1" "$3" "$4"; done; }
# gold: the amount in the gold window.
gold() {
    local g
    g=$(text_at 8 412 12)
    case $g in "Gold: "*) echo "${g#Gold: }" ;; *) echo "?" ;; esac
}

save="$WORK/game/LNFData/LNFT1.sav"
# status: the hero's HP and MP in the field menu's status window, into HP_SHOWN and MP_SHOWN
# (Menu opens it, Cancel closes it again).
status() {
    local hp mp
    press m 0.8
    snap
    hp=$(text_at 110 20 10)
    mp=$(text_at 110 30 10)
    press x 0.8
    case $hp in "HP: "[0-9]*) ;; *) fail "no HP in the status window: \"$hp\" (${SNAP##*/}.png)" ;; esac
    case $mp in "MP: "[0-9]*) ;; *) fail "no MP in the status window: \"$mp\" (${SNAP##*/}.png)" ;; esac
    HP_SHOWN=${hp#HP: }
    MP_SHOWN=${mp#MP: }
}
quit_game() {
    press Escape 0.5
    press y 0.2
    wait_exit 10
    [ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Esc then Y"
}

start_game
wait_window 20
sleep 1.5

# Game 1, New Game, the difficulty, the story: play on the world map, two steps below the town
# (the town two tiles above the player's tile, grass between).
same() { [ "$(python3 "$WORK/text.py" same "$SNAP.ppm" "$@")" = 1 ]; }
at_start() { same 10 5 9 5 && ! same 10 4 10 5; }
for _ in 1 2 3; do press Return 0.6; done
for _ in 1 2 3 4 5; do
    press Return 1.5
    snap
    at_start && break
done
at_start || fail "play did not start two tiles below the town"

# Up into Brightwater: at its arrival square the town wall runs along the row right under the
# player, the trees along the row under it.
steps Up 2 0 1
tap Up 1.5
snap
same 7 8 8 8 && same 8 8 13 8 && same 13 8 14 8 && same 7 9 14 9 && ! same 7 8 7 9 ||
    fail "the way in did not lead to the town's arrival square"
note "ok: in Brightwater"

# Up to the south road, along it to the house by the road and up through its door.
steps Up 4 0 1
steps Right 9 -1 0
tap Up 1.5

# In the market: up to the counters, to the weaponsmith's (the second from the left) and face
# it (the counter refuses the step).
steps Up 2 0 1
steps Left 2 1 0
step Up 0 0
press Return 0.9
wait_text "the weaponsmith greets" 145 335 "Welcome to my shop, what do you want?"
expect_text "the gold of a new game" 8 412 "Gold: 200"
expect_text "Buy and Sell" 535 337 "Buy"

press Return 0.9
wait_text "the buy list" 145 335 "What do you want to buy?"
press Down 0.4
press Down 0.4
snap
expect_text "the bronze sword highlighted" 145 55 "Bronze Sword"
expect_text "its price" 400 55 "Gold: 120"
press Return 0.9
wait_text "the sword bought" 145 335 "Thank you for buying that."
[ "$(gold)" = 80 ] || fail "the gold after buying the sword shows \"$(gold)\", not 80"
note "ok: the gold fell from 200 to 80"
press Return 0.9
snap
[ "$(text_at 145 335 10)" = "" ] || fail "the shop did not close: \"$(text_at 145 335 30)\""

# Four cells right, before the inn's counter; the hero's HP and MP, then a save.
steps Right 4 -1 0
status
hp=$HP_SHOWN mp=$MP_SHOWN
[ "$hp" -gt 1 ] && [ "$mp" -gt 0 ] || fail "the new hero has HP $hp and MP $mp"
note "ok: the hero has HP $hp and MP $mp"
press minus 0.2
for _ in $(seq 150); do
    [ -f "$save" ] && [ "$(stat -c %s "$save")" -eq 18951794 ] && break
    sleep 0.1
done
[ -f "$save" ] || fail "no save file after the save key"
sleep 7
quit_game

# Hurt: the hero's HP 1 and MP 0, in its party record (HP at 384, MP at 400) and in battle
# slot 1 (HP at 8,082,952, MP at 8,082,960); then Load Game.
set_int32 "$save" 384 1
set_int32 "$save" 400 0
set_int32 "$save" 8082952 1
set_int32 "$save" 8082960 0
start_game
wait_window 20
sleep 1.5
press Return 1
press Down 0.6
press Return 2
status
hurt=$HP_SHOWN hurt_mp=$MP_SHOWN
[ "$hurt" = 1 ] && [ "$hurt_mp" = 0 ] || fail "after Load Game the hero shows HP $hurt and MP $hurt_mp, not 1 and 0"
note "ok: loaded hurt: HP 1, MP 0"

# The night at the inn.
step Up 0 0
press Return 0.9
wait_text "the inn greets" 145 335 "Welcome to the Wayfarer's Inn?"
expect_text "the inn's price" 145 350 "One night's stay is 10 gold pieces."
expect_text "Yes and No" 535 337 "Yes"
press Return 0.1
wait_text "the night" 145 335 "Have a good night!" 4
wait_text "the morning" 145 335 "Farewell." 6
expect_text "the farewell" 145 350 "Do come again."
[ "$(gold)" = 70 ] || fail "the gold after the night shows \"$(gold)\", not 70"
note "ok: the night cost 10 gold"
press Return 0.9
snap
[ "$(text_at 145 335 10)" = "" ] || fail "the inn did not close"
status
healed=$HP_SHOWN healed_mp=$MP_SHOWN
[ "$healed" = "$hp" ] && [ "$healed_mp" = "$mp" ] ||
    fail "after the night the hero shows HP $healed and MP $healed_mp, not $hp and $mp"
note "ok: the night restored HP $hp and MP $mp"

quit_game
note "shops: a sword bought for 120 gold, a night at the inn for 10 that healed the hero"
