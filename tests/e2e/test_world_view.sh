#!/usr/bin/env bash
# New Game on the sample game: the real LNFPlay in a window under Xvfb, driven by key presses
# (choose the first game, New Game, the difficulty, past the story), must show the world map
# around the hero exactly as the same frame composed headless (render_tests writes the frame
# in each of the four states of the animation tick; the screenshot must equal one of them).
set -euo pipefail

bin=${LNF_BINARY_DIR:?}
play=$bin/LNFPlay
render=$bin/render_tests
sample=$bin/sample/LNFData
for need in "$play" "$render" "$sample/Graphics.dat"; do
  [ -e "$need" ] || { echo "missing $need (build the all target first)"; exit 1; }
done
for tool in Xvfb xdotool xwd /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
play_pid=""
cleanup() {
  [ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The expected frames, composed headless.
mkdir -p "$work/expected"
LNF_HEADLESS_VIEW_DIR=$work/expected timeout 120 "$render" \
  --gtest_filter='MapViewSampleStart.*' >"$work/render.log" 2>&1 || { cat "$work/render.log"; exit 1; }
ls "$work"/expected/world_start_*.bmp >/dev/null

# A copy of the sample game with audio off (key entry 1's flag), played windowed.
cp -r "$sample" "$work/LNFData"
python3 - "$work/LNFData/LNFCfg.dat" <<'EOF'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
struct.pack_into("<i", data, 12, 1)   # entry 1: audio off
struct.pack_into("<i", data, 20, 1)   # entry 2: windowed
open(path, "wb").write(data)
EOF

Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")

(cd "$work" && exec "$play") >"$work/play.log" 2>&1 &
play_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^LNFPlay$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$play_pid" 2>/dev/null || { echo "LNFPlay ended early"; cat "$work/play.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no LNFPlay window"; cat "$work/play.log"; exit 1; }
sleep 1

press() {  # key, then the idle time the screen needs before the next key
  xdotool keydown --window "$window" "$1"
  sleep 0.1
  xdotool keyup --window "$window" "$1"
  sleep "$2"
}
press Return 0.8   # the first game
press Return 0.8   # New Game
press Return 0.8   # the difficulty
press Return 1.5   # past the story: the world map

matched=""
for attempt in $(seq 10); do
  xwd -id "$window" -silent | /usr/bin/convert xwd:- "$work/shot.png"
  for expected in "$work"/expected/world_start_*.bmp; do
    differ=$(/usr/bin/compare -metric AE "$work/shot.png" "$expected" null: 2>&1 || true)
    if [ "$differ" = "0" ]; then matched=$expected; break 2; fi
  done
  sleep 0.3
done
if [ -z "$matched" ]; then
  mkdir -p "$bin/e2e-actual"
  cp "$work/shot.png" "$bin/e2e-actual/world_view.png"
  echo "the window does not show the headless frame; screenshot in $bin/e2e-actual/world_view.png"
  cat "$work/play.log"
  exit 1
fi
echo "world view matches $(basename "$matched")"

# Quit: Esc, then Y (once the prompt is up; the window may already be gone).
press Escape 0.5
if xdotool search --name '^LNFPlay$' >/dev/null 2>&1; then press y 1 2>/dev/null || true; fi
for _ in $(seq 30); do kill -0 "$play_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$play_pid" 2>/dev/null; then echo "LNFPlay did not quit"; exit 1; fi
wait "$play_pid" || { echo "LNFPlay exited with an error"; cat "$work/play.log"; exit 1; }
play_pid=""
echo "1 passed, 0 failed"
