# Sourced after lib.sh: the sample game in a window, silent, in developer mode (whose "-" key
# saves at once), started and shown up to its selection screen.
start_developer_game() {
    make_game_dir
    set_audio_off 1
    set_windowed_mode 1
    : >"$WORK/game/ZQMode"
    start_game
    wait_window 20
    # The window is found by name before it can be shot: wait until it can.
    for _ in $(seq 50); do shot "$WORK/first.png" 2>/dev/null && break; sleep 0.1; done
    wait_colour "$WORK/select.png" 10 "the selection screen" 20 220 198 120 10 255 0 0
}
