#!/usr/bin/env bash
# Screens that wait for the player cost little CPU: 10 seconds each on the game-selection
# screen, on the title screen, in the field, in the field menu (nothing held, then Left held)
# and in a battle waiting for the hero's command (nothing held, Left held, Cancel held),
# measured from /proc/<pid>/stat (the game's own CPU time). Each screen is checked on a
# screenshot before and after its measurement. The bounds are loose, to catch a screen that
# spins rather than to time the game on a busy machine: 3% of one core on the screens that were
# always idle, 10% on the others. Also reports the time from the start of the process to the
# first frame on screen (bench/bench_startup measures it precisely).
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3

keep_shots_on_failure idle_cpu

LIMIT_PERCENT=3
WAITING_LIMIT_PERCENT=10
HZ=$(getconf CLK_TCK)
MEASURE_SECONDS=${LNF_IDLE_SECONDS:-10}

# CPU use of the game in percent of one core over $1 seconds.
idle_percent() {
    local seconds=$1 before after
    before=$(cpu_ticks "$GAME_PID")
    sleep "$seconds"
    after=$(cpu_ticks "$GAME_PID")
    awk -v t=$((after - before)) -v hz="$HZ" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# The same with key $1 held down for the whole measurement.
held_percent() {
    local key=$1 seconds=$2 percent
    xdotool keydown "$key"
    sleep 0.3
    percent=$(idle_percent "$seconds")
    xdotool keyup "$key"
    sleep 0.5
    echo "$percent"
}

# The CPU use over the measurement, into the variable named $1, while the screen stays as the
# check $2 sees it (checked after): $3 says where, $4 is the key held (none when not given).
measure() {
    local name=$1 check=$2 what=$3 key=${4:-} percent
    if [ -n "$key" ]; then
        percent=$(held_percent "$key" "$MEASURE_SECONDS")
    else
        percent=$(idle_percent "$MEASURE_SECONDS")
    fi
    shot "$WORK/$name.png"
    "$check" "$WORK/$name.png" || fail "$what: the screen changed during the measurement"
    note "$what: $percent% of one core"
    printf -v "$name" '%s' "$percent"
}

white() { count_colour "$1" "$2" "$3" "$4" 8 255 255 255; }
# The main menu of the field is open on its first entry.
menu_open() { [ "$(white "$1" 310 125 48)" -ge 40 ]; }
# A battle shows its party window at the top (the HP line) and the hero's command window (his
# name in cyan).
command_waits() {
    [ "$(white "$1" 110 20 40)" -ge 10 ] &&
        [ "$(count_colour "$1" 25 335 60 8 0 255 255)" -ge 10 ]
}

start_xvfb
make_game_dir
set_audio_off 1
set_windowed_mode 1
start_game

# The first frame: the window exists and shows the red title of the first game.
first=""
for i in $(seq 300); do
    GAME_WINDOW=$(xdotool search --name '^LNFPlay$' 2>/dev/null | head -n1 || true)
    if [ -n "$GAME_WINDOW" ] && shot "$WORK/first.png" 2>/dev/null &&
        [ "$(count_colour "$WORK/first.png" 220 200 104 8 255 0 0)" -ge 60 ]; then
        first=$(( ($(date +%s%N) - GAME_START_NS) / 1000000 ))
        break
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during start-up"
    sleep 0.02
done
[ -n "$first" ] || fail "no first frame within the time allowed"
note "first frame shown after $first ms"

# The selection screen at rest (two screenshots alike), then the title.
wait_selection
wait_still
selection=$(idle_percent "$MEASURE_SECONDS")
note "idle on the game-selection screen: $selection% of one core"

press_until Return "the title" 10 title_on_new_game
title=$(idle_percent "$MEASURE_SECONDS")
note "idle on the title screen: $title% of one core"

# New Game, the difficulty, the story, into the field at rest.
start_play
copy_shot "$STILL" "$WORK/field.png"
field=$(idle_percent "$MEASURE_SECONDS")
note "idle in the field: $field% of one core"

press_until m "the field menu open" 5 main_menu_shown
measure menu menu_open "idle in the field menu"
measure menu_left menu_open "in the field menu with Left held" Left
press_until x "the field menu closed" 5 lacks_colour 310 125 48 8 255 255 255

# Walk back and forth on the grass east of the start until the opening line of a battle shows
# in the message window, then on to the hero's command window.
walk_to_battle
command_shown() { command_waits "$SCREEN"; }
press_until Return "the hero's command window" 20 command_shown
copy_shot "$SCREEN" "$WORK/command.png"

measure battle command_waits "idle in a battle waiting for a command"
measure battle_left command_waits "in that battle with Left held" Left
measure battle_cancel command_waits "in that battle with Cancel held" x

[ "${LNF_KEEP_SHOTS:-0}" = 1 ] && keep_shots
quit_game
awk -v a="$selection" -v b="$title" -v c="$field" -v l=$LIMIT_PERCENT \
    'BEGIN { exit !(a < l && b < l && c < l) }' ||
    fail "idle CPU above $LIMIT_PERCENT%: selection $selection%, title $title%, field $field%"
awk -v a="$menu" -v b="$menu_left" -v c="$battle" -v d="$battle_left" -v e="$battle_cancel" \
    -v l=$WAITING_LIMIT_PERCENT 'BEGIN { exit !(a < l && b < l && c < l && d < l && e < l) }' ||
    fail "CPU above $WAITING_LIMIT_PERCENT% while waiting for the player: menu $menu%," \
        "menu with Left $menu_left%, battle $battle%, battle with Left $battle_left%," \
        "battle with Cancel $battle_cancel%"
