# Helpers of the end-to-end tests: a private Xvfb display, a copy of the sample game in a
# temporary folder, the real LNFPlay started in it, keys sent with xdotool, screenshots with
# xwd, and checks on the pixels of a screenshot. Every wait has a time limit; Xvfb and the game
# are ended by their own process ids. Sourced by tests/e2e/test_*.sh.
set -euo pipefail

SOURCE_DIR=${LNF_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
BINARY_DIR=${LNF_BINARY_DIR:-$SOURCE_DIR/build}
GAME_BIN=$BINARY_DIR/LNFPlay
SAMPLE=$BINARY_DIR/sample/LNFData

WORK=$(mktemp -d /tmp/lnf-e2e.XXXXXX)
XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""

fail() {
    echo "FAIL: $*" >&2
    [ -f "$WORK/game.err" ] && { echo "--- game stderr" >&2; grep -v '^ALSA lib' "$WORK/game.err" >&2 || true; }
    exit 1
}
note() { echo "$*"; }

cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
        sleep 0.5
        kill -9 "$GAME_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

require() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/setup)"
    done
}

require_game() {
    [ -x "$GAME_BIN" ] || fail "$GAME_BIN is not built"
    [ -d "$SAMPLE" ] || fail "$SAMPLE is missing: build the target sample_data"
}

# A private display of 640x480 at 16 bits; DISPLAY is set to it.
start_xvfb() {
    require Xvfb
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.err" &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$WORK/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.err")"
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb gave no display within 10 s"
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

# A fresh copy of the sample game in $WORK/game (the working folder of the game).
make_game_dir() {
    require_game
    rm -rf "$WORK/game"
    mkdir -p "$WORK/game"
    cp -r "$SAMPLE" "$WORK/game/LNFData"
}

# Sets the int32 at byte `offset` of a file (little-endian).
set_int32() {
    local file=$1 offset=$2 value=$3
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((value & 255)) $(((value >> 8) & 255)) \
        $(((value >> 16) & 255)) $(((value >> 24) & 255)))" |
        dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# Key settings: audio on (0) or off (1), window mode (0 full screen, 1 windowed).
set_audio_off() { set_int32 "$WORK/game/LNFData/LNFCfg.dat" 12 "$1"; }
set_windowed_mode() { set_int32 "$WORK/game/LNFData/LNFCfg.dat" 20 "$1"; }

# Starts the game in $WORK/game; extra environment as arguments (NAME=value ...).
start_game() {
    GAME_START_NS=$(date +%s%N)
    (cd "$WORK/game" && exec env "$@" "$GAME_BIN") >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
}

# Waits up to $1 seconds for the game's window; its id in GAME_WINDOW.
wait_window() {
    local limit=${1:-20} i
    GAME_WINDOW=""
    for i in $(seq $((limit * 10))); do
        GAME_WINDOW=$(xdotool search --name '^LNFPlay$' 2>/dev/null | head -n1 || true)
        [ -n "$GAME_WINDOW" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    fail "no game window within $limit s"
}

# Waits up to $1 seconds for the game to end; its exit code in GAME_RC.
wait_exit() {
    local limit=${1:-10} i
    for i in $(seq $((limit * 10))); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            set +e
            wait "$GAME_PID"
            GAME_RC=$?
            set -e
            GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end within $limit s"
}

# Holds a key long enough for one poll of the screen (a pass lasts up to 100 ms).
press() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
    sleep "${2:-0.5}"
}

# A screenshot of the game's window as PNG.
shot() {
    timeout 10 xwd -id "$GAME_WINDOW" -silent | timeout 10 /usr/bin/convert xwd:- "$1"
}

# Number of pixels of colour (r,g,b) in the w x h box at (x, y) of a PNG.
count_colour() {
    local png=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8
    /usr/bin/convert "$png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
        grep -c "($r,$g,$b)" || true
}

