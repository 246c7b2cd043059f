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

# A press of a cursor key seen to move the cursor (the box it moves in changed): the menu moves
# once per press and then waits 200 ms, so a press is never taken twice.
box_changed() {
    local x=$1 y=$2 w=$3 h=$4
    [ "$(/usr/bin/convert "$WORK/cursor-before.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)" != \
        "$(/usr/bin/convert "$SCREEN" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum)" ]
}
cursor_key() {
    local key=$1 what=$2
    shift 2
    shot "$WORK/cursor-before.png"
    press "$key" 0.1
    wait_for "$what" 5 box_changed "$@"
}

start_windowed_game

# Game 1, New Game, Normal, then Confirm through the story into the field.
enter_field
copy_shot "$STILL" "$WORK/field.png"

open_status "$WORK/status_before.png"
close_menu
copy_shot "$SCREEN" "$WORK/closed.png"
expect_no_colour "the menu closed" "$WORK/closed.png" 310 125 48 8 255 255 255

# Equipment: the hero, the weapon slot, the candidates (a spare Short Sword first, then the
# Steel Sword), the Steel Sword put on.
press_until m "main menu" 5 main_menu_shown
cp "$SCREEN" "$WORK/menu.png"
# "Equipment" and "Abilities" start at x 300, the other labels further right.
press_until Down "Equipment" 5 has_colour 5 300 125 10 8 255 255 255
cp "$SCREEN" "$WORK/menu2.png"
# "Equip Who" reaches past the end of "Caster".
press_until Return "Equip Who" 5 has_colour 5 452 105 24 8 255 0 255
cp "$SCREEN" "$WORK/equip_who.png"
press_until Return "the slot list" 5 has_colour 20 496 120 48 8 255 255 255
cp "$SCREEN" "$WORK/slots.png"
press_until Return "a candidate that fits" 5 has_colour 40 204 120 96 8 255 255 255
cp "$SCREEN" "$WORK/candidate.png"
expect_colour "Equip What" "$WORK/candidate.png" 30 204 105 80 8 255 255 0
cursor_key Down "the next candidate" 204 120 120 8
cp "$SCREEN" "$WORK/candidate2.png"
expect_changed "the next candidate" "$WORK/candidate.png" "$WORK/candidate2.png" 204 120 120 8
expect_colour "the next candidate fits" "$WORK/candidate2.png" 40 204 120 96 8 255 255 255
press_until Return "the menu closed after equipping" 5 lacks_colour 204 105 80 8 255 255 0
cp "$SCREEN" "$WORK/equipped.png"
expect_no_colour "the menu closed after equipping" "$WORK/equipped.png" 204 105 80 8 255 255 0

# The status page now shows another attack power and weapon; the name line stays.
open_status "$WORK/status_after.png"
expect_same "the name line" "$WORK/status_before.png" "$WORK/status_after.png" 200 80 160 8
expect_changed "the attack power line" "$WORK/status_before.png" "$WORK/status_after.png" 200 230 160 8
expect_changed "the weapon line" "$WORK/status_before.png" "$WORK/status_after.png" 200 275 200 8
close_menu

# Hurt on the way: right into the Old Shrine (its door is four cells east of the start), then
# one step up onto the mire inside its entrance. The members' windows of the menu frame show the
# hero's HP (at x 110, y 20) changed.
see_steps Right 3 "toward the Old Shrine"
step_into Right "into the Old Shrine" elsewhere
see_step Up "onto the mire"
press_until m "main menu in the shrine" 5 main_menu_shown
cp "$SCREEN" "$WORK/menu_hurt.png"
expect_changed "the hero's HP after the mire" "$WORK/status_before.png" "$WORK/menu_hurt.png" 110 20 80 8

# Items: the list opens on the first item held (the Short Swords); Down moves to the Potion,
# which is used on the hero.
# The labels: Status, Equipment, Abilities, then Items; each Down is seen to change the label.
to_items() {
    local k
    for k in 1 2 3; do cursor_key Down "the next label of the main menu" 300 125 64 8; done
}
to_items
# "Items" alone leaves x 300..314 of the label window empty. The item list's rows start at x 243,
# left of the label window.
item_list_shown() { has_colour 20 243 126 48 8 255 255 255; }
wait_colour "$WORK/menu_items.png" 5 "Items" 30 315 125 40 8 255 255 255
expect_no_colour "the label is Items" "$WORK/menu_items.png" 300 125 15 8 255 255 255
press_until Return "the item list" 5 item_list_shown
cp "$SCREEN" "$WORK/items1.png"
cursor_key Down "the cursor moved to the next item held" 243 126 160 8
cp "$SCREEN" "$WORK/potion.png"
press_until Return "the member list for the Potion" 5 has_colour 20 400 120 80 8 255 255 255
cp "$SCREEN" "$WORK/target.png"
# The result page waits for a button, which closes the menu.
press_until Return "the Potion's result" 5 has_colour 40 145 335 200 8 255 255 255
cp "$SCREEN" "$WORK/result.png"
press_until Return "the result closed with the menu" 5 lacks_colour 145 335 200 8 255 255 255
cp "$SCREEN" "$WORK/after_use.png"
expect_no_colour "the menu closed after the result" "$WORK/after_use.png" 400 120 80 8 255 255 255

# The Potion has healed the hero.
press_until m "main menu after the Potion" 5 main_menu_shown
cp "$SCREEN" "$WORK/menu_healed.png"
expect_changed "the hero's HP after the Potion" "$WORK/menu_hurt.png" "$WORK/menu_healed.png" 110 20 80 8
close_menu

# The Potion is gone: Down from the first item now shows another item.
press_until m "main menu again" 5 main_menu_shown
cp "$SCREEN" "$WORK/menu3.png"
to_items
cp "$SCREEN" "$WORK/menu_items2.png"
expect_no_colour "the label is Items again" "$WORK/menu_items2.png" 300 125 15 8 255 255 255
press_until Return "the item list again" 5 item_list_shown
cp "$SCREEN" "$WORK/items2.png"
expect_same "the list opens on the same first item" "$WORK/items1.png" "$WORK/items2.png" 243 126 160 8
cursor_key Down "the cursor moved to the next item" 243 126 160 8
cp "$SCREEN" "$WORK/after_potion.png"
expect_changed "the Potion is no longer in the list" "$WORK/potion.png" "$WORK/after_potion.png" 243 126 160 8

quit_game
[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
note "menu: status, equipment put on and shown, a hurt hero healed by a Potion, which is gone"
