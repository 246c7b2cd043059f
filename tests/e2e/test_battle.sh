#!/usr/bin/env bash
# A random battle in a real window on the sample game, by key presses with developer mode off:
# the hero walks the grass by the start until a battle starts, wins it by attacking, sees the
# victory result and the field again, and the status page then shows more experience.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert

# The screenshots of a failed run (of every run with LNF_KEEP_SHOTS=1) are kept in
# <build>/e2e-battle for a look.
keep_shots_on_failure battle

white() { count_colour "$1" "$2" "$3" "$4" 8 255 255 255; }

start_windowed_game

# Game 1, New Game, the first difficulty, then Confirm through the story into the field.
enter_field
open_status "$WORK/status_before.png"
close_menu

# Walk back and forth on the grass east of the start until the opening line of a battle shows
# in the message window.
walk_to_battle
cp "$SCREEN" "$WORK/opening.png"
press_seen Return "the battle going on after its opening line"

# Attack whenever the hero's command window (the hero's name in cyan) is up, until the
# victory result shows its three lines: slain, experience and gold.
won=0
for i in $(seq 1 240); do
    shot "$WORK/battle.png"
    if [ "$(white "$WORK/battle.png" 145 335 200)" -ge 30 ] &&
        [ "$(white "$WORK/battle.png" 145 345 200)" -ge 30 ] &&
        [ "$(white "$WORK/battle.png" 145 355 200)" -ge 30 ] &&
        [ "$(count_colour "$WORK/battle.png" 25 335 60 8 0 255 255)" -eq 0 ]; then
        won=1
        break
    fi
    if [ "$(count_colour "$WORK/battle.png" 25 335 60 8 0 255 255)" -ge 10 ]; then
        press Return 0.3
    else
        sleep 0.25
    fi
done
[ "$won" = 1 ] || fail "no victory result within the battle"
cp "$WORK/battle.png" "$WORK/victory.png"

# The field returns: the party window of the battle is gone.
back=0
for i in $(seq 1 60); do
    shot "$WORK/field.png"
    if [ "$(white "$WORK/field.png" 110 10 40)" -eq 0 ] &&
        [ "$(white "$WORK/field.png" 145 335 200)" -eq 0 ]; then
        back=1
        break
    fi
    sleep 0.25
done
[ "$back" = 1 ] || fail "the field did not come back after the victory"

# The status page shows the experience won: its Exp line changed.
open_status "$WORK/status_after.png"
a=$(/usr/bin/convert "$WORK/status_before.png" -crop 160x8+200+395 +repage -depth 8 rgb:- | md5sum)
b=$(/usr/bin/convert "$WORK/status_after.png" -crop 160x8+200+395 +repage -depth 8 rgb:- | md5sum)
[ "$a" != "$b" ] || fail "the Exp line of the status page did not change"
close_menu
[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
# The game ends through its exit question, with exit code 0.
quit_game
note "PASS: battle won by attacking, experience on the status page"
