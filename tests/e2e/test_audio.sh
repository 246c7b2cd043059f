#!/usr/bin/env bash
# Sound into a WAV file: with audio on, the title tune plays from start-up (the WAV is not
# silent); with audio off nothing is played, and the game starts even though the tune and
# sample datafiles are absent (so they are never opened).
source "$(dirname "$0")/lib.sh"
require xdotool sox

FREEPATS=/usr/share/midi/freepats
FREEPATS_CFG=/etc/timidity/freepats.cfg
[ -f "$FREEPATS_CFG" ] || fail "freepats is not installed (run scripts/setup)"

# ALSA's default device: a file plugin writing WAV to $AUDIO_OUT, over the null device.
cat >"$WORK/asound.conf" <<'EOF'
pcm.!default {
    type plug
    slave {
        pcm "lnfwav"
        format S16_LE
    }
}
pcm.lnfwav {
    type file
    slave.pcm "null"
    file {
        @func getenv
        vars [ AUDIO_OUT ]
        default "/dev/null"
    }
    format "wav"
}
EOF

# The software synthesiser's patch set: freepats in the index format the library reads
# (programs counted from 1, the drum kit as a multipatch block).
mkdir -p "$WORK/patches"
ln -s "$FREEPATS/Tone_000" "$WORK/patches/Tone_000"
ln -s "$FREEPATS/Drum_000" "$WORK/patches/Drum_000"
awk '
    /^drumset/ { mode = "drum"; next }
    /^bank/ { mode = "tone"; next }
    /^[ \t]*[0-9]+[ \t]/ {
        file = $2; sub(/\.pat$/, "", file)
        if (mode == "tone") tone[$1 + 1] = file; else if (mode == "drum") drum[$1] = file
    }
    END {
        for (i = 1; i <= 128; i++) if (i in tone) print i, tone[i]
        print "129-256 begin_multipatch"
        for (i = 0; i < 128; i++) if (i in drum) print i, drum[i]
        print "end_multipatch"
    }' "$FREEPATS_CFG" >"$WORK/patches/default.cfg"

# The library's settings: the mixer writes one 10 ms period at a time (real time into the
# never-blocking file device), and the patch set above.
mkdir -p "$WORK/allegro"
cat >"$WORK/allegro/allegro.cfg" <<EOF
[sound]
alsa_fragsize = 441
patches = $WORK/patches/default.cfg
EOF

AUDIO_ENV=(ALLEGRO="$WORK/allegro" ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$WORK/asound.conf")

# RMS amplitude of a WAV from 0.3 s to 2.3 s.
rms() { sox "$1" -n trim 0.3 2 stat 2>&1 | awk '/RMS +amplitude/ {print $3}'; }

# The title tune plays for 3 s of the game selection, then the game is quit.
run_and_quit() {
    wait_window 20
    wait_selection
    sleep 3
    quit_game
}

start_xvfb

# Audio on: the title tune.
make_game_dir
set_audio_off 0
set_windowed_mode 1
start_game "${AUDIO_ENV[@]}" AUDIO_OUT="$WORK/on.wav"
run_and_quit
[ -s "$WORK/on.wav" ] || fail "no WAV was written with audio on"
level=$(rms "$WORK/on.wav")
awk -v l="$level" 'BEGIN { exit !(l > 0.01) }' || fail "the title tune is not audible (RMS $level)"
note "audio on: title tune RMS $level"

# Audio off, the tune and sample datafiles absent: the game starts, plays nothing, quits.
make_game_dir
set_audio_off 1
set_windowed_mode 1
rm "$WORK/game/LNFData/Music.dat" "$WORK/game/LNFData/Sound.dat"
start_game "${AUDIO_ENV[@]}" AUDIO_OUT="$WORK/off.wav"
wait_window 20
wait_selection
copy_shot "$SCREEN" "$WORK/select.png"
expect_colour "game selection with audio off" "$WORK/select.png" 60 220 200 104 8 255 0 0
sleep 1.5  # time in which a sound would be written
quit_game
if [ -s "$WORK/off.wav" ]; then
    level=$(rms "$WORK/off.wav")
    awk -v l="$level" 'BEGIN { exit !(l < 0.001) }' || fail "sound with audio off (RMS $level)"
else
    level=none
fi
note "audio off, no Music.dat or Sound.dat: started and quit, RMS $level"
