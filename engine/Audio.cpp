/*
 * Plays tunes and sounds by number through the function table AudioOut, which starts as the real
 * playback and can be swapped. DisSound stops requests before they reach the table, while `device`
 * silences the real functions themselves, so replacements are called even without a driver.
 */
#include "engine/Audio.h"

#include <allegro.h>

#include "data/Globals.h"

namespace lnf {

MIDI* MusicFx[kTunes + 1];
SAMPLE* SoundFx[kSounds + 1];
int CMusic;

namespace {

bool device = false;

void RealPlayMidi(MIDI* midi, bool loop) {
    if (!device) return;
    play_midi(midi, loop ? TRUE : FALSE);
}

void RealPlaySample(SAMPLE* sample, int volume, int pan, int frequency, bool loop) {
    if (!device || sample == nullptr) return;
    play_sample(sample, volume, pan, frequency, loop ? TRUE : FALSE);
}

void RealStopAll() {
    if (!device) return;
    play_midi(nullptr, FALSE);
    for (SAMPLE* s : SoundFx)
        if (s != nullptr) stop_sample(s);
}

}  // namespace

AudioOps RealAudio() { return AudioOps{RealPlayMidi, RealPlaySample, RealStopAll}; }

AudioOps AudioOut = RealAudio();

void SetAudioDevice(bool installed) { device = installed; }

void ResetAudio() {
    for (MIDI*& m : MusicFx) m = nullptr;
    for (SAMPLE*& s : SoundFx) s = nullptr;
    CMusic = 0;
}

void PlayMusic(int Category) {
    if (DisSound != 0) return;
    // A tune already playing goes on without a restart, and NoRepeat keeps its value for the next
    // call. The added 100 tells tune 0 from the 0 that means no tune.
    if (CMusic == Category + 100) return;
    const int slot = Category + 1;
    // Tune -1 on the death screen selects the empty slot 0, which stops the music. Numbers
    // without a slot play nothing.
    if ((Category >= 0 || GameStart == GameStartDead) && slot >= 0 && slot <= kTunes) {
        AudioOut.PlayMidi(MusicFx[slot], NoRepeat != 1);
        // A tune started during a battle is not recorded, so LastMusic still names the one from
        // before it.
        if (BattleBool == 0) LastMusic = static_cast<int16_t>(Category);
        CMusic = Category + 100;
    }
    NoRepeat = 0;
}

void PlaySound(int SoundID) {
    if (DisSound != 0) return;
    const int slot = SoundID + 1;
    if (SoundID < 0 || slot > kSounds) return;
    if (SoundFx[slot] == nullptr) return;
    AudioOut.PlaySample(SoundFx[slot], 170, 128, 1000, false);
}

void StopAudio() { AudioOut.StopAll(); }

}  // namespace lnf
