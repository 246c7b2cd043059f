#!/usr/bin/env bash
# A rename at the scribe of Brightwater with the sample's default keys (Enter is Confirm), by
# key presses in a real window: Mira joins, becomes the lead with '=', and Scribe Ilsa writes
# her new name; the name is typed with letters that are also buttons (m Menu, x Cancel,
# s Search), and the Enter that ends the entry opens no new talk. The status page of Mira
# shows "Mira" before and the new name after.
#
# Every move is checked on the screen before the next, each with a time limit: a step by the
# view sliding one tile, the lead by the player's sprite, a speech by the white text of its
# lines along the foot of the screen (line k at y 335 + 15 (k - 1)), the name entry by its
# prompt (white, y 170) and the typed name (yellow, y 180, 8 pixels a character), the menu by
# its white entries. Developer level 3 keeps random battles away on the way into the town.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3
keep_shots_on_failure rename

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
: > "$WORK/game/ZQMode"
start_game
wait_window 20

# A screenshot $WORK/NAME.png, left in $last.
look() { shot "$WORK/$1.png"; last="$WORK/$1.png"; }
# Pixels of a colour in the box X Y W H of the last screenshot.
white_in() { count_colour "$last" "$1" "$2" "$3" "$4" 255 255 255; }
yellow_in() { count_colour "$last" "$1" "$2" "$3" "$4" 255 255 0; }
has_white() { [ "$(white_in "$1" "$3" $(($2 - $1)) 8)" -ge 3 ]; }
no_white() { [ "$(white_in "$1" "$3" $(($2 - $1)) 8)" -eq 0 ]; }
# see NAME WHAT CONDITION [SECONDS]: screenshots until the shell condition holds (5 s unless
# given).
see() {
    local name=$1 what=$2 condition=$3 limit=${4:-5} start=$SECONDS
    while :; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
        look "$name"
        if eval "$condition"; then return 0; fi
        [ $((SECONDS - start)) -lt "$limit" ] || fail "$what: not shown within $limit s ($condition on $name.png)"
        sleep 0.2
    done
}
# tap KEY [HOLD]: a press as a person makes it, held 0.1 s unless given (one xdotool call, so
# that starting it takes nothing from the hold).
tap() { xdotool keydown "$1" sleep "${2:-0.1}" keyup "$1"; }

# The view in tiles of 32 pixels, without the developer overlay (top left) and the repel
# picture of developer level 3 round the player (tiles 9..12 x 6..9).
cat > "$WORK/view.py" <<'EOF'
import subprocess
import sys


def load(path):
    return subprocess.run(['/usr/bin/convert', path, '-depth', '8', 'rgb:-'],
                          check=True, capture_output=True).stdout


def tile(img, c, r):
    return b''.join(img[((32 * r + y) * 640 + 32 * c) * 3:((32 * r + y) * 640 + 32 * c + 32) * 3]
                    for y in range(32))


def view():
    return [(c, r) for c in range(1, 19) for r in range(1, 14)
            if not (c < 7 and r < 4) and not (9 <= c <= 12 and 6 <= r <= 9)]


# slid A B DX DY: whether B shows the view of A moved by one tile (the player stepped by DX,
# DY): most tiles of B are those of A one tile further, and more of them than stayed in place.
a, b = load(sys.argv[2]), load(sys.argv[3])
if sys.argv[1] == 'slid':
    dx, dy = int(sys.argv[4]), int(sys.argv[5])
    tiles = view()
    moved = sum(1 for c, r in tiles if tile(b, c, r) == tile(a, c + dx, r + dy))
    stayed = sum(1 for c, r in tiles if tile(b, c, r) == tile(a, c, r))
    sys.exit(0 if moved >= 0.8 * len(tiles) and moved > stayed else 1)
if sys.argv[1] == 'same':
    tiles = view()
    stayed = sum(1 for c, r in tiles if tile(b, c, r) == tile(a, c, r))
    sys.exit(0 if stayed >= 0.8 * len(tiles) else 1)
