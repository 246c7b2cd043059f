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
    keep_shots
    echo "screenshots kept in $BINARY_DIR/e2e-$SHOTS_NAME" >&2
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

# A private display of 640x480 at 16 bits; DISPLAY is set to it. It serves the runs of a test in
# turn: without -noreset it resets when the last client leaves, and a program starting in that
# moment finds no server.
start_xvfb() {
    require Xvfb
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 640x480x16 -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.err" &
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

# Starts the game in $WORK/game; extra environment as arguments (NAME=value ...). The window
# of a game that ended a moment ago may still be on the private display (the server has not
# yet seen its client go): with no game of the test running, the new game starts once it is
# gone, so that the window wait_window finds is the new game's. (Which id it has tells nothing:
# a new game's first window often gets the id of the window of the game before.)
start_game() {
    local t0
    t0=$(now)
    while [ -n "$XVFB_PID" ] && { [ -z "$GAME_PID" ] || ! kill -0 "$GAME_PID" 2>/dev/null; } &&
        [ -n "$(xdotool search --name '^LNFPlay$' 2>/dev/null || true)" ]; do
        within "$t0" 10 || fail "the window of the game before is still there 10 s after it ended"
        sleep 0.1
    done
    GAME_START_NS=$(date +%s%N)
    (cd "$WORK/game" && exec env "$@" "$GAME_BIN") >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
}

# Waits up to $1 seconds for the game's window (the one the game started by start_game made);
# its id in GAME_WINDOW.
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

# A key held about 0.1 s, as a person presses it (one xdotool run: a busy machine cannot stretch
# the hold by being slow to start a second program); then $2 seconds (0.5 unless given).
press() {
    xdotool keydown "$1" sleep 0.1 keyup "$1"
    sleep "${2:-0.5}"
}

# A screenshot of the game's window as PNG, with its pixels also as raw RGB in $1.rgb for
# tiles.py (which then need not decode the PNG again).
# A window that is not mapped yet (just created, on a busy machine) gives no picture: the
# screenshot is tried again for up to 5 s.
shot() {
    local t0
    t0=$(now)
    until timeout 10 xwd -id "$GAME_WINDOW" -silent >"$WORK/shot.xwd" 2>"$WORK/shot.err" &&
        timeout 10 /usr/bin/convert "xwd:$WORK/shot.xwd" -write "$1" -depth 8 "rgb:$1.rgb"; do
        within "$t0" 5 || fail "no screenshot of window $GAME_WINDOW: $(head -n1 "$WORK/shot.err")"
        sleep 0.1
    done
}
# copy_shot FROM TO: a screenshot copied with its raw pixels.
copy_shot() {
    cp "$1" "$2"
    if [ -f "$1.rgb" ]; then cp "$1.rgb" "$2.rgb"; else rm -f "$2.rgb"; fi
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

# Keeps the screenshots of a failed run in <build>/e2e-<test name> for a look (of every run when
# the test calls keep_shots at its end).
SHOTS_NAME=$(basename "$0" .sh)
SHOTS_NAME=${SHOTS_NAME#test_}
keep_shots() {
    rm -rf "$BINARY_DIR/e2e-$SHOTS_NAME" && mkdir -p "$BINARY_DIR/e2e-$SHOTS_NAME" &&
        cp "$WORK"/*.png "$BINARY_DIR/e2e-$SHOTS_NAME/" 2>/dev/null || true
}
keep_shots_on_failure() {
    SHOTS_NAME=$1
    trap keep_shots ERR
}

# Screenshots and saves compared by tile, texts read off a screenshot: python3 "$TILES" ...
# (see tiles.py).
TILES=$SOURCE_DIR/tests/e2e/tiles.py

# Seconds since the epoch, to the microsecond (for the bounds of the waits).
now() { echo "${EPOCHREALTIME/,/.}"; }
# True while less than $2 seconds have passed since the time $1 (from now).
within() { awk -v t0="$1" -v t="$(now)" -v l="$2" 'BEGIN { exit !(t - t0 < l) }'; }

# The screenshot the waits below take and their checks look at.
SCREEN=$WORK/screen.png

# wait_for WHAT LIMIT CHECK...: screenshots into $SCREEN until the command CHECK (which looks
# at $SCREEN) succeeds, for at most LIMIT seconds (and at least three screenshots); fails
# naming WHAT and keeping the last screenshot as <WHAT>.png.
wait_for() {
    local what=$1 limit=$2 t0 n=0
    shift 2
    t0=$(now)
    while :; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
        shot "$SCREEN"
        n=$((n + 1))
        "$@" && return 0
        { [ "$n" -lt 3 ] || within "$t0" "$limit"; } || break
        sleep 0.1
    done
    local kept="$WORK/not-shown-${what//[^A-Za-z0-9]/_}.png"
    cp "$SCREEN" "$kept"
    fail "$what: not shown within $limit s (the screen is $(basename "$kept"))"
}

# Waits up to $2 seconds for the box to hold at least `min` pixels of the colour; the last
# screenshot is left in $1. Arguments: png limit what min x y w h r g b.
wait_colour() {
    local png=$1 limit=$2 what=$3 min=$4
    shift 4
    wait_for "$what" "$limit" has_colour "$min" "$@"
    copy_shot "$SCREEN" "$png"
}
# has_colour MIN X Y W H R G B: the box of $SCREEN holds at least MIN pixels of the colour.
has_colour() { [ "$(count_colour "$SCREEN" "$2" "$3" "$4" "$5" "$6" "$7" "$8")" -ge "$1" ]; }
lacks_colour() { [ "$(count_colour "$SCREEN" "$@")" -eq 0 ]; }

# text_at X Y N [R G B]: the text of N characters at (X, Y) of $SCREEN, white unless a colour
# is given.
text_at() { python3 "$TILES" read "$SCREEN" "$@"; }
shows_text() { [ "$(text_at "$1" "$2" "${#3}" "${@:4}")" = "$3" ]; }
# wait_text WHAT X Y TEXT [LIMIT]: screenshots until the white text shows at (X, Y).
wait_text() {
    wait_for "$1: \"$4\" at ($2, $3)" "${5:-10}" shows_text "$2" "$3" "$4"
    note "ok: $1: \"$4\""
}
# has_white X0 X1 Y / no_white X0 X1 Y: white text does / does not lie between x X0 and X1 on
# the text row (8 pixels high) at Y of $SCREEN.
white_count() { count_colour "$SCREEN" "$1" "$3" $(($2 - $1)) 8 255 255 255; }
has_white() { [ "$(white_count "$@")" -ge 3 ]; }
no_white() { [ "$(white_count "$@")" -eq 0 ]; }
holds() { eval "$1"; }
# see NAME WHAT CONDITION [LIMIT]: screenshots until the condition (a shell expression over
# checks of $SCREEN) holds, for at most LIMIT seconds (5 unless given); the screenshot is kept
# as NAME.png.
see() {
    wait_for "$2 ($3)" "${4:-5}" holds "$3"
    cp "$SCREEN" "$WORK/$1.png"
}
# confirm NAME WHAT CONDITION [LIMIT]: Confirm, and the condition seen (a Confirm that left
# the screen as it was is pressed again; see press_until).
confirm() {
    press_until Return "$2 ($3)" "${4:-5}" holds "$3"
    cp "$SCREEN" "$WORK/$1.png"
}

# colours: the number of colours of $SCREEN (a mode screen has a few; the field many).
colours() { /usr/bin/convert "$SCREEN" -format %k info:; }
in_field() { [ "$(colours)" -gt 8 ]; }

# press_until KEY WHAT LIMIT CHECK...: presses KEY and waits up to LIMIT seconds for CHECK on
# the screen; when the screen stayed exactly as it was before the press (the press was not
# taken), presses again, up to three times in all. A press that changed the screen is never
# repeated, so a slow screen cannot take it twice. CHECK must not hold before the press (else
# it could not tell that the press acted): that fails at once.
press_until() {
    local key=$1 what=$2 limit=$3 try t0
    shift 3
    shot "$WORK/before-press.png"
    copy_shot "$WORK/before-press.png" "$SCREEN"
    ! "$@" || fail "$what: shown already before $key was pressed (before-press.png)"
    for try in 1 2 3; do
        press "$key" 0.2
        t0=$(now)
        while :; do
            kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
            shot "$SCREEN"
            "$@" && return 0
            within "$t0" "$limit" || break
            sleep 0.1
        done
        python3 "$TILES" identical "$WORK/before-press.png" "$SCREEN" || break
        [ "$try" -lt 3 ] && note "again: $key for $what (the screen stayed as it was)"
    done
    local kept="$WORK/not-shown-${what//[^A-Za-z0-9]/_}.png"
    cp "$SCREEN" "$kept"
    fail "$what: not shown after $try presses of $key (the screen is $(basename "$kept"))"
}
# press_seen KEY WHAT: presses KEY until the screen changes (see press_until).
press_seen() { press_until "$1" "$2" 5 screen_differs "$WORK/before-press.png"; }
screen_differs() { ! python3 "$TILES" identical "$1" "$SCREEN"; }

# wait_still [LIMIT]: screenshots until two in a row show the view unmoved (no step sliding);
# the later one is left in $STILL.
STILL=$WORK/still.png
wait_still() {
    local limit=${1:-10} t0
    t0=$(now)
    shot "$WORK/still-a.png"
    while :; do
        sleep 0.1
        shot "$STILL"
        [ "$(python3 "$TILES" still "$WORK/still-a.png" "$STILL")" = 1 ] && return 0
        within "$t0" "$limit" || fail "the view did not come to rest within $limit s (still-a.png, still.png)"
        copy_shot "$STILL" "$WORK/still-a.png"
    done
}

# A step's press: shorter than the shortest step, so that a key held on cannot start a second
# one (a step is 32 pixels at a few pixels a frame). Only the key going down counts.
step_press() { xdotool keydown "$1" sleep 0.03 keyup "$1"; }

# How the view moves for a step: the tiles on screen move the other way by one tile.
step_move() {
    case $1 in
        Up) echo "0 1" ;; Down) echo "0 -1" ;; Left) echo "1 0" ;; Right) echo "-1 0" ;;
        *) fail "step_move: no direction for key $1" ;;
    esac
}

# see_step KEY WHAT [DC DR]: one step, seen: from a view at rest, KEY is pressed and the view
# must show itself moved by one tile against the step (DC DR, by default the move of an arrow
# key). A view that stays unmoved for 4 s (the press was not taken, or someone stood in the way
# for a moment) gets the press again, up to three times; any other move fails at once. The
# screenshots before and after are step-before.png and step-after.png.
see_step() {
    local key=$1 what=$2 want=${3:+$3 $4} t0 a b share
    [ -n "$want" ] || want=$(step_move "$key")
    step_start "$key"
    t0=$(now)
    while :; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended"
        shot "$WORK/step-after.png"
        read -r a b share < <(python3 "$TILES" moved "$WORK/step-before.png" "$WORK/step-after.png")
        if [ "$a $b" = "$want" ]; then
            note "ok: $what"
            return 0
        elif [ "$a" = "?" ]; then
            within "$t0" 20 ||
                fail "$what: after $key the view matches no move of a whole tile (share ${b}; step-before.png, step-after.png)"
        elif [ "$a $b" != "0 0" ]; then
            fail "$what: after $key the view moved by ($a, $b) tiles, not ($want) (step-before.png, step-after.png)"
        else
            step_again "$key" ||
                fail "$what: $key pressed $STEP_PRESSES times, the view stayed where it was (step-before.png, step-after.png)"
        fi
        sleep 0.1
    done
}
# step_start KEY: the first press of a step, from a view at rest (kept as step-before.png).
# step_again KEY: presses KEY again when its last press is 4 s old (and the view unmoved, the
# caller has seen); false after three presses.
step_start() {
    wait_still
    copy_shot "$STILL" "$WORK/step-before.png"
    step_press "$1"
    STEP_PRESSES=1
    STEP_PRESSED=$(now)
}
step_again() {
    within "$STEP_PRESSED" 4 && return 0
    [ "$STEP_PRESSES" -lt 3 ] || return 1
    note "again: $1 (the view stayed unmoved for 4 s)"
    step_press "$1"
    STEP_PRESSES=$((STEP_PRESSES + 1))
    STEP_PRESSED=$(now)
}

# see_one_step KEY WHAT: a step seen (see_step) that also goes no further: the view at rest
# after it is the view before moved by one tile.
see_one_step() {
    see_step "$1" "$2"
    rest_move "$2"
    [ "$REST_MOVE" = "$(step_move "$1")" ] ||
        fail "$2: the view came to rest moved by ($REST_MOVE) tiles, not one step (step-before.png, still.png)"
}

# see_no_step KEY WHAT: a step refused (a wall, someone in the way, a window open): from a view
# at rest, KEY is pressed and the view is watched for 1.5 s and until it is at rest again; it
# must not have moved (no move of a whole tile seen meanwhile, the view unmoved at the end).
see_no_step() {
    local key=$1 what=$2 t0 a b share
    wait_still
    copy_shot "$STILL" "$WORK/step-before.png"
    step_press "$key"
    t0=$(now)
    while within "$t0" 1.5; do
        shot "$WORK/step-after.png"
        read -r a b share < <(python3 "$TILES" moved "$WORK/step-before.png" "$WORK/step-after.png")
        [ "$a" = "?" ] || [ "$a $b" = "0 0" ] ||
            fail "$what: the view moved by ($a, $b) tiles (step-before.png, step-after.png)"
        sleep 0.1
    done
    rest_move "$what"
    [ "$REST_MOVE" = "0 0" ] || fail "$what: the view ended up moved by ($REST_MOVE) tiles (step-before.png, still.png)"
    note "ok: $what"
}
# rest_move WHAT: the move of the view at rest (in $STILL) against step-before.png, in
# REST_MOVE ("DC DR"). Animated water in another phase than before matches no move ("?"): the
# view is looked at again until the phase comes round, for up to 10 s.
rest_move() {
    local t0 a b share
    t0=$(now)
    while :; do
        wait_still
        read -r a b share < <(python3 "$TILES" moved "$WORK/step-before.png" "$STILL")
        REST_MOVE="$a $b"
        [ "$a" != "?" ] && return 0
        within "$t0" 10 ||
            fail "$1: the view at rest matches no move of a whole tile (share $b; step-before.png, still.png)"
        sleep 0.1
    done
}

# step_into KEY WHAT CHECK...: a step onto a way in or out (the view slides one tile, then
# the next map shows): from a view at rest, KEY is pressed and screenshots are taken until
# CHECK holds on $SCREEN with the view at rest, for at most 15 s; pressed again while the view
# stays unmoved for 4 s, up to three times. The view before is step-before.png.
step_into() {
    local key=$1 what=$2 t0 a b share
    shift 2
    step_start "$key"
    t0=$(now)
    while :; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game ended"
        shot "$SCREEN"
        if "$@"; then
            wait_still
            copy_shot "$STILL" "$SCREEN"
            if "$@"; then
                note "ok: $what"
                return 0
            fi
        fi
        within "$t0" 15 || break
        read -r a b share < <(python3 "$TILES" moved "$WORK/step-before.png" "$SCREEN")
        [ "$a $b" = "0 0" ] && { step_again "$key" || true; }
        sleep 0.1
    done
    cp "$SCREEN" "$WORK/not-shown-${what//[^A-Za-z0-9]/_}.png"
    fail "$what: not shown within 15 s of $STEP_PRESSES presses of $key (step-before.png, not-shown-${what//[^A-Za-z0-9]/_}.png)"
}
# For step_into: the view shows another place, no move of the view before the step.
elsewhere() { [ "$(python3 "$TILES" moved "$WORK/step-before.png" "$SCREEN" | cut -d' ' -f1)" = "?" ]; }

# Places of the first game, told by which tiles of $SCREEN show the same block. The start: the
# town two tiles above the player's tile, grass between. Brightwater's arrival square: the
# town wall runs along the row right under the player, the trees along the row under it.
at_start() { python3 "$TILES" tiles "$SCREEN" 10,5=9,5 10,4!10,5; }
at_town_arrival() {
    python3 "$TILES" tiles "$SCREEN" 7,8=8,8 8,8=13,8 13,8=14,8 7,9=14,9 7,8!7,9 7,8!7,7
}

# view_like BEFORE MIN_SHARE MIN_TILES LATER...: screenshots for up to 5 s (and at least ten)
# until the view is alike BEFORE on at least MIN_SHARE of at least MIN_TILES still tiles (see
# tiles.py same: LATER screenshots of BEFORE's moment mark the tiles that change by themselves;
# animated water that shows another phase comes round to BEFORE's). The figures of the last
# screenshot ($SCREEN) in ALIKE and ALIKE_TILES; fails (returns 1) when none was alike.
view_like() {
    local before=$1 min=$2 tiles=$3 t0 n=0
    shift 3
    t0=$(now)
    while :; do
        shot "$SCREEN"
        n=$((n + 1))
        read -r ALIKE ALIKE_TILES < <(python3 "$TILES" same "$before" "$SCREEN" "$@")
        awk -v a="$ALIKE" -v m="$min" -v t="$ALIKE_TILES" -v mt="$tiles" 'BEGIN { exit !(a >= m && t >= mt) }' &&
            return 0
        { [ "$n" -lt 10 ] || within "$t0" 5; } || return 1
        sleep 0.2
    done
}

# From the start of the first game up into Brightwater, at its arrival square.
to_town() {
    see_steps Up 2 "up to the town"
    step_into Up "into Brightwater, at its arrival square" at_town_arrival
}

# From the game selection: the title, Load Game, and the saved game's field at rest.
load_game() {
    to_title
    press_until Down "Load Game highlighted" 5 title_on_load_game
    press_until Return "the saved game" 15 loaded_field
    wait_still
}
loaded_field() { in_field && ! title_on_load_game; }

# see_steps KEY COUNT WHAT: COUNT steps, each seen.
see_steps() {
    local k
    for k in $(seq "$2"); do see_step "$1" "$3 ($k of $2)"; done
}

# A private display (the one started already, when it still runs) and a fresh copy of the
# sample game, windowed and silent; with "developer", in developer mode (its levels, keys,
# overlay and its "-" key that saves at once).
windowed_game_dir() {
    [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null || start_xvfb
    make_game_dir
    set_audio_off 1
    set_windowed_mode 1
    if [ "${1:-}" = developer ]; then : > "$WORK/game/ZQMode"; fi
}

# The sample game on a private display, windowed and silent, up to its window.
start_windowed_game() {
    windowed_game_dir
    start_game "$@"
    wait_window 20
}

# The mode screens, each recognised by its picture: the game selection with game N (1..3) in
# red, the title with New Game or Load Game highlighted, the difficulty list on Normal, the
# story (its white text on few colours).
game_chosen() { has_colour 60 220 $((185 + 15 * $1)) $((88 + 16 * $1)) 8 255 0 0; }
title_on_new_game() { has_colour 40 270 347 64 8 255 255 255; }
title_on_load_game() { has_colour 40 270 377 72 8 255 255 255; }
difficulty_shown() { has_colour 40 270 362 48 8 255 255 255; }
story_shown() { ! in_field && has_colour 100 0 240 640 240 255 255 255; }

# The Confirm key of the mode screens below (the settings may give it another key).
CONFIRM_KEY=Return
# Waits for the game selection (the window shows its first picture).
selection_shown() { game_chosen 1 || game_chosen 2 || game_chosen 3; }
wait_selection() { wait_for "the game selection" 20 selection_shown; }
# choose_game N: the cursor of the game selection onto game N.
choose_game() {
    wait_selection
    local k
    for k in $(seq 2 "$1"); do press_until Down "game $k highlighted" 5 game_chosen "$k"; done
}
# The selection screen to the title of the chosen game.
to_title() {
    wait_selection
    press_until "$CONFIRM_KEY" "the title" 10 title_on_new_game
}
# From the title: New Game, Normal, then Confirm through the story until play shows. On a busy
# machine the release of the Confirm that chose Normal can come after the story has begun, and
# the story takes that Confirm as its own: play then shows at once.
past_title() { in_field && ! difficulty_shown && ! title_on_new_game; }
story_or_field() { story_shown || past_title; }
start_play() {
    press_until "$CONFIRM_KEY" "the difficulty list" 10 difficulty_shown
    press_until "$CONFIRM_KEY" "the story" 10 story_or_field
    if story_shown; then press_story_to_field; else wait_still; fi
}
# Confirm on the story until the field shows (the story scrolls, so every press is looked at
# for 4 s before the next).
press_story_to_field() {
    local k t0
    for k in 1 2 3 4 5; do
        press "$CONFIRM_KEY" 0.1
        t0=$(now)
        while within "$t0" 4; do
            shot "$SCREEN"
            in_field && { wait_still; return 0; }
            sleep 0.2
        done
        story_shown || break
    done
    cp "$SCREEN" "$WORK/not-shown-field.png"
    fail "play did not start after Confirm on the story (not-shown-field.png)"
}
# Game 1, New Game, the first difficulty, then Confirm through the story into the field.
enter_field() {
    to_title
    start_play
}

# The exit question over the screen: its question in white and its warning in red.
exit_question_shown() { has_colour 60 170 210 312 8 255 255 255 && has_colour 60 170 170 280 8 255 0 0; }
exit_question_gone() { lacks_colour 170 170 280 8 255 0 0; }
# quit_game: Esc opens the exit question, Y ends the game, with exit code 0.
quit_game() {
    press_until Escape "the exit question" 10 exit_question_shown
    press y 0.2
    wait_exit 10
    [ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Esc then Y"
}

# The main menu on Status, its member list, the status page of battle slot N (1 unless given:
# the hero), from the field; the page is left in $1.
main_menu_shown() { has_colour 40 310 125 48 8 255 255 255; }
# member_chosen N: the member list shows its cursor on line N (and on no line above).
member_chosen() {
    has_colour 20 400 $((100 + 20 * $1)) 80 8 255 255 255 &&
        { [ "$1" -eq 1 ] || lacks_colour 400 $((80 + 20 * $1)) 80 8 255 255 255; }
}
open_status() {
    local k
    press_until m "main menu on Status" 5 main_menu_shown
    press_until Return "status member list" 5 member_chosen 1
    for k in $(seq 2 "${2:-1}"); do press_until Down "member $k chosen" 5 member_chosen "$k"; done
    press_until Return "status page" 5 has_colour 40 200 80 80 8 255 255 255
    copy_shot "$SCREEN" "$1"
}

# The field menu closed by Cancel, one level at a time: each press is seen to change what the
# menu shows (not merely the screen: the developer overlay's frame rate changes by itself),
# until neither the main menu, its member list nor the status page shows. A press that changed
# nothing within 5 s is made again, five presses in all. A text line there has dozens of white
# pixels; the map under a closed menu may show a few (the white of a turning whirl).
menu_closed() {
    local box
    for box in "310 125 48" "400 120 80" "200 80 80"; do
        # shellcheck disable=SC2086
        [ "$(count_colour "$SCREEN" $box 8 255 255 255)" -lt 5 ] || return 1
    done
}
menu_state() {
    echo "$(count_colour "$SCREEN" 310 125 48 8 255 255 255) $(count_colour "$SCREEN" 400 120 80 8 255 255 255)" \
        "$(count_colour "$SCREEN" 200 80 80 8 255 255 255)"
}
close_menu() {
    local k state t0
    for k in 1 2 3 4 5; do
        shot "$SCREEN"
        menu_closed && return 0
        copy_shot "$SCREEN" "$WORK/menu-open.png"
        state=$(menu_state)
        press x 0.2
        t0=$(now)
        while within "$t0" 5; do
            shot "$SCREEN"
            [ "$(menu_state)" != "$state" ] && break
            sleep 0.1
        done
        [ "$(menu_state)" != "$state" ] || note "again: x (the menu stayed as it was)"
    done
    fail "the field menu did not close after five presses of x (menu-open.png, screen.png)"
}

# A press and the wait after it (0.6 s unless given).
hold() { press "$1" "${2:-0.6}"; }
# A short press of a developer key, then 0.4 s.
dev_tap() {
    xdotool keydown "$1" sleep 0.04 keyup "$1"
    sleep 0.4
}
# The developer level the overlay shows (0: no overlay).
developer_level() { python3 "$TILES" level "$SCREEN"; }
# developer_level_to N: F1 until the overlay shows level N. F1 acts on every poll that finds it
# down, so a press may count more than once: each press is seen to change the level, and the
# presses go on round the levels until N shows.
developer_level_to() {
    local want=$1 level k
    wait_for "the field" 20 in_field
    for k in $(seq 15); do
        level=$(developer_level)
        [ "$level" = "$want" ] && { note "ok: developer level $want"; return 0; }
        dev_tap F1
        wait_for "a new developer level after $level" 10 level_is_not "$level"
    done
    fail "developer level $want not reached by F1 (the overlay shows $level)"
}
level_is_not() { [ "$(developer_level)" != "$1" ]; }
developer_level_3() { developer_level_to 3; }
# One step, seen (see see_step).
one_step() { see_step "$1" "${2:-a step $1}"; }

# developer_save FILE: the developer key "-" saves at once; waits up to 15 s for FILE to be
# written whole (the file is removed first). The save's tune then holds the game for 6.5 s.
SAVE_SIZE=18951794
developer_save() {
    local file=$1 t0
    rm -f "$file"
    dev_tap minus
    t0=$(now)
    until [ -f "$file" ] && [ "$(stat -c %s "$file")" -eq "$SAVE_SIZE" ]; do
        within "$t0" 15 || fail "no whole save file $(basename "$file") within 15 s of the save key"
        sleep 0.1
    done
}

# wait_message_box WHAT: waits up to 15 s for the library's message box while the game runs;
# its window id in BOX.
wait_message_box() {
    local t0
    t0=$(now)
    BOX=""
    while :; do
        BOX=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n1 || true)
        [ -n "$BOX" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "$1: the game ended without a message box"
        within "$t0" 15 || fail "$1: no message box within 15 s"
        sleep 0.1
    done
}

# walk_to_battle: from the field at rest, steps back and forth on the grass east of the start
# (two right, two left, ...) until the opening line of a battle shows in the message window
# ("You come across a ..."), for at most 200 steps; each press is followed by screenshots
# until the view is at rest again or the battle shows. The steps taken in BATTLE_STEPS.
battle_opening() {
    [ "$(count_colour "$SCREEN" 145 335 200 8 255 255 255)" -ge 30 ] &&
        [ "$(count_colour "$SCREEN" 110 10 40 8 255 255 255)" -ge 10 ]
}
at_rest_or_battle() {
    battle_opening || [ "$(python3 "$TILES" still "$WORK/walk.png" "$SCREEN")" = 1 ]
}
walk_to_battle() {
    local step
    for step in $(seq 1 200); do
        if [ $((step % 4)) -lt 2 ]; then step_press Right; else step_press Left; fi
        sleep 0.2
        shot "$WORK/walk.png"
        wait_for "the view at rest after a step, or a battle" 10 at_rest_or_battle
        if battle_opening; then
            BATTLE_STEPS=$step
            note "a battle started after $step steps"
            return 0
        fi
    done
    fail "no battle started within 200 steps"
}

# priest_save FILE: from the field at the start of the first game in developer mode, developer
# level 3 (no battles), into Brightwater and to the chapel's priest, Confirm to talk, Yes to her
# save question; returns once FILE is written whole (removed first), that is while the save's
# 6.5 s tune holds the game, inside the Confirm that answered.
priest_save() {
    local file=$1 t0
    rm -f "$file"
    developer_level_3
    to_town
    for _ in 1 2 3 4; do one_step Up; done
    see_no_step Left "the priest stops the step (the player faces her)"
    press_until Return "the priest's words" 5 has_colour 3 145 335 195 8 255 255 255
    press_until Return "her question, Yes highlighted" 5 has_colour 3 535 337 25 8 255 255 255
    press Up 0.4 # Yes
    wait_for "Yes highlighted" 5 has_colour 3 535 337 25 8 255 255 255
    press Return 0
    t0=$(now)
    until [ -f "$file" ] && [ "$(stat -c %s "$file")" -eq "$SAVE_SIZE" ]; do
        within "$t0" 15 || fail "no whole save file $(basename "$file") within 15 s of Yes to the priest"
        sleep 0.05
    done
}
