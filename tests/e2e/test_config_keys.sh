#!/usr/bin/env bash
# The settings tool in a real window: start-up failures, the close button and the joystick
# capture without a joystick end it with exit code 1 and no change; choice 3 with eight new
# keys pressed in its window prints the prompts on its standard output and writes the key
# settings file; then the game, started afterwards, is driven through its screens and walked
# with the new keys alone.
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert python3
TOOL_BIN=$BINARY_DIR/LNFConfig
[ -x "$TOOL_BIN" ] || fail "$TOOL_BIN is not built"

windowed_game_dir developer  # developer level 3 keeps random battles away from the walk

TOOL_PID=""
stop_tool() {
    [ -n "$TOOL_PID" ] && kill "$TOOL_PID" 2>/dev/null || true
}
trap 'stop_tool; cleanup' EXIT

# Waits up to $2 seconds until the tool's output holds the text $1 (a fixed string).
wait_output() {
    local text=$1 limit=$2 i
    for i in $(seq $((limit * 20))); do
        grep -qF -- "$text" "$WORK/tool.out" && return 0
        kill -0 "$TOOL_PID" 2>/dev/null || fail "the tool ended early: $(cat "$WORK/tool.err")"
        sleep 0.05
    done
    fail "the tool did not print \"$text\" within $limit s; it printed: $(cat "$WORK/tool.out")"
}

# Start-up failures end the tool with a message and exit code 1, before anything is asked.
cp "$WORK/game/LNFData/LNFCfg.dat" "$WORK/keys.before"
cp "$WORK/game/LNFData/Joystick.dat" "$WORK/joy.before"
set +e
(cd "$WORK/game" && exec env -u DISPLAY "$TOOL_BIN") >"$WORK/fail.out" 2>"$WORK/fail.err"
rc_nodisplay=$?
(cd "$WORK" && exec "$TOOL_BIN") >"$WORK/fail2.out" 2>"$WORK/fail2.err"
rc_nofolder=$?
set -e
[ "$rc_nodisplay" -eq 1 ] && grep -q "no display" "$WORK/fail.err" && [ ! -s "$WORK/fail.out" ] ||
    fail "without a display: exit code $rc_nodisplay, $(cat "$WORK/fail.err")"
[ "$rc_nofolder" -eq 1 ] && grep -q "LNFData" "$WORK/fail2.err" && [ ! -s "$WORK/fail2.out" ] ||
    fail "outside the game's folder: exit code $rc_nofolder, $(cat "$WORK/fail2.err")"
cmp -s "$WORK/keys.before" "$WORK/game/LNFData/LNFCfg.dat" || fail "a failed start changed the key file"
note "ok: no display, and no LNFData folder, end the tool with exit code 1"

# start_tool: LNFConfig in the game's folder; its window in tool_window.
start_tool() {
    (cd "$WORK/game" && exec "$TOOL_BIN") >"$WORK/tool.out" 2>"$WORK/tool.err" &
    TOOL_PID=$!
    tool_window=""
    for _ in $(seq 100); do
        tool_window=$(xdotool search --name '^LNFConfig$' 2>/dev/null | head -n1 || true)
        [ -n "$tool_window" ] && return 0
        kill -0 "$TOOL_PID" 2>/dev/null ||
            fail "the tool ended before its window appeared: $(cat "$WORK/tool.err")"
        sleep 0.1
    done
    fail "no LNFConfig window within 10 s"
}
# focus_window ID: gives the window the keyboard focus, once it is mapped (a window found by
# its name may not be viewable yet, and the focus request then fails).
focus_window() {
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "window $1 could not be given the focus"
}
# wait_tool: waits up to 5 s for the tool to end; its exit code in tool_rc.
wait_tool() {
    for _ in $(seq 50); do kill -0 "$TOOL_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$TOOL_PID" 2>/dev/null && fail "the tool did not end"
    set +e
    wait "$TOOL_PID"
    tool_rc=$?
    set -e
    TOOL_PID=""
}

