#!/usr/bin/env bash
# Sailing in the second game, which has the ship: from the start into Saltmere, to Old Gus,
# whose talk gives the skiff, out again, down to the beach beside it, aboard, and out to sea.
# Driven by key presses under Xvfb; each leg is checked on the screen, and where it ends by a
# developer save ("-") read back: map, position, ship owned, party aboard.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/developer_start.sh"
require xdotool timeout python3

SAVE=$WORK/game/LNFData/LNFT2.sav

# The field menu opens on M and closes on X: proof that the game reads keys again (after a
# hold, say). Waits up to $1 seconds for it to open.
menu_round_trip() {
    local limit=$1 i n=0
    press m 0.3
    wait_colour "$WORK/menu.png" "$limit" "the field menu" 40 310 125 48 8 255 255 255
    press x 0.3
    for i in $(seq 20); do
        shot "$WORK/menu_closed.png"
        n=$(count_colour "$WORK/menu_closed.png" 310 125 48 8 255 255 255)
        [ "$n" -lt 40 ] && return 0
        sleep 0.25
    done
    fail "the field menu did not close"
}

# A developer save, read back once written: "LandID SpriteX SpriteY InShip ShipOwn".
saved_place() {
    local before i
    before=$(stat -c %Y.%s "$SAVE" 2>/dev/null || echo none)
    dev_tap minus
    for i in $(seq 60); do
        [ "$(stat -c %Y.%s "$SAVE" 2>/dev/null || echo none)" != "$before" ] && break
        sleep 0.25
    done
    [ -s "$SAVE" ] || fail "the developer save wrote no file"
    sleep 0.5  # the file is written in one go; let it be closed
    python3 - "$SAVE" <<'EOF'
import sys
b = open(sys.argv[1], 'rb').read()
w = 8109784
s16 = lambda o: int.from_bytes(b[w + o:w + o + 2], 'little', signed=True)
print(s16(6), s16(38), s16(40), s16(4), s16(22))
EOF
}

# expect_place WHAT "LandID SpriteX SpriteY InShip ShipOwn"; then waits for the save's jingle
# to end (the menu opens again).
expect_place() {
    local what=$1 want=$2 got
    rm -f "$SAVE"
    got=$(saved_place)
    [ "$got" = "$want" ] || fail "$what: the save says \"$got\", expected \"$want\""
    note "ok: $what ($got)"
    menu_round_trip 12
}

# n steps in a direction, one tap each.
walk() { local i; [ "$2" -gt 0 ] && for i in $(seq "$2"); do one_step "$1"; done; return 0; }

# arrive WHAT LAND X Y: checks by a developer save that the walk so far ended on the stored
# position (X, Y) of map LAND; a step refused by someone who wandered into the way is made up,
# and checked again (the other axis first on every second try).
arrive() {
    local what=$1 land=$2 x=$3 y=$4 try got l sx sy dx dy
    for try in 1 2 3 4; do
        got=$(rm -f "$SAVE"; saved_place)
        read -r l sx sy _ _ <<<"$got"
        [ "$l" = "$land" ] || fail "$what: on map $l, expected $land"
        menu_round_trip 12
        dx=$((x - sx)) dy=$((y - sy))
        if [ "$dx" -eq 0 ] && [ "$dy" -eq 0 ]; then
            PLACE=$got
            note "ok: $what ($got)"
            return 0
        fi
        if [ $((try % 2)) -eq 0 ]; then
            [ "$dy" -gt 0 ] && walk Down "$dy" || walk Up $((-dy))
            [ "$dx" -gt 0 ] && walk Right "$dx" || walk Left $((-dx))
        else
            [ "$dx" -gt 0 ] && walk Right "$dx" || walk Left $((-dx))
            [ "$dy" -gt 0 ] && walk Down "$dy" || walk Up $((-dy))
        fi
    done
    fail "$what: still at ($sx, $sy) of map $l, expected ($x, $y)"
}

keep_shots_on_failure sailing
start_xvfb
start_developer_game

# The second game: its line in red.
hold Down 0.6
wait_colour "$WORK/select2.png" 5 "the second game chosen" 20 220 213 120 10 255 0 0
to_title
start_play
developer_level_3
menu_round_trip 5

# Nineteen steps east along the sand below the town, one up into Saltmere; down the west lane
# and east along the road to the cell above Old Gus, who faces up.
walk Right 19
walk Up 1
sleep 1
walk Down 7
walk Right 3
arrive "in Saltmere above Old Gus" 2 35 51
one_step Down  # a person: the step is refused, the player faces him
hold Return 0.8
wait_colour "$WORK/gus.png" 5 "Old Gus's talk" 40 145 335 200 8 255 255 255
hold Return 0.8

# Back to the gate; out, and down to the beach beside the skiff.
walk Left 3
walk Up 7
arrive "back at the gate" 2 32 44
walk Left 2
sleep 1
walk Down 3
walk Right 5
arrive "on the Amber Coast beside the skiff" 1 275 214
[ "${PLACE##* }" = 1 ] || fail "Old Gus's talk did not give the skiff ($PLACE)"
note "ok: Old Gus gave the skiff"

# Aboard, and two tiles out to sea.
walk Right 3
expect_place "sailing" "1 278 214 1 1"
press Escape 0.5
press y 0.5
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "Esc and Y: exit code $GAME_RC"
note "sailing: the skiff given, boarded and sailed"
