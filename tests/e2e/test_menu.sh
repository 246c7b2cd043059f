#!/usr/bin/env bash
# The field menu in a real window on the sample game, by key presses: the main menu opens on
# Status; the status page of the hero; the equipment branch puts on the Steel Sword the new game
# gave, after which the status page shows another weapon and attack power; the hero is hurt by
# the mire of the Old Shrine, the Potion heals him, and the item list no longer offers it.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert

# The screenshots of a failed run (of every run with LNF_KEEP_SHOTS=1) are kept in
# <build>/e2e-menu for a look.
keep_shots_on_failure menu

# A short press for a cursor move: the menu moves once per press and then waits 200 ms, so a
# key held past that wait would move it twice.
tap() {
    xdotool keydown "$1"
    sleep 0.06
    xdotool keyup "$1"
    sleep "${2:-0.45}"
}

# Fails when the two screenshots show the same pixels in the box.
expect_changed() {
    local what=$1 a=$2 b=$3 x=$4 y=$5 w=$6 h=$7
    local ca cb
    ca=$(/usr/bin/convert "$a" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)
    cb=$(/usr/bin/convert "$b" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)
    [ "$ca" != "$cb" ] || fail "$what: unchanged in ${w}x${h}+${x}+${y}"
}
expect_same() {
    local what=$1 a=$2 b=$3 x=$4 y=$5 w=$6 h=$7
    local ca cb
    ca=$(/usr/bin/convert "$a" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)
    cb=$(/usr/bin/convert "$b" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)
    [ "$ca" = "$cb" ] || fail "$what: changed in ${w}x${h}+${x}+${y}"
}

start_windowed_game
sleep 1.5

# Game 1, New Game, Normal, then Confirm through the story into the field.
enter_field
shot "$WORK/field.png"

open_status "$WORK/status_before.png"
press x 0.6
press x 0.6
shot "$WORK/closed.png"
expect_no_colour "the menu closed" "$WORK/closed.png" 310 125 48 8 255 255 255

# Equipment: the hero, the weapon slot, the candidates (a spare Short Sword first, then the
# Steel Sword), the Steel Sword put on.
press m
wait_colour "$WORK/menu.png" 5 "main menu" 40 310 125 48 8 255 255 255
tap Down
# "Equipment" and "Abilities" start at x 300, the other labels further right.
wait_colour "$WORK/menu2.png" 5 "Equipment" 5 300 125 10 8 255 255 255
press Return 0.8
# "Equip Who" reaches past the end of "Caster".
wait_colour "$WORK/equip_who.png" 5 "Equip Who" 5 452 105 24 8 255 0 255
press Return 0.8
wait_colour "$WORK/slots.png" 5 "the slot list" 20 496 120 48 8 255 255 255
press Return 0.8
wait_colour "$WORK/candidate.png" 5 "a candidate that fits" 40 204 120 96 8 255 255 255
expect_colour "Equip What" "$WORK/candidate.png" 30 204 105 80 8 255 255 0
tap Down 0.5
shot "$WORK/candidate2.png"
expect_changed "the next candidate" "$WORK/candidate.png" "$WORK/candidate2.png" 204 120 120 8
expect_colour "the next candidate fits" "$WORK/candidate2.png" 40 204 120 96 8 255 255 255
press Return 1
shot "$WORK/equipped.png"
expect_no_colour "the menu closed after equipping" "$WORK/equipped.png" 204 105 80 8 255 255 0

# The status page now shows another attack power and weapon; the name line stays.
open_status "$WORK/status_after.png"
expect_same "the name line" "$WORK/status_before.png" "$WORK/status_after.png" 200 80 160 8
expect_changed "the attack power line" "$WORK/status_before.png" "$WORK/status_after.png" 200 230 160 8
expect_changed "the weapon line" "$WORK/status_before.png" "$WORK/status_after.png" 200 275 200 8
press x 0.6
press x 0.6

# Hurt on the way: right into the Old Shrine (its door is four cells east of the start), then
# one step up onto the mire inside its entrance. The members' windows of the menu frame show the
# hero's HP (at x 110, y 20) changed.
xdotool keydown Right
sleep 2.5
xdotool keyup Right
sleep 0.6
press Up 0.8
press m
wait_colour "$WORK/menu_hurt.png" 5 "main menu in the shrine" 40 310 125 48 8 255 255 255
expect_changed "the hero's HP after the mire" "$WORK/status_before.png" "$WORK/menu_hurt.png" 110 20 80 8

# Items: the list opens on the first item held (the Short Swords); Down moves to the Potion,
# which is used on the hero.
tap Down
tap Down
tap Down
# "Items" alone leaves x 300..314 of the label window empty.
wait_colour "$WORK/menu_items.png" 5 "Items" 30 315 125 40 8 255 255 255
expect_no_colour "the label is Items" "$WORK/menu_items.png" 300 125 15 8 255 255 255
press Return 0.8
wait_colour "$WORK/items1.png" 5 "the item list" 40 243 126 120 8 255 255 255
tap Down 0.5
shot "$WORK/potion.png"
expect_changed "the cursor moved to the next item held" "$WORK/items1.png" "$WORK/potion.png" 243 126 160 8
press Return 0.8
wait_colour "$WORK/target.png" 5 "the member list for the Potion" 20 400 120 80 8 255 255 255
press Return 1
# The result page waits for a button, which closes the menu.
wait_colour "$WORK/result.png" 5 "the Potion's result" 40 145 335 200 8 255 255 255
press Return 1
shot "$WORK/after_use.png"
expect_no_colour "the menu closed after the result" "$WORK/after_use.png" 400 120 80 8 255 255 255

# The Potion has healed the hero.
press m
wait_colour "$WORK/menu_healed.png" 5 "main menu after the Potion" 40 310 125 48 8 255 255 255
expect_changed "the hero's HP after the Potion" "$WORK/menu_hurt.png" "$WORK/menu_healed.png" 110 20 80 8
press x 0.6

# The Potion is gone: Down from the first item now shows another item.
press m
wait_colour "$WORK/menu3.png" 5 "main menu again" 40 310 125 48 8 255 255 255
tap Down
tap Down
tap Down
shot "$WORK/menu_items2.png"
expect_no_colour "the label is Items again" "$WORK/menu_items2.png" 300 125 15 8 255 255 255
press Return 0.8
wait_colour "$WORK/items2.png" 5 "the item list again" 40 243 126 120 8 255 255 255
expect_same "the list opens on the same first item" "$WORK/items1.png" "$WORK/items2.png" 243 126 160 8
tap Down 0.5
shot "$WORK/after_potion.png"
expect_changed "the Potion is no longer in the list" "$WORK/potion.png" "$WORK/after_potion.png" 243 126 160 8

press Escape 0.5
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
note "menu: status, equipment put on and shown, a hurt hero healed by a Potion, which is gone"
