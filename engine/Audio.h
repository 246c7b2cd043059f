// Music and sound by number; silent when audio is off.
#pragma once

struct MIDI;
struct SAMPLE;

namespace lnf {

// Tune numbers.
enum MusicNumber {
    MusicSave = 0,
    MusicJoin = 1,
    MusicCursed = 2,
    MusicDeath = 3,
    MusicEndingOne = 6,
    MusicBattleOne = 7,
    MusicEndingTwo = 14,
    MusicBattleTwo = 15,
    MusicEndingThree = 22,
    MusicBattleThree = 23,
    MusicBird = 41,
    MusicShip = 43,
    MusicInn = 44,
    MusicTitle = 45,
};

// Sound numbers.
enum SoundNumber {
    SoundSwing = 0,
    SoundTileDamage = 1,
    SoundConfirm = 2,
    SoundSpellDamage = 3,
    SoundBump = 4,
    SoundFound = 5,
    SoundCritical = 6,
    SoundMiss = 7,
    SoundDodge = 8,
    SoundDoor = 9,
    SoundMonsterSwing = 10,
    SoundHurt = 11,
    SoundHit = 13,
    SoundLevelUp = 14,
    SoundEscape = 15,
    SoundSpellCast = 16,
    SoundTeleport = 17,
    SoundLongTeleport = 19,
    SoundVictory = 20,
    SoundWarp = 21,
};

constexpr int kTunes = 61;       // tune numbers 0..60
constexpr int kSounds = 22;      // sound numbers 0..21
extern MIDI* MusicFx[kTunes + 1];     // slot n + 1 holds tune n; slot 0 is always empty
extern SAMPLE* SoundFx[kSounds + 1];  // slot n + 1 holds sound n
extern int CMusic;                    // the tune playing, as its number + 100; 0 before any

// The library's playback, replaceable by tests.
struct AudioOps {
    void (*PlayMidi)(MIDI* midi, bool loop);  // nullptr stops the music
    void (*PlaySample)(SAMPLE* sample, int volume, int pan, int frequency, bool loop);
    void (*StopAll)();
};
AudioOps RealAudio();
extern AudioOps AudioOut;

// Whether a sound driver was installed; without one the real playback does nothing.
void SetAudioDevice(bool installed);

// Empty slots, no tune playing.
void ResetAudio();

void PlayMusic(int Category);
void PlaySound(int SoundID);
// Stops the music and every sample (before the datafiles go at exit).
void StopAudio();

}  // namespace lnf
