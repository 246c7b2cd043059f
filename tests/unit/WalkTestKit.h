// Shared set-up of the walking, step-effect, teleport and field-action tests: a small town and
// a world in the tables, a party of members in battle slots, and a recorder of every sound and
// tune started.
#pragma once

#include <vector>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Walking.h"
#include "tests/support/DbFixture.h"

namespace lnf::test {

// Records the numbers of the sounds and tunes played while it lives. Every slot holds a
// stand-in handle that is never touched, only compared.
class AudioLog {
public:
    AudioLog() : saved_(AudioOut) {
        current_ = this;
        ResetAudio();
        for (int s = 1; s <= kSounds; ++s) SoundFx[s] = reinterpret_cast<SAMPLE*>(&slots_[s]);
        for (int t = 1; t <= kTunes; ++t) MusicFx[t] = reinterpret_cast<MIDI*>(&slots_[t]);
        AudioOut = AudioOps{PlayMidi, PlaySample, StopAll};
    }
    ~AudioLog() {
        AudioOut = saved_;
        ResetAudio();
        current_ = nullptr;
    }
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;

    std::vector<int> sounds;  // sound numbers, in order
    std::vector<int> tunes;   // tune numbers, in order

    int Count(int sound) const {
        int n = 0;
        for (int s : sounds) n += s == sound;
        return n;
    }

private:
    AudioOps saved_;
    static inline AudioLog* current_ = nullptr;
    static inline char slots_[kTunes + kSounds + 2];

    static int SlotOf(const void* handle) {
        return static_cast<int>(static_cast<const char*>(handle) - slots_);
    }
    static void PlayMidi(MIDI* midi, bool) {
        if (midi != nullptr) current_->tunes.push_back(SlotOf(midi) - 1);
    }
    static void PlaySample(SAMPLE* sample, int, int, int, bool) {
        current_->sounds.push_back(SlotOf(sample) - 1);
    }
    static void StopAll() {}
};

// Map 1 is a world map, map 2 a town map (from the minimal database). Every cell of both is
// plain free ground of layer-1 block 1; blocks: layer 1 -- 2 blocked, 3..6 one-way up, right,
// down, left, 7 water, 74 always free though marked blocked; layer 2 -- 2 blocked.
inline void FillWalkWorld() {
    FillMinimalDatabase();
    DarkStep = 0;
    Blocks1[2].Passable = 1;
    for (int code = 2; code <= 5; ++code) Blocks1[code + 1].Passable = static_cast<int16_t>(code);
    Blocks1[7].ShipPassable = 1;
    Blocks1[74].Passable = 1;
    Blocks2[2].Passable = 1;
    for (int x = 1; x < kWorldSize; ++x)
        for (int y = 1; y < kWorldSize; ++y) MapBlocks[x][y].ID1 = 1;
    for (int x = 1; x < kTownSize; ++x)
        for (int y = 1; y < kTownSize; ++y) NMapBlocks[x][y].ID1 = 1;
}

// Makes the current map the town (map 2) or the world (map 1), with the player at (x, y).
inline void StandOn(int land, int x, int y) {
    LandID = land;
    MapSize = static_cast<int16_t>(MapValues[land].Size == 0 ? 500 : 100);
    SpriteX = x;
    SpriteY = y;
}

// Members 1..n in battle slots 1..n, alive, each with 100/50 of 100/50 HP and MP.
inline void MakeParty(int n) {
    PartyCharCount = static_cast<int16_t>(n);
    CharBattleCount = static_cast<int16_t>(n);
    for (int m = 1; m <= n; ++m) {
        PartyDef& p = Party[m];
        p.ClassID = 1;
        p.SpriteID = static_cast<int16_t>(m);
        p.HP = p.HPMax = p.HPMax2 = 100;
        p.MP = p.MPMax = p.MPMax2 = 50;
        p.Dead = 0;
        BattleLogic[m].PartyMemberID = static_cast<int16_t>(m);
    }
    LeadMember = 1;
}

}  // namespace lnf::test
