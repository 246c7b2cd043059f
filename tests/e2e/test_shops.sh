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
# Texts are read off the screenshots in the library's 8 x 8 font (tiles.py). Each step is
# checked on the map view, tile by tile (32 x 32 pixels): a step moves the whole view by one
# tile, a refused one (someone in the way) leaves it and is tried again after a moment.
# The walk keeps to cells without encounters; the player's tiles (columns 9 to 12, rows 6 to
# 9) and the top left corner are left out of the comparisons.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

windowed_game_dir developer  # developer mode, for its save key (level 0: nothing else changes)

# expect_text WHAT X Y TEXT: the text is on the last screenshot at (x, y), in white.
expect_text() {
    local got
    got=$(text_at "$2" "$3" "${#4}")
    [ "$got" = "$4" ] || {
        cp "$SCREEN" "$WORK/not-shown-text.png"
        fail "$1: \"$got\" at ($2, $3) where \"$4\" was expected (not-shown-text.png)"
    }
    note "ok: $1: \"$4\""
}
# confirm_text WHAT X Y TEXT: Confirm, and the text seen.
confirm_text() {
    press_until Return "$1: \"$4\" at ($2, $3)" 5 shows_text "$2" "$3" "$4"
    note "ok: $1: \"$4\""
}
no_message() { [ "$(text_at 145 335 10)" = "" ]; }
# gold: the amount in the gold window.
gold() {
    local g
    g=$(text_at 8 412 12)
    case $g in "Gold: "*) echo "${g#Gold: }" ;; *) echo "?" ;; esac
}

save="$WORK/game/LNFData/LNFT1.sav"
# status: the hero's HP and MP in the field menu's status window, into HP_SHOWN and MP_SHOWN
# (Menu opens it, Cancel closes it again).
hp_shown() { case $(text_at 110 20 10) in "HP: "[0-9]*) ;; *) return 1 ;; esac; }
status() {
    local hp mp
    press_until m "the field menu with the status window" 5 hp_shown
    cp "$SCREEN" "$WORK/status.png"
    hp=$(text_at 110 20 10)
    mp=$(text_at 110 30 10)
    press_until x "the field menu closed" 5 lacks_colour 310 125 48 8 255 255 255
    case $mp in "MP: "[0-9]*) ;; *) fail "no MP in the status window: \"$mp\" (status.png)" ;; esac
    HP_SHOWN=${hp#HP: }
    MP_SHOWN=${mp#MP: }
}

start_game
wait_window 20

# Game 1, New Game, the difficulty, the story: play on the world map, two steps below the town.
to_title
start_play
wait_for "play two tiles below the town" 10 at_start

# Up into Brightwater.
to_town

# Up to the south road, along it to the house by the road and up through its door.
see_steps Up 4 "up to the south road"
see_steps Right 9 "along the road"
step_into Up "through the door into the market" elsewhere

# In the market: up to the counters, to the weaponsmith's (the second from the left) and face
# it (the counter refuses the step).
see_steps Up 2 "up to the counters"
see_steps Left 2 "to the weaponsmith's counter"
see_no_step Up "the counter stops the step"
confirm_text "the weaponsmith greets" 145 335 "Welcome to my shop, what do you want?"
expect_text "the gold of a new game" 8 412 "Gold: 200"
expect_text "Buy and Sell" 535 337 "Buy"

confirm_text "the buy list" 145 335 "What do you want to buy?"
press_seen Down "the cursor on the next item"
press_until Down "the bronze sword highlighted" 5 shows_text 145 55 "Bronze Sword"
expect_text "the bronze sword highlighted" 145 55 "Bronze Sword"
expect_text "its price" 400 55 "Gold: 120"
confirm_text "the sword bought" 145 335 "Thank you for buying that."
[ "$(gold)" = 80 ] || fail "the gold after buying the sword shows \"$(gold)\", not 80"
note "ok: the gold fell from 200 to 80"
press_until Return "the shop closed" 5 no_message

# Four cells right, before the inn's counter; the hero's HP and MP, then a save.
see_steps Right 4 "to the inn's counter"
status
hp=$HP_SHOWN mp=$MP_SHOWN
[ "$hp" -gt 1 ] && [ "$mp" -gt 0 ] || fail "the new hero has HP $hp and MP $mp"
note "ok: the hero has HP $hp and MP $mp"
developer_save "$save"
sleep 7  # the save jingle; the exit question is waited for all the same
quit_game

# Hurt: the hero's HP 1 and MP 0, in its party record (HP at 384, MP at 400) and in battle
# slot 1 (HP at 8,082,952, MP at 8,082,960); then Load Game.
set_int32 "$save" 384 1
set_int32 "$save" 400 0
set_int32 "$save" 8082952 1
set_int32 "$save" 8082960 0
start_game
wait_window 20
load_game
status
hurt=$HP_SHOWN hurt_mp=$MP_SHOWN
[ "$hurt" = 1 ] && [ "$hurt_mp" = 0 ] || fail "after Load Game the hero shows HP $hurt and MP $hurt_mp, not 1 and 0"
note "ok: loaded hurt: HP 1, MP 0"

# The night at the inn.
see_no_step Up "the inn's counter stops the step"
confirm_text "the inn greets" 145 335 "Welcome to the Wayfarer's Inn?"
expect_text "the inn's price" 145 350 "One night's stay is 10 gold pieces."
expect_text "Yes and No" 535 337 "Yes"
confirm_text "the night" 145 335 "Have a good night!"
wait_text "the morning" 145 335 "Farewell." 10
expect_text "the farewell" 145 350 "Do come again."
[ "$(gold)" = 70 ] || fail "the gold after the night shows \"$(gold)\", not 70"
note "ok: the night cost 10 gold"
press_until Return "the inn closed" 5 no_message
status
healed=$HP_SHOWN healed_mp=$MP_SHOWN
[ "$healed" = "$hp" ] && [ "$healed_mp" = "$mp" ] ||
    fail "after the night the hero shows HP $healed and MP $healed_mp, not $hp and $mp"
note "ok: the night restored HP $hp and MP $mp"

quit_game
note "shops: a sword bought for 120 gold, a night at the inn for 10 that healed the hero"
