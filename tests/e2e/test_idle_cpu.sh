#!/usr/bin/env bash
# Standing idle costs little CPU: 10 seconds each on the game-selection screen, on the title
# screen and in the field, measured from /proc/<pid>/stat (the game's own CPU time), each under
# 3% of one core. Also reports the time from the start of the process to the first frame on
# screen (bench/bench_startup measures it precisely).
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert

LIMIT_PERCENT=3
HZ=$(getconf CLK_TCK)

# CPU use of the game in percent of one core over $1 seconds.
idle_percent() {
    local seconds=$1 before after
    before=$(cpu_ticks "$GAME_PID")
    sleep "$seconds"
    after=$(cpu_ticks "$GAME_PID")
    awk -v t=$((after - before)) -v hz="$HZ" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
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

sleep 1
selection=$(idle_percent 10)
note "idle on the game-selection screen: $selection% of one core"

press Return 1
title=$(idle_percent 10)
note "idle on the title screen: $title% of one core"

press Return
press Return 1
press Return 2
shot "$WORK/field.png"
field=$(idle_percent 10)
note "idle in the field: $field% of one core"

press Escape 0.3
press y 0.2
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC"
awk -v a="$selection" -v b="$title" -v c="$field" -v l=$LIMIT_PERCENT \
    'BEGIN { exit !(a < l && b < l && c < l) }' ||
    fail "idle CPU above $LIMIT_PERCENT%: selection $selection%, title $title%, field $field%"
