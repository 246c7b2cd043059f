#!/usr/bin/env bash
# New Game on the sample game: the real LNFPlay in a window under Xvfb, driven by key presses
# (choose the first game, New Game, the difficulty, past the story), must show the world map
# around the hero exactly as the same frame composed headless (render_tests writes the frame
# in each of the four states of the animation tick; the screenshot must equal one of them).
source "$(dirname "$0")/lib.sh"
require xdotool xwd /usr/bin/convert /usr/bin/compare
RENDER_BIN=$BINARY_DIR/render_tests
[ -x "$RENDER_BIN" ] || fail "$RENDER_BIN is not built"

# The expected frames, composed headless.
mkdir -p "$WORK/expected"
LNF_HEADLESS_VIEW_DIR=$WORK/expected timeout 120 "$RENDER_BIN" \
    --gtest_filter='MapViewSampleStart.*' >"$WORK/render.log" 2>&1 ||
    fail "the headless frames were not composed: $(cat "$WORK/render.log")"
ls "$WORK"/expected/world_start_*.bmp >/dev/null || fail "no headless frames in $WORK/expected"

start_windowed_game
enter_field

# The screenshot equals one of the frames (the water may show any state of the tick).
matched=""
matches_headless() {
    local expected differ
    for expected in "$WORK"/expected/world_start_*.bmp; do
        differ=$(/usr/bin/compare -metric AE "$SCREEN" "$expected" null: 2>&1 || true)
        [ "$differ" = 0 ] && { matched=$expected; return 0; }
    done
    return 1
}
wait_for "the world view of the headless frame" 10 matches_headless
note "world view matches $(basename "$matched")"
quit_game