if sys.argv[1] == 'text':  # text A B X Y W H: whether the white text in the box differs
    x, y, w, h = map(int, sys.argv[4:8])
    white = lambda img: {(i, j) for j in range(h) for i in range(w)
                         if img[((y + j) * 640 + x + i) * 3:((y + j) * 640 + x + i + 1) * 3] == b'\xff\xff\xff'}
    sys.exit(0 if white(a) != white(b) else 1)
# differ A B: whether the player's own tile (10, 7) differs.
sys.exit(0 if tile(a, 10, 7) != tile(b, 10, 7) else 1)
EOF
view() { python3 "$WORK/view.py" "$@"; }
steps=0 confirms=0 keys=0

# step DIRECTION [HOLD]: one step, checked by the view sliding. The press (0.1 s unless given)
# is shorter than a step at the walking speed.
step() {
    local before="$WORK/before_step.png" dx=0 dy=0
    case $1 in Up) dy=-1 ;; Down) dy=1 ;; Left) dx=-1 ;; Right) dx=1 ;; esac
    shot "$before"
    tap "$1" "${2:-0.1}"
    steps=$((steps + 1))
    see "step$steps" "step $steps ($1): the view slid one tile" "view slid '$before' \"\$last\" $dx $dy"
    # And no further.
    cp "$last" "$WORK/stepped.png"
    sleep 0.25
    look "step${steps}_rest"
    view same "$WORK/stepped.png" "$last" || fail "step $steps ($1) went on beyond one tile"
}
# confirm CONDITION WHAT [SECONDS]: Enter, then the condition.
confirm() {
    tap Return
    see "confirm$((++confirms))" "$2" "$1" "${3:-5}"
}

# Name entry: the prompt is shown, and the typed name is N characters long.
typed() {
    local n=$1 x=$((170 + 8 * $1))
    has_white 170 300 170 || return 1
    [ "$(yellow_in "$x" 180 $((80 - 8 * n)) 8)" -eq 0 ] || return 1
    [ "$n" -eq 0 ] || [ "$(yellow_in $((x - 8)) 180 8 8)" -ge 2 ]
}
# key KEY N: one key of the name entry, then the name is N characters long.
key() {
    tap "$1"
    see "typed$((++keys))" "the name entry after $1: $2 characters" "typed $2"
}

# The status page of battle slot 2, from the field: the menu, Status, the second member.
status_of_second() {
    tap m
    see "$1_menu" "the main menu on Status" "[ \"\$(white_in 310 125 48 8)\" -ge 40 ]"
    tap Return
    see "$1_who" "the member list, the first member chosen" "[ \"\$(white_in 400 120 80 8)\" -ge 20 ]"
    tap Down
    see "$1_who2" "the second member chosen" \
        "[ \"\$(white_in 400 140 80 8)\" -ge 20 ] && [ \"\$(white_in 400 120 80 8)\" -eq 0 ]"
    tap Return
    see "$1" "the status page" "[ \"\$(white_in 200 80 40 8)\" -ge 40 ]"
}
# The status page closed: Cancel back to the main menu, Cancel again closes it.
close_menu() {
    tap x
    see "$1_main" "back at the main menu" \
        "[ \"\$(white_in 200 80 40 8)\" -eq 0 ] && [ \"\$(white_in 310 125 48 8)\" -ge 40 ]"
    tap x
    see "$1_closed" "the menu closed" "[ \"\$(white_in 310 125 48 8)\" -eq 0 ]"
}
# "Name: " is six characters at x 200: the name starts at x 248. The name's last character is
# at N; none after it.
name_is_long() {
    local end=$((248 + 8 * $1))
    [ "$(white_in $((end - 8)) 80 8 8)" -ge 2 ] && [ "$(white_in "$end" 80 40 8)" -eq 0 ]
}

# Game 1, New Game, Normal; Confirm skips the story into play (the field has many colours).
see select "the selection screen, the first game chosen" '[ "$(count_colour "$last" 220 200 160 8 255 0 0)" -ge 20 ]' 10
tap Return
see title "the title: New Game, Load Game" '[ "$(white_in 270 347 64 8)" -ge 20 ]'
tap Return
see difficulty "the difficulty list on Normal" '[ "$(white_in 270 362 48 8)" -ge 20 ]'
tap Return
see story "the story scroll" '[ "$(white_in 130 0 400 480)" -ge 40 ]'
for _ in 1 2 3 4 5; do
    tap Return
    sleep 1
    look probe
    [ "$(/usr/bin/convert "$last" -format %k info:)" -gt 8 ] && break
