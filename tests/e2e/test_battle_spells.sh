#!/usr/bin/env bash
# Spells in a random battle of the sample game, by key presses: the heroine of the third game,
# a mage, meets monsters on the grass beside her start (developer level 1 starts a battle on
# every step), casts Fire on a monster and then Heal on herself, and each result shows its
# lines: "<caster> casts Fire." with the damage line, then "<caster> casts Heal." with the
# heal line naming her. The texts are recognised by their glyphs: the spell's name as the
# spell window draws it, and the heroine's name as the command window draws it.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"  # developer mode, for level 1 (a battle on every step)

# The white (or cyan) pixels of boxes of a screenshot, compared as glyph masks.
cat > "$WORK/glyphs.py" <<'EOF'
import subprocess, sys

def load(png):
    ppm = subprocess.run(['/usr/bin/convert', png, 'ppm:-'], capture_output=True, check=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace() or ppm[pos:pos + 1] == b'#':
            if ppm[pos:pos + 1] == b'#':
                pos = ppm.index(b'\n', pos)
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    return int(fields[1]), ppm[pos + 1:]

def mask(img, x, y, w, h, colour):
    width, px = img
    out = []
    for j in range(h):
        for i in range(w):
            k = ((y + j) * width + x + i) * 3
            out.append('1' if tuple(px[k:k + 3]) == colour else '0')
    return ''.join(out)

WHITE, CYAN = (255, 255, 255), (0, 255, 255)
cmd = sys.argv[1]
if cmd == 'mask':
    # mask PNG X Y W H white|cyan: the box's pixels of that colour, as a string of 0 and 1
    img = load(sys.argv[2])
    x, y, w, h = map(int, sys.argv[3:7])
    print(mask(img, x, y, w, h, WHITE if sys.argv[7] == 'white' else CYAN))
elif cmd == 'count':
    # count PNG X Y W H white|cyan
    img = load(sys.argv[2])
    x, y, w, h = map(int, sys.argv[3:7])
    print(mask(img, x, y, w, h, WHITE if sys.argv[7] == 'white' else CYAN).count('1'))
EOF
mask() { python3 "$WORK/glyphs.py" mask "$@"; }
lit() { python3 "$WORK/glyphs.py" count "$@"; }

# wait_for WHAT SECONDS CONDITION...: screenshots every 0.2 s until the condition (a command
# run on $WORK/now.png) holds.
wait_for() {
    local what=$1 limit=$2 i
    shift 2
    for i in $(seq $((limit * 5))); do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
        shot "$WORK/now.png"
        if "$@"; then return 0; fi
        sleep 0.2
    done
    fail "$what did not show within $limit s"
}
# The heroine's turn: her name in cyan at the command window's place (25, 335).
her_turn() { [ "$(lit "$WORK/now.png" 25 335 64 8 cyan)" -gt 20 ]; }

start_game
wait_window 20
sleep 1.5

# The third game, a new game on Normal, the story skipped, play on the Mirewood.
press Down
press Down
press Return 1
press Return 1
press Return 1
press Return 1.5
shot "$WORK/field.png"

# Developer level 1, then one step onto the grass to the left: a battle.
press F1 0.5
press Left 1
opening() { [ "$(lit "$WORK/now.png" 145 335 200 8 white)" -gt 40 ]; }
wait_for "the battle's opening" 10 opening
cp "$WORK/now.png" "$WORK/opening.png"
press Return 0.5

# Her first turn: Magic (the second command), the spell list on its first spell (Heal).
wait_for "the heroine's first turn" 30 her_turn
name=$(mask "$WORK/now.png" 25 335 32 8 cyan)
press Down
shot "$WORK/magic.png"
magic=$(mask "$WORK/magic.png" 15 355 40 8 white)
press Return
shot "$WORK/list_heal.png"
heal=$(mask "$WORK/list_heal.png" 15 415 32 8 white)
[ "$(lit "$WORK/list_heal.png" 15 415 32 8 white)" -gt 20 ] || fail "no spell in the spell window"
press Down
shot "$WORK/list_fire.png"
fire=$(mask "$WORK/list_fire.png" 15 415 32 8 white)
[ "$fire" != "$heal" ] || fail "Down did not move to the second spell"

# Fire on the first monster: "<name> casts Fire." and its damage line.
press Return
press Return 0.2
fire_shown() {
    [ "$(mask "$WORK/now.png" 233 335 32 8 white)" = "$fire" ] &&
        [ "$(lit "$WORK/now.png" 145 345 200 8 white)" -gt 40 ]
}
wait_for "the Fire result" 10 fire_shown
cp "$WORK/now.png" "$WORK/fire_result.png"
white_name=$(mask "$WORK/now.png" 145 335 32 8 white)
[ "$white_name" = "$name" ] ||
    fail "the Fire result does not begin with the heroine's name"
note "ok: Fire cast on a monster, its result shown"

# Her next turn: Magic again (the cursor may still be on it), Heal on herself.
wait_for "the heroine's second turn" 60 her_turn
for _ in 1 2 3 4; do
    [ "$(mask "$WORK/now.png" 15 355 40 8 white)" = "$magic" ] && break
    press Down
    shot "$WORK/now.png"
done
[ "$(mask "$WORK/now.png" 15 355 40 8 white)" = "$magic" ] || fail "Magic not found again"
press Return
shot "$WORK/list_again.png"
[ "$(mask "$WORK/list_again.png" 15 415 32 8 white)" = "$heal" ] || fail "the list does not open on Heal"
press Return
press Return 0.2
heal_shown() {
    [ "$(mask "$WORK/now.png" 233 335 32 8 white)" = "$heal" ] &&
        [ "$(mask "$WORK/now.png" 145 345 32 8 white)" = "$white_name" ]
}
wait_for "the Heal result" 10 heal_shown
cp "$WORK/now.png" "$WORK/heal_result.png"
note "ok: Heal cast on the heroine, its result names her"

# Esc ends the program in developer mode, in battle too (after the result's pause).
for _ in $(seq 20); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    press Escape 0.3
done
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Esc"
note "battle spells: Fire on a monster and Heal on a member, both results shown"
