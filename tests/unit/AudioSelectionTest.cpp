// Which tune and which sound play: the rules of PlayMusic and PlaySound with audio off and
// on, recorded through the playback seam; and the real playback with no sound driver.
#include <gtest/gtest.h>

#include <vector>

#include "data/Globals.h"
#include "engine/Audio.h"

namespace lnf {
namespace {

// Swaps the AudioOut table for lambdas that append to midiCalls and sampleCalls, so a test can
// read which handle was chosen and with which settings. SetUp resets the globals, empties both
// lists and gives each numbered slot its own address. A test then sets flags, calls PlayMusic or
// PlaySound, and compares the recorded calls as well as CMusic, LastMusic and NoRepeat. TearDown
// puts the saved table back. The last test bypasses the recorders by installing RealAudio itself.
struct MidiCall {
    MIDI* midi;
    bool loop;
};
struct SampleCall {
    SAMPLE* sample;
    int volume, pan, frequency;
    bool loop;
};
std::vector<MidiCall> midiCalls;
std::vector<SampleCall> sampleCalls;

// Stand-ins for the library's handles: only their addresses are compared.
char tuneHandles[kTunes + 1];
// The extra element lets slot numbers up to kSounds index the array directly, each with a distinct
// address.
char soundHandles[kSounds + 1];
MIDI* Tune(int slot) { return reinterpret_cast<MIDI*>(&tuneHandles[slot]); }
SAMPLE* Sound(int slot) { return reinterpret_cast<SAMPLE*>(&soundHandles[slot]); }

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        ResetAudio();
        midiCalls.clear();
        sampleCalls.clear();
        // Must come before the assignments below, or TearDown would restore the recorders.
        saved_ = AudioOut;
        AudioOut.PlayMidi = [](MIDI* m, bool loop) { midiCalls.push_back({m, loop}); };
        AudioOut.PlaySample = [](SAMPLE* s, int v, int p, int f, bool loop) {
            sampleCalls.push_back({s, v, p, f, loop});
        };
        AudioOut.StopAll = [] {};
        // Slot 0 is not filled; the death screen test relies on it being null.
        for (int slot = 1; slot <= kTunes; ++slot) MusicFx[slot] = Tune(slot);
        for (int slot = 1; slot <= kSounds; ++slot) SoundFx[slot] = Sound(slot);
    }
    void TearDown() override {
        AudioOut = saved_;
        ResetAudio();
    }
    AudioOps saved_;
};

TEST_F(AudioTest, AudioOffPlaysNothingAndKeepsNoRepeat) {
    DisSound = 1;
    NoRepeat = 1;
    PlayMusic(MusicTitle);
    PlaySound(SoundConfirm);
    EXPECT_TRUE(midiCalls.empty());
    EXPECT_TRUE(sampleCalls.empty());
    EXPECT_EQ(NoRepeat, 1);
    EXPECT_EQ(CMusic, 0);
}

TEST_F(AudioTest, ATunePlaysItsSlotLoopingAndIsRemembered) {
    PlayMusic(MusicTitle);
    ASSERT_EQ(midiCalls.size(), 1u);
    // A tune's slot is its number plus 1 and CMusic holds its number plus 100, so tune 45 gives
    // slot 46 and 145.
    EXPECT_EQ(midiCalls[0].midi, Tune(46));
    EXPECT_TRUE(midiCalls[0].loop);
    EXPECT_EQ(CMusic, 145);
    EXPECT_EQ(LastMusic, 45);
    PlayMusic(0);
    EXPECT_EQ(midiCalls.back().midi, Tune(1));
    PlayMusic(60);
    EXPECT_EQ(midiCalls.back().midi, Tune(61));
}

TEST_F(AudioTest, TheTunePlayingIsNotRestarted) {
    PlayMusic(12);
    // Set between the two calls to show that a repeat of the current tune leaves before the flag
    // is handled.
    NoRepeat = 1;
    PlayMusic(12);
    EXPECT_EQ(midiCalls.size(), 1u);
    EXPECT_EQ(NoRepeat, 1) << "not cleared either";
}

TEST_F(AudioTest, NoRepeatPlaysOnceAndIsCleared) {
    NoRepeat = 1;
    PlayMusic(MusicSave);
    ASSERT_EQ(midiCalls.size(), 1u);
    EXPECT_FALSE(midiCalls[0].loop);
    EXPECT_EQ(NoRepeat, 0);
}

TEST_F(AudioTest, BattleTunesLeaveTheMapTuneToResume) {
    PlayMusic(10);
    BattleBool = 1;
    PlayMusic(MusicBattleTwo);
    EXPECT_EQ(LastMusic, 10);
    EXPECT_EQ(CMusic, 115);
}

TEST_F(AudioTest, NegativeTunesStopTheMusicOnlyOnTheDeathScreen) {
    PlayMusic(10);
    NoRepeat = 1;
    // Outside the death screen a negative tune plays nothing, yet it still uses up NoRepeat.
    PlayMusic(-1);
    EXPECT_EQ(midiCalls.size(), 1u);
    EXPECT_EQ(NoRepeat, 0);
    GameStart = GameStartDead;
    PlayMusic(-1);
    ASSERT_EQ(midiCalls.size(), 2u);
    EXPECT_EQ(midiCalls[1].midi, nullptr) << "the empty slot 0 stops the music";
    // -1 follows the usual sums: slot -1 + 1 = 0, CMusic -1 + 100 = 99.
    EXPECT_EQ(CMusic, 99);
}

TEST_F(AudioTest, TuneNumbersWithoutASlotPlayNothing) {
    PlayMusic(10);
    for (int n : {61, 1000, 32767}) PlayMusic(n);
    // Needed so that the negatives below are refused for lacking a slot (-2 would be slot -1), not
    // for being negative.
    GameStart = GameStartDead;
    for (int n : {-2, -32768}) PlayMusic(n);
    EXPECT_EQ(midiCalls.size(), 1u);
    EXPECT_EQ(CMusic, 110);
    EXPECT_EQ(LastMusic, 10);
}

TEST_F(AudioTest, ASoundPlaysOnceAtItsVolumePanAndPitch) {
    PlaySound(SoundConfirm);
    ASSERT_EQ(sampleCalls.size(), 1u);
    const SampleCall& c = sampleCalls[0];
    EXPECT_EQ(c.sample, Sound(3));
    EXPECT_EQ(c.volume, 170);
    EXPECT_EQ(c.pan, 128);
    EXPECT_EQ(c.frequency, 1000);
    EXPECT_FALSE(c.loop);
    PlaySound(SoundWarp);
    EXPECT_EQ(sampleCalls.back().sample, Sound(22));
}

TEST_F(AudioTest, SoundNumbersWithoutASlotPlayNothing) {
    // Sounds also sit one slot above their number, so 21 is the last valid one.
    for (int n : {-1, 22, 500, -32768}) PlaySound(n);
    SoundFx[5] = nullptr;
    PlaySound(4);
    EXPECT_TRUE(sampleCalls.empty());
}

TEST_F(AudioTest, WithoutASoundDriverNothingIsPlayed) {
    // The real playback; the handles are not real, so any call into the library would crash.
    AudioOut = RealAudio();
    SetAudioDevice(false);
    PlayMusic(MusicTitle);
    PlaySound(SoundConfirm);
    StopAudio();
    // Unlike with DisSound set, the tune is still remembered although nothing is heard.
    EXPECT_EQ(CMusic, 145);
}

}  // namespace
}  // namespace lnf
