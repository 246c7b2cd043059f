// A game state that a save can hold and a load accepts, the maps it stands on, and the bytes
// of a save file read and changed at their offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"
#include "engine/SavedGame.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/support/RecordFill.h"
#include "tests/unit/MapFixture.h"

namespace lnf::test {

inline std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// A little-endian number of `width` bytes at `offset`.
inline void PutLE(std::vector<uint8_t>& bytes, std::size_t offset, int width, int64_t value) {
    for (int i = 0; i < width; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}
inline int64_t GetLE(const std::vector<uint8_t>& bytes, std::size_t offset, int width, bool isSigned) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    if (isSigned && width < 8 && (v >> (8 * width - 1)) & 1) v |= ~uint64_t{0} << (8 * width);
    return static_cast<int64_t>(v);
}

// Offsets in the save file.
inline std::size_t MemberAt(int p) { return (p - 1) * kSaveMemberBytes; }
inline std::size_t MemberShortAt(int p, int k) { return MemberAt(p) + 256 + 2 * k; }  // k 0..61
inline std::size_t SlotAt(int b) { return kSaveSlotsAt + (b - 1) * kSaveSlotBytes; }
inline std::size_t WorldAt(int w) { return kSaveWorldAt + (w - 1) * kSaveWorldBytes; }
// Places of the two-byte member fields (k) and the position fields of a world record.
enum MemberShort { kAI = 7, kClassID = 14, kPartyCharCount = 43, kSpriteID = 48, kXPUp = 61 };
enum WorldShort {
    kDayTime = 0, kLandID = 6, kReturnCount = 16, kOutsideLandID = 10, kShipLandID = 20,
    kBirdLandID = 30, kSpriteX = 38, kSpriteY = 40
};
constexpr std::size_t kSlotPartyMemberID = 32;

// The world map 1 ("World") and the town map 2 ("Town", indoors) of game 1, with LNC.dat.
class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadlessLibrary();
        FillMinimalDatabase();
        GameID = 1;
        MapValues[2].Outside = 0;
        MakeFolder("LNFData/Maps1");
        ASSERT_TRUE(BlockBytes().Write());
        ASSERT_TRUE(WriteMapFile("LNFData/Maps1/World.dat", MapBytes(499).bytes));
        ASSERT_TRUE(WriteMapFile("LNFData/Maps1/Town.dat", MapBytes(99).bytes));
        ASSERT_TRUE(SaveSpeeches1()) << DataError();
        ASSERT_TRUE(SaveConfigDefaults());
    }

    static bool SaveConfigDefaults() {
        std::vector<uint8_t> keys(72, 0), joystick(80, 0);
        const int ids[9] = {0, 13, 24, 67, 84, 83, 85, 82, 19};
        for (int e = 0; e < 9; ++e) PutLE(keys, 8 * e, 4, ids[e]);
        PutLE(keys, 8 * 1 + 4, 4, 1);
        PutLE(keys, 8 * 2 + 4, 4, 1);
        const int slots[13] = {0, 0, 1, 2, 4, 5, 6, 7, 3, 4, 5, 6, 7};
        for (int s = 0; s < 13; ++s) PutLE(joystick, 4 * s, 4, slots[s]);
        return WriteBytes("LNFData/LNFCfg.dat", keys) && WriteBytes("LNFData/Joystick.dat", joystick);
    }

    // Every stored table filled with varied values, then made loadable: a party of two
    // (members 1 and 2) on the world map, their learned commands those their class starts
    // with (the load sets them so), the lead member 2.
    void FillVariedLoadableState(uint32_t seed) {
        FillBytes(Party, sizeof Party, seed);
        FillBytes(PartyItems, sizeof PartyItems, seed + 1);
        FillBytes(BattleLogic, sizeof BattleLogic, seed + 2);
        FillBytes(SaveFiles, sizeof SaveFiles, seed + 3);
        MakeLoadable();
    }

    void MakeLoadable() {
        PartyCharCount = 2;
        BattleLogic[1].PartyMemberID = 1;
        BattleLogic[2].PartyMemberID = 2;
        for (int id : {1, 2}) {
            PartyDef& m = Party[id];
            m.ClassID = 1;
            m.SpriteID = static_cast<int16_t>(id + 1);
            m.CommandsLearnedCount = 1;
            for (int c = 1; c <= 100; ++c) m.CommandsLearned[c] = c == 1 ? 1 : 0;
        }
        LeadMember = 2;
        SaveFilesDef& world = SaveFiles[1];
        world.OutsideLandID = 2;
        world.ShipLandID = 1;
        world.BirdLandID = 0;
        world.ReturnCount = 2;
        for (int e = 1; e <= 100; ++e) {
            world.ReturnLandID[e] = static_cast<int16_t>(e % 3);
            world.ReturnNameID[e] = static_cast<int16_t>(e);
        }
        LandID = 1;
        SpriteX = 120;
        SpriteY = 340;
        DayTime = DayTimeDusk;
        // The place as a save records it.
        world.LandID = 1;
        world.SpriteX = 120;
        world.SpriteY = 340;
        world.DayTime = DayTimeDusk;
        BattMsg = 4;
        EasyMode = 2;
        Speed = 2.5;
    }


    // A change of a good save's bytes that must be refused, and a word its refusal says.
    struct BadSave {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> change;
        const char* says;
    };
    // Everything a load may change, to show that a refused load changed nothing.
    struct StateCopy {
        std::vector<uint8_t> tables;
        std::vector<double> scalars;
        static StateCopy Take() {
            StateCopy c;
            for (const auto& [p, n] : {std::pair<const void*, std::size_t>{Party, sizeof Party},
                                       {PartyItems, sizeof PartyItems},
                                       {BattleLogic, sizeof BattleLogic},
                                       {SaveFiles, sizeof SaveFiles}})
                c.tables.insert(c.tables.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
            c.scalars = {double(BattMsg), double(EasyMode), double(SpriteX), double(SpriteY), double(LandID),
                         double(DayTime), double(PlayerSprite), double(Dark), Speed};
            return c;
        }
        bool operator==(const StateCopy& o) const { return tables == o.tables && scalars == o.scalars; }
    };
    // Each bad save (a good one with its change) is refused by `load`, which says whether it
    // took the save: the game in memory stays as it was, and the refusal names the file and
    // says its word.
    void ExpectRefused(const std::vector<BadSave>& cases, const std::function<bool()>& load) {
        const std::string path = SaveFilePath(GameID);
        MakeLoadable();
        ASSERT_TRUE(WriteSaveFile(path));
        const std::vector<uint8_t> good = FileBytes(path);
        FillVariedLoadableState(5);  // the game the refused loads must leave alone
        PartyCharCount = 3;
        const StateCopy before = StateCopy::Take();
        for (const BadSave& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<uint8_t> bytes = good;
            c.change(bytes);
            ASSERT_TRUE(WriteBytes(path, bytes));
            EXPECT_FALSE(load());
            EXPECT_TRUE(before == StateCopy::Take());
            EXPECT_NE(std::string::npos, LoadRefusal().find(path)) << LoadRefusal();
            EXPECT_NE(std::string::npos, LoadRefusal().find(c.says)) << LoadRefusal();
        }
    }

    test::TempWorkDir dir;
    test::HostFake host;
};

}  // namespace lnf::test