# Fails unless the box holds at least `min` pixels of the colour (text drawn there).
expect_colour() {
    local what=$1 png=$2 min=$3
    shift 3
    local n
    n=$(count_colour "$png" "$@")
    [ "$n" -ge "$min" ] ||
        fail "$what: $n pixels of rgb($5,$6,$7) in ${3}x${4}+${1}+${2} of $(basename "$png")"
}

# Fails when the box holds any pixel of the colour.
expect_no_colour() {
    local what=$1 png=$2
    shift 2
    local n
    n=$(count_colour "$png" "$@")
    [ "$n" -eq 0 ] ||
        fail "$what: $n pixels of rgb($5,$6,$7) in ${3}x${4}+${1}+${2} of $(basename "$png")"
}

# The CPU time (user + system, in clock ticks) the process has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Keeps the screenshots of a failed run in <build>/e2e-$1 for a look (of every run when the test
# calls keep_shots at its end).
SHOTS_NAME=""
keep_shots() {
    rm -rf "$BINARY_DIR/e2e-$SHOTS_NAME" && mkdir -p "$BINARY_DIR/e2e-$SHOTS_NAME" &&
        cp "$WORK"/*.png "$BINARY_DIR/e2e-$SHOTS_NAME/" 2>/dev/null || true
}
keep_shots_on_failure() {
    SHOTS_NAME=$1
    trap keep_shots ERR
    eval "original_$(declare -f fail)"
    fail() { keep_shots; original_fail "$@"; }
}

# Waits up to $2 seconds for the box to hold at least `min` pixels of the colour; the last
# screenshot is left in $1. Arguments: png limit what min x y w h r g b.
wait_colour() {
    local png=$1 limit=$2 what=$3 min=$4 x=$5 y=$6 w=$7 h=$8 r=$9 g=${10} b=${11} i n=0
    for i in $(seq $((limit * 4))); do
        shot "$png"
        n=$(count_colour "$png" "$x" "$y" "$w" "$h" "$r" "$g" "$b")
        [ "$n" -ge "$min" ] && return 0
        sleep 0.25
    done
    fail "$what: $n pixels of rgb($r,$g,$b) in ${w}x${h}+${x}+${y} after $limit s"
}

# The sample game on a private display, windowed and silent, up to its window.
start_windowed_game() {
    start_xvfb
    make_game_dir
    set_audio_off 1
    set_windowed_mode 1
    start_game "$@"
    wait_window 20
}

# Game 1, New Game, the first difficulty, then Confirm through the story into the field.
enter_field() {
    press Return
    press Return
    press Return 1
    press Return 1.5
}

# The status page of the hero (battle slot 1), from the field; the page is left in $1.
open_status() {
    press m
    wait_colour "$WORK/menu.png" 5 "main menu on Status" 40 310 125 48 8 255 255 255
    press Return 0.8
    wait_colour "$WORK/who.png" 5 "status member list" 20 400 120 80 8 255 255 255
    press Return 0.8
    wait_colour "$1" 5 "status page" 40 200 80 80 8 255 255 255
}

# Screenshots and saves compared by tile: python3 "$TILES" same|place ... (see tiles.py).
TILES=$SOURCE_DIR/tests/e2e/tiles.py

# A press and the wait after it (0.6 s unless given).
hold() { press "$1" "${2:-0.6}"; }
# A short press: the developer keys act on every poll that finds them down.
dev_tap() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.4
}
developer_level_3() { for _ in 1 2 3; do dev_tap F1; done; }
# One step: a press shorter than a step takes exactly one.
one_step() {
    xdotool keydown "$1"
    sleep 0.04
    xdotool keyup "$1"
    sleep 0.7
}
# The selection screen to the title of the first game.
to_title() { hold Return 1; }
# From the title: New Game, Normal, then Confirm through the story until play shows.
start_play() {
    hold Return 0.8   # New Game
    hold Return 1     # Normal
    local i colours
    for i in 1 2 3 4 5; do
        hold Return 1.5  # the story, then play
        shot "$WORK/probe.png"
        colours=$(/usr/bin/convert "$WORK/probe.png" -format %k info:)
        [ "$colours" -gt 8 ] && return 0
    done
    fail "play did not start"
}