done
[ "$(/usr/bin/convert "$last" -format %k info:)" -gt 8 ] || fail "play did not start"
# developer_level N: one F1 (a short press: the developer keys act on every poll that finds
# them down), checked by the level in the overlay of the top left: the white digit after
# "ZQ Mode: " changes; at level 0 the overlay is gone.
developer_level() {
    cp "$last" "$WORK/level_before.png"
    tap F1 0.04
    if [ "$1" -eq 0 ]; then
        see level0 "developer level 0" '[ "$(white_in 10 10 100 8)" -eq 0 ]'
    else
        see "level$1" "developer level $1" "view text '$WORK/level_before.png' \"\$last\" 82 10 8 8"
    fi
}
# Developer level 3; its overlay also shows the place, which the town's name changes when its
# square, three steps up from the start, is reached. Its walking is quick: short presses.
for level in 1 2 3; do developer_level $level; done
step Up 0.04
step Up 0.04
shot "$WORK/before_town.png"
tap Up 0.04
see town "the town" "view text '$WORK/before_town.png' \"\$last\" 10 50 200 8 && no_white 145 400 335"
# The view settles on the town.
see town_settled "the town's view at rest" "cp \"\$last\" '$WORK/town_prev.png'; sleep 0.3; look town_settled2; view same '$WORK/town_prev.png' \"\$last\""
# No battles in the town: back to the normal walking speed through level 4 to level 0 (the
# overlay goes).
developer_level 4
developer_level 0

# Mira stands in the lane north of the arrival: up three, right four, facing her.
step Up
step Up
step Up
for _ in 1 2 3 4; do step Right; done
confirm 'has_white 145 300 335 && has_white 145 300 350 && has_white 145 300 395' "Mira's offer"
# She joins after the joining tune's ten seconds.
confirm 'has_white 145 300 365 && no_white 145 400 350' "Mira joins" 20
confirm 'no_white 145 400 335 && no_white 145 400 365' "the talk ended"
note "ok: Mira joined"

# The status page of the second member: "Mira", four characters.
status_of_second mira_status
name_is_long 4 || fail "the second member's status page does not show a four-letter name"
close_menu mira_status

# Mira leads: '=' turns the walking sprite into hers.
shot "$WORK/hero_leads.png"
tap equal
see mira_leads "Mira's sprite leads" "view differ '$WORK/hero_leads.png' \"\$last\""

# To Scribe Ilsa by the east houses: up to the road, along it east, then north below her.
step Up
for _ in 1 2 3 4 5 6 7 8; do step Right; done
for _ in 1 2 3 4 5; do step Up; done
confirm 'has_white 145 300 335 && has_white 145 250 350 && no_white 145 400 365' "the scribe's speech"
confirm 'typed 4' "the name entry on Mira"
note "ok: the name entry opened on Mira"

# Four Backspaces, then "maxims", each key checked.
for n in 3 2 1 0; do key BackSpace "$n"; done
n=0
for letter in m a x i m s; do key "$letter" $((++n)); done
# Enter ends the entry and the talk; still held and let go, it starts no new talk.
tap Return
see entered "the name entry and the speech closed" \
    'no_white 170 300 170 && [ "$(yellow_in 170 180 80 8)" -eq 0 ] && no_white 145 400 335'
for i in 1 2 3 4 5; do
    sleep 0.3
    look after_enter$i
    no_white 145 400 335 || fail "a new talk opened after the Enter that ended the name entry"
done
note "ok: the new name entered with the default Enter"

status_of_second maxims_status
name_is_long 6 || fail "the status page does not show the new six-letter name"
close_menu maxims_status
note "ok: the status page shows the new name"

tap Escape
see exit_prompt "the exit question" '[ "$(count_colour "$last" 170 170 280 8 255 0 0)" -ge 60 ]'
tap y
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
note "rename: Mira renamed at the scribe with the default keys"
