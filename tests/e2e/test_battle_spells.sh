#!/usr/bin/env bash
# Spells in a random battle of the sample game, by key presses: the heroine of the third game,
# a mage, meets monsters on the grass beside her start (developer level 1 starts a battle on
# every step), casts Heal on herself and then Fire on a monster (the order keeps the battle
# going after the first cast), and each result shows its lines: "<caster> casts Heal." with the
# heal line naming her, then "<caster> casts Fire." with the damage line. The texts are
# recognised by their glyphs: the spell's name as the spell window draws it, and the
# heroine's name as the command window draws it.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer  # developer mode, for level 1 (a battle on every step)

# The white (or cyan) pixels of boxes of a screenshot, compared as glyph masks.
cat > "$WORK/glyphs.py" <<'EOF'
import os, subprocess, sys

# The pixels of a screenshot: from the raw copy beside it (see lib.sh's shot) when that is as
# new as the PNG, else decoded from the PNG.
def load(png):
    raw = png + '.rgb'
    if os.path.exists(raw) and os.path.getmtime(raw) >= os.path.getmtime(png):
        data = open(raw, 'rb').read()
        if len(data) == 640 * 480 * 3:
            return 640, data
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
    # mask PNG X Y W H white|cyan [X Y W H white|cyan ...]: each box's pixels of that colour,
    # as a string of 0 and 1, one line a box
    img = load(sys.argv[2])
    for k in range(3, len(sys.argv), 5):
        x, y, w, h = map(int, sys.argv[k:k + 4])
        print(mask(img, x, y, w, h, WHITE if sys.argv[k + 4] == 'white' else CYAN))
elif cmd == 'chars':
    # chars PNG X Y: how many 8 x 8 cells of white text follow one another from (X, Y)
    img = load(sys.argv[2])
    x, y = int(sys.argv[3]), int(sys.argv[4])
    n = 0
    while n < 12 and '1' in mask(img, x + 8 * n, y, 8, 8, WHITE):
        n += 1
    print(n)
elif cmd == 'count':
    # count PNG X Y W H white|cyan
    img = load(sys.argv[2])
    x, y, w, h = map(int, sys.argv[3:7])
    print(mask(img, x, y, w, h, WHITE if sys.argv[7] == 'white' else CYAN).count('1'))
EOF
mask() { python3 "$WORK/glyphs.py" mask "$@"; }
lit() { python3 "$WORK/glyphs.py" count "$@"; }
chars() { python3 "$WORK/glyphs.py" chars "$@"; }

# The command under the cursor is drawn in white at (15, 355); the heroine's commands are
# Attack, Magic, Item and Run, told apart by their lengths. Moves the cursor onto Magic (5
# letters) from the top, checking each step, so a press taken twice is put right.
to_magic() {
    local i
    for i in 1 2 3 4; do
        shot "$SCREEN"
        [ "$(chars "$SCREEN" 15 355)" -eq 6 ] && break
        press_seen Up "the cursor moved up"
    done
    for i in 1 2 3 4; do
        shot "$SCREEN"
        case "$(chars "$SCREEN" 15 355)" in
            5) return 0 ;;
            6) press_seen Down "the cursor moved down" ;;
            *) press_seen Up "the cursor moved up" ;;
        esac
    done
    fail "the cursor did not reach Magic"
}

# The heroine's turn: her name in cyan at the command window's place (25, 335).
her_turn() { [ "$(lit "$SCREEN" 25 335 64 8 cyan)" -gt 20 ]; }

start_game
wait_window 20

# The third game, a new game on Normal, the story skipped, play on the Mirewood.
choose_game 3
to_title
start_play
copy_shot "$STILL" "$WORK/field.png"

# Developer level 1, then one step onto the grass to the left: a battle.
developer_level_to 1
opening_on_screen() { [ "$(lit "$SCREEN" 145 335 200 8 white)" -gt 40 ]; }
step_press Left
wait_for "the battle's opening on the first step" 15 opening_on_screen
cp "$SCREEN" "$WORK/opening.png"
press_seen Return "the battle going on after its opening line"

# Her first turn: Magic (the second command), the spell list on its first spell, Heal.
wait_for "the heroine's first turn" 30 her_turn
name=$(mask "$SCREEN" 25 335 32 8 cyan)
to_magic
spell_list() { [ "$(lit "$SCREEN" 15 415 32 8 white)" -gt 20 ]; }
press_until Return "the spell window" 5 spell_list
cp "$SCREEN" "$WORK/list_heal.png"
heal=$(mask "$WORK/list_heal.png" 15 415 32 8 white)
[ "$(lit "$WORK/list_heal.png" 15 415 32 8 white)" -gt 20 ] || fail "no spell in the spell window"

# Heal on herself (the ally cursor starts on her): "<name> casts Heal." and "<name> regains...".
# The target cursor: the spell window closes and a small arrow points at the target.
no_spell_list() { ! spell_list; }
press_until Return "the ally cursor for Heal" 5 no_spell_list
heal_shown() {
    [ "$(mask "$SCREEN" 233 335 32 8 white 145 335 32 8 white 145 345 32 8 white | tr '\n' ' ')" = \
        "$heal $name $name " ]
}
press_until Return "the Heal result" 10 heal_shown
cp "$SCREEN" "$WORK/heal_result.png"
note "ok: Heal cast on the heroine, its result names her"

# Her next turn: Magic again, the second spell, Fire, on the
# first monster: "<name> casts Fire." and its damage line.
wait_for "the heroine's second turn" 60 her_turn
to_magic
press_until Return "the spell window again" 5 spell_list
cp "$SCREEN" "$WORK/list_again.png"
[ "$(mask "$WORK/list_again.png" 15 415 32 8 white)" = "$heal" ] || fail "the list does not open on Heal"
not_heal() { [ "$(mask "$SCREEN" 15 415 32 8 white)" != "$heal" ]; }
press_until Down "the second spell" 5 not_heal
cp "$SCREEN" "$WORK/list_fire.png"
fire=$(mask "$WORK/list_fire.png" 15 415 32 8 white)
press_until Return "the monster cursor for Fire" 5 no_spell_list
fire_shown() {
    [ "$(mask "$SCREEN" 233 335 32 8 white 145 335 32 8 white | tr '\n' ' ')" = "$fire $name " ] &&
        [ "$(lit "$SCREEN" 145 345 200 8 white)" -gt 40 ]
}
press_until Return "the Fire result" 10 fire_shown
cp "$SCREEN" "$WORK/fire_result.png"
note "ok: Fire cast on a monster, its result shown"

# Esc ends the program in developer mode, in battle too (after the result's pause).
for _ in $(seq 20); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    press Escape 0.3
done
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Esc"
note "battle spells: Heal on a member and Fire on a monster, both results shown"
