#!/usr/bin/env bash
# A data file that is missing or refused at start-up ends the game with exit code 1, names the
# file on standard error once (after the program's name, as every refusal), and shows it in the
# library's message box, which a player who started the game from a desktop sees; each box is
# dismissed here.
source "$(dirname "$0")/lib.sh"
require xdotool timeout pgrep

start_xvfb

# $1 the file below LNFData, $2 "missing" or "cut" (to 1000 bytes), $3 audio off (1) or on (0).
expect_refusal_shown() {
    local file=$1 how=$2 audio_off=$3
    make_game_dir
    set_audio_off "$audio_off"
    set_windowed_mode 1
    if [ "$how" = missing ]; then
        rm "$WORK/game/LNFData/$file"
    else
        truncate -s 1000 "$WORK/game/LNFData/$file"
    fi
    start_game
    wait_message_box "$file $how"
    pgrep -a -x xmessage | grep -q "LNFData/$file" || fail "$file $how: the box does not name the file"
    kill -0 "$GAME_PID" 2>/dev/null || fail "$file $how: the game ended before the box was dismissed"
    xdotool key --window "$BOX" Return 2>/dev/null || true
    wait_exit 10
    [ "$GAME_RC" -eq 1 ] || fail "$file $how: exit code $GAME_RC, expected 1"
    grep -q "LNFData/$file" "$WORK/game.err" || fail "$file $how: the file is not named on standard error"
    # Told once, in the form every refusal has.
    local told
    told=$(grep -c "LNFData/$file" "$WORK/game.err" || true)
    [ "$told" -eq 1 ] || fail "$file $how: the refusal is printed $told times: $(grep "LNFData/$file" "$WORK/game.err")"
    grep -q "^LNFPlay: LNFData/$file" "$WORK/game.err" ||
        fail "$file $how: the refusal lacks the program's prefix: $(grep "LNFData/$file" "$WORK/game.err")"
    note "$file $how: message box and standard error name it, exit code 1"
}

expect_refusal_shown Item.dat cut 1
expect_refusal_shown SG.dat missing 1
expect_refusal_shown Base.dat missing 1
expect_refusal_shown Return.dat cut 1
expect_refusal_shown Shops.dat missing 1
expect_refusal_shown Spells.dat cut 1
expect_refusal_shown LNC.dat missing 1
expect_refusal_shown Maps2.dat missing 1
expect_refusal_shown Music.dat missing 0
expect_refusal_shown Sound.dat cut 0