# The window's close button ends the tool at the menu, with exit code 1 and no change.
start_tool
wait_output "Please choose a number." 10
python3 "$SOURCE_DIR/tests/e2e/close_window.py" "$tool_window"
wait_tool
[ "$tool_rc" -eq 1 ] && grep -q "window was closed" "$WORK/tool.err" ||
    fail "closing the window: exit code $tool_rc, $(cat "$WORK/tool.err")"
cmp -s "$WORK/keys.before" "$WORK/game/LNFData/LNFCfg.dat" || fail "closing the window changed the key file"
note "ok: closing the tool's window ends it without a change"

# This display has no joystick: the joystick capture says so and ends, with no change.
start_tool
focus_window "$tool_window"
wait_output "Please choose a number." 10
press 4 0.1
wait_tool
[ "$tool_rc" -eq 1 ] && grep -q "no joystick found" "$WORK/tool.err" ||
    fail "the joystick capture without a joystick: exit code $tool_rc, $(cat "$WORK/tool.err")"
grep -q "Press the" "$WORK/tool.out" && fail "the joystick capture asked for a button"
cmp -s "$WORK/keys.before" "$WORK/game/LNFData/LNFCfg.dat" ||
    fail "the joystick capture without a joystick changed the key file"
cmp -s "$WORK/joy.before" "$WORK/game/LNFData/Joystick.dat" ||
    fail "the joystick capture without a joystick changed the joystick file"
note "ok: without a joystick the joystick capture ends at once"

start_tool
# Keys go to the window that has the focus (the small window is not under the pointer).
focus_window "$tool_window"

wait_output "Please choose a number." 10
press 3 0.1
# Menu q, Cancel w, Confirm/Talk e, Search r, Up i, Right l, Down k, Left j.
prompts=(Menu Cancel Confirm/Talk Search Up Right Down Left)
new_keys=(q w e r i l k j)
for n in "${!prompts[@]}"; do
    wait_output "Press the ${prompts[$n]} button on the Keyboard" 10
    press "${new_keys[$n]}" 0.1
done
wait_tool
[ "$tool_rc" -eq 0 ] || fail "the tool ended with exit code $tool_rc: $(cat "$WORK/tool.err")"

cat >"$WORK/expected.out" <<'EOF'
Welcome to the LNF Configuration Menu

Please select an option
1 Disable LNF's Audio (might make the game faster)
2 Enable LNF's Audio
3 Keyboard Config
4 Joystick Config
5 Enable Windowed Mode (May make game faster or slower)
6 Disable Windowed Mode (Fullscreen Mode)
9 Exit

Please choose a number.
Press the Menu button on the Keyboard
17
Press the Cancel button on the Keyboard
Press the Confirm/Talk button on the Keyboard
Press the Search button on the Keyboard
Press the Up button on the Keyboard
Press the Right button on the Keyboard
Press the Down button on the Keyboard
Press the Left button on the Keyboard
EOF
diff "$WORK/expected.out" "$WORK/tool.out" >"$WORK/tool.diff" ||
    fail "the tool's output differs: $(cat "$WORK/tool.diff")"

# The key file: codes of q w e, i l k j and r in entries 1..8; audio off, windowed kept.
entries=$(od -An -v -t d4 -w8 "$WORK/game/LNFData/LNFCfg.dat" | awk '{print $1 "," $2}' | tr '\n' ' ')
[ "$entries" = "0,0 17,1 23,1 5,0 9,0 12,0 11,0 10,0 18,0 " ] ||
    fail "the key settings file holds $entries"
note "ok: the tool took eight keys and wrote them"

# The game with the new keys: Confirm is now "e" (Return is no key of it any more).
start_game
wait_window 20
focus_window "$GAME_WINDOW"  # the focus was given to the tool's window

# Game selection, New Game, the difficulty and the story, each confirmed with "e".
CONFIRM_KEY=e
to_title
start_play
wait_for "play below the town after the new Confirm key" 10 at_start
developer_level_3
note "ok: the new Confirm key leads through the screens into play"

# One short press of a new key moves the view by one tile.
see_step k "the new Down key walks down" 0 -1
see_step j "the new Left key walks left" 1 0
see_step l "the new Right key walks right" -1 0
see_step i "the new Up key walks up" 0 1

quit_game
note "the settings tool's new keys drive the game"
