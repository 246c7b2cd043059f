// The save file: its size and the places of fields in each section, the tables written and
// read back, saves that are refused, and saves that cannot be written.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "data/Layout.h"
#include "data/RecordLayouts.h"
#include "tests/unit/SaveFixture.h"

namespace lnf {
namespace {

using test::FileBytes;
using test::GetLE;
using test::MemberAt;
using test::MemberShortAt;
using test::PutLE;
using test::SlotAt;
using test::WorldAt;
using test::WriteBytes;

// Checks the save file from both sides: the bytes WriteSaveFile lays down and the state
// ReadSaveFile rebuilds from them. The tests that touch the disk make the global tables loadable,
// write them to kPath, then look at fields by offset or spoil bytes and read the file again. A
// failed write explains itself through DataError, a refused read through LoadRefusal. Since the
// tables are globals, a test must change them between a write and a read, or values left in memory
// would pass for loaded ones.
const std::string kPath = "LNFData/LNFT1.sav";

class SaveFile : public test::SaveGameTest {};

TEST_F(SaveFile, LayoutHasTheSizeOfEverySection) {
    EXPECT_EQ(18951794u, SaveFileLayout().Size());
    // With members of 808090 bytes, slots of 2068 and world records of 10842, the sum is 8080900 +
    // 2000 + 26884 + 10842000 + 10 = 18951794. The last 10 bytes are the options: BattMsg in one,
    // Speed in eight, EasyMode in one.
    EXPECT_EQ(kSaveFileBytes, 10 * kSaveMemberBytes + 2000 + 13 * kSaveSlotBytes + 1000 * kSaveWorldBytes + 10);
    // The sections follow each other without gaps, so a change in one record's size moves every
    // section behind it and makes older saves unreadable.
    EXPECT_EQ(kSaveBagAt, 10 * kSaveMemberBytes);
    EXPECT_EQ(kSaveSlotsAt, kSaveBagAt + 2000);
    EXPECT_EQ(kSaveWorldAt, kSaveSlotsAt + 13 * kSaveSlotBytes);
    EXPECT_EQ(kSaveOptionsAt, kSaveWorldAt + 1000 * kSaveWorldBytes);
}

// A value set in memory and the place it must take in the file.
struct Placed {
    const char* what;
    // Counted from the start of the file, from zero, whereas the tables' own indexes start at 1.
    std::size_t offset;
    int width;
    // Compared as a signed number, so it must fit the signed range of width bytes.
    int64_t value;
    // Empty where MakeLoadable already leaves the expected value in memory.
    std::function<void()> set;
};

TEST_F(SaveFile, FieldsLieAtTheirOffsets) {
    MakeLoadable();
    // In the 420 block the command arrays are interleaved, 16 bytes per index: ReplaceCommand[5]
    // lies at 420 + 4 * 16 + 10 = 494. In the spell tables at 8056 the first index runs fastest:
    // [3][7] is entry 6 * 100 + 2 = 602, 2408 bytes in. The entry for [100][2000] ends at 808056,
    // where ClassesMastered begins.
    const std::vector<Placed> cases = {
        {"member 1 name", MemberAt(1), 1, 'Z', [] { Party[1].Name[0] = 'Z'; }},
        {"member 2 DamageSelf", MemberShortAt(2, 0), 2, -7, [] { Party[2].DamageSelf = -7; }},
        {"member 2 ClassID", MemberShortAt(2, test::kClassID), 2, 1, [] {}},
        {"member 4 PartyCharCount", MemberShortAt(4, test::kPartyCharCount), 2, 9, [] { Party[4].PartyCharCount = 9; }},
        {"member 10 XPUp", MemberShortAt(10, test::kXPUp), 2, 321, [] { Party[10].XPUp = 321; }},
        {"member 1 Gold", MemberAt(1) + 380, 4, 123456789, [] { Party[1].Gold = 123456789; }},
        {"member 1 XP", MemberAt(1) + 416, 4, 987654, [] { Party[1].XP = 987654; }},
        {"member 1 ReplaceCommand[5]", MemberAt(1) + 420 + 4 * 16 + 10, 2, 55, [] { Party[1].ReplaceCommand[5] = 55; }},
        {"member 2 UBattleCommandsID[100]", MemberAt(2) + 420 + 99 * 16 + 14, 2, 66,
         [] { Party[2].UBattleCommandsID[100] = 66; }},
        {"member 2 BattleSpellsIDCount[1]", MemberAt(2) + 420 + 2, 2, 44, [] { Party[2].BattleSpellsIDCount[1] = 44; }},
        {"member 1 SkillsLinkedtoSpellID[1]", MemberAt(1) + 2020, 2, 17, [] { Party[1].SkillsLinkedtoSpellID[1] = 17; }},
        {"member 1 ArmorElements[10]", MemberAt(1) + 2036 + 18, 2, 3, [] { Party[1].ArmorElements[10] = 3; }},
        {"member 1 SpellsLearned[2000]", MemberAt(1) + 2056 + 3998, 2, 1, [] { Party[1].SpellsLearned[2000] = 1; }},
        {"member 1 MonstersDeadCount[1]", MemberAt(1) + 6056, 2, 250, [] { Party[1].MonstersDeadCount[1] = 250; }},
        {"member 1 BattleSpellsID[3][7]", MemberAt(1) + 8056 + ((7 - 1) * 100 + (3 - 1)) * 4, 2, 1234,
         [] { Party[1].BattleSpellsID[3][7] = 1234; }},
        {"member 6 MapSpellsID[100][2000]", MemberAt(6) + 8056 + (1999 * 100 + 99) * 4 + 2, 2, 1999,
         [] { Party[6].MapSpellsID[100][2000] = 1999; }},
        {"member 1 ClassesMastered[17]", MemberAt(1) + 808056 + 32, 2, 1, [] { Party[1].ClassesMastered[17] = 1; }},
        {"bag item 1", kSaveBagAt, 2, 9, [] { PartyItems[1].Quanity = 9; }},
        {"bag item 1000", kSaveBagAt + 1998, 2, 99, [] { PartyItems[1000].Quanity = 99; }},
        {"slot 1 AI", SlotAt(1), 2, 12, [] { BattleLogic[1].AI = 12; }},
        {"slot 2 PartyMemberID", SlotAt(2) + test::kSlotPartyMemberID, 2, 2, [] {}},
        {"slot 13 UPartyMemberIDCount", SlotAt(13) + 50, 2, 4, [] { BattleLogic[13].UPartyMemberIDCount = 4; }},
        {"slot 2 HP", SlotAt(2) + 52, 4, 70000, [] { BattleLogic[2].HP = 70000; }},
        {"slot 2 MPMax", SlotAt(2) + 64, 4, 800, [] { BattleLogic[2].MPMax = 800; }},
        {"slot 3 SummonDead[1000]", SlotAt(3) + 68 + 1998, 2, 1, [] { BattleLogic[3].SummonDead[1000] = 1; }},
        {"world 1 DayTime", WorldAt(1), 2, DayTimeDusk, [] {}},
        {"world 1 LandID", WorldAt(1) + test::kLandID, 2, 1, [] {}},
        {"world 1 SpriteX", WorldAt(1) + test::kSpriteX, 2, 120, [] {}},
        {"world 1 SpriteY", WorldAt(1) + test::kSpriteY, 2, 340, [] {}},
        {"world 1000 BirdFace", WorldAt(1000) + 28, 2, 4, [] { SaveFiles[1000].BirdFace = 4; }},
        {"world 2 ReturnY[100]", WorldAt(2) + 42 + 99 * 8 + 6, 2, 77, [] { SaveFiles[2].ReturnY[100] = 77; }},
        {"world 3 NPCVisable[1000]", WorldAt(3) + 842 + 999 * 6 + 4, 2, 1, [] { SaveFiles[3].NPCVisable[1000] = 1; }},
        {"world 3 NPCGiveItem[2]", WorldAt(3) + 842 + 6 + 2, 2, 1, [] { SaveFiles[3].NPCGiveItem[2] = 1; }},
        {"world 1000 PermFlag[2000]", WorldAt(1000) + 6842 + 3998, 2, 1, [] { SaveFiles[1000].PermFlag[2000] = 1; }},
        {"BattMsg", kSaveOptionsAt, 1, 4, [] {}},
        {"EasyMode", kSaveOptionsAt + 9, 1, -1, [] { EasyMode = -1; }},
    };
    // All values are set before one single write, so no two cases may use the same field.
    for (const Placed& c : cases) c.set();
    // Kept out of the cases because their values are integers. 1.75 has an exact binary form, so
    // the comparison below can ask for equality.
    Speed = 1.75;
    ASSERT_TRUE(WriteSaveFile(kPath)) << DataError();
    const std::vector<uint8_t> bytes = FileBytes(kPath);
    // Must stop the test on a short file, because the offsets below count on the full length.
    ASSERT_EQ(kSaveFileBytes, bytes.size());
    // The sign is extended from the field's top bit: DamageSelf is stored as F9 FF and comes back
    // as -7. EasyMode -1 is written without complaint, although a read refuses it.
    for (const Placed& c : cases) EXPECT_EQ(c.value, GetLE(bytes, c.offset, c.width, true)) << c.what;
    double speed;
    // Copied bytewise because the double starts at an odd offset, where reading it through a
    // pointer would be misaligned.
    std::memcpy(&speed, &bytes[kSaveOptionsAt + 1], 8);
    EXPECT_EQ(1.75, speed) << "Speed follows BattMsg unaligned";
}

// Every stored field of every section is the same after a write and a read.
TEST_F(SaveFile, TheTablesComeBackThroughWriteAndRead) {
    FillVariedLoadableState(7);
    ASSERT_TRUE(WriteSaveFile(kPath)) << DataError();
    const std::vector<uint8_t> saved = FileBytes(kPath);

    // Without this second fill, a read that took nothing from the file would still pass.
    FillVariedLoadableState(99);  // a different game in memory
    ASSERT_TRUE(ReadSaveFile(kPath)) << LoadRefusal();

    // Encoding the tables again covers every field of the layout in one comparison, with no list
    // of fields to keep up to date.
    std::vector<uint8_t> again;
    std::string error;
    ASSERT_TRUE(layout::Encode(SaveFileLayout(), again, error)) << error;
    ASSERT_EQ(saved.size(), again.size());
    // Counts the equal leading bytes, so it reaches the full size when nothing differs. Otherwise
    // a failure shows an offset that can be traced to a section, not a dump of both buffers.
    std::size_t firstDiff = 0;
    while (firstDiff < saved.size() && saved[firstDiff] == again[firstDiff]) ++firstDiff;
    EXPECT_EQ(saved.size(), firstDiff) << "first differing byte";
}

// A stored 0 is replaced, not refused, unlike the 7 among the bad saves. The 5 set in between
// shows that the 3 comes from the read.
TEST_F(SaveFile, AMessageSpeedOfNoneReadsAsThree) {
    MakeLoadable();
    BattMsg = 0;
    ASSERT_TRUE(WriteSaveFile(kPath));
    BattMsg = 5;
    ASSERT_TRUE(ReadSaveFile(kPath)) << LoadRefusal();
    EXPECT_EQ(3, BattMsg);
}

TEST_F(SaveFile, BadSavesAreRefusedAndChangeNothing) {
    // Builds a change that overwrites one two-byte field. The offset and value are captured by
    // copy, because the change runs long after putShort has returned.
    auto putShort = [](std::size_t at, int v) {
        return [at, v](std::vector<uint8_t>& b) { PutLE(b, at, 2, v); };
    };
    // Each case spoils one thing in an otherwise good save, so the word expected in the refusal
    // points to the check that caught it. Many values lie just past a limit, such as 101 return
    // points or member 11. The return map case changes the second entry, which is in use because
    // MakeLoadable sets ReturnCount to 2.
    const std::vector<BadSave> cases = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "found 0"},
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }, "found 18951793"},
        {"one byte long", [](std::vector<uint8_t>& b) { b.push_back(0); }, "expected 18951794"},
        {"map 0", putShort(WorldAt(1) + test::kLandID, 0), "LandID"},
        {"map 1001", putShort(WorldAt(1) + test::kLandID, 1001), "LandID"},
        {"position off the world", putShort(WorldAt(1) + test::kSpriteX, 499), "SpriteX"},
        {"position off the town",
         [](std::vector<uint8_t>& b) {
             // The map changes together with the position, because the limit depends on the map: X
             // 40 fits the town, while Y 100 is just past its last row, 99. On the world map even
             // Y 340 is accepted.
             PutLE(b, WorldAt(1) + test::kLandID, 2, 2);
             PutLE(b, WorldAt(1) + test::kSpriteX, 2, 40);
             PutLE(b, WorldAt(1) + test::kSpriteY, 2, 100);
         },
         "SpriteY"},
        {"negative position", putShort(WorldAt(1) + test::kSpriteY, -3), "SpriteY"},
        {"time of day 4", putShort(WorldAt(1) + test::kDayTime, 4), "DayTime"},
        {"outside map 1001", putShort(WorldAt(1) + test::kOutsideLandID, 1001), "OutsideLandID"},
        {"ship map -1", putShort(WorldAt(1) + test::kShipLandID, -1), "ShipLandID"},
        {"101 return points", putShort(WorldAt(1) + test::kReturnCount, 101), "ReturnCount"},
        {"return map 5000", putShort(WorldAt(1) + 42 + 8 * 1, 5000), "ReturnLandID"},
        {"no member", putShort(MemberShortAt(1, test::kPartyCharCount), 0), "PartyCharCount"},
        {"five members", putShort(MemberShortAt(1, test::kPartyCharCount), 5), "PartyCharCount"},
        {"member 11 in slot 2", putShort(SlotAt(2) + test::kSlotPartyMemberID, 11), "PartyMemberID"},
        {"class 101", putShort(MemberShortAt(2, test::kClassID), 101), "ClassID"},
        {"class 0", putShort(MemberShortAt(1, test::kClassID), 0), "ClassID"},
        {"sprite 500", putShort(MemberShortAt(1, test::kSpriteID), 500), "SpriteID"},
        {"message speed 7", [](std::vector<uint8_t>& b) { b[kSaveOptionsAt] = 7; }, "BattMsg"},
        {"difficulty 3", [](std::vector<uint8_t>& b) { b[kSaveOptionsAt + 9] = 3; }, "EasyMode"},
        {"difficulty -1", [](std::vector<uint8_t>& b) { b[kSaveOptionsAt + 9] = 0xff; }, "EasyMode"},
    };
    // Calls ReadSaveFile directly, so these refusals come from the checks on the file's contents,
    // before a map is loaded.
    ExpectRefused(cases, [] { return ReadSaveFile(kPath); });
}

// A save refused after its read (its map could not be loaded) puts back all the read took.
TEST_F(SaveFile, ARefusalAfterTheReadPutsBackWhatTheReadTook) {
    MakeLoadable();
    ASSERT_TRUE(WriteSaveFile(kPath));
    // The game in memory must differ from the saved one, or putting it back could not be told from
    // leaving the loaded one.
    FillVariedLoadableState(5);
    PartyCharCount = 3;
    const StateCopy before = StateCopy::Take();
    ASSERT_TRUE(ReadSaveFile(kPath)) << LoadRefusal();
    // Proves that the read did replace the state; otherwise the comparison after RefuseSave would
    // hold without anything being put back.
    ASSERT_FALSE(before == StateCopy::Take());
    EXPECT_FALSE(RefuseSave("the map is gone"));
    EXPECT_TRUE(before == StateCopy::Take());
    EXPECT_EQ("the map is gone", LoadRefusal());
    ClearLoadRefusal();
    EXPECT_EQ("", LoadRefusal());
}

// Lists a folder in sorted order, since readdir promises none, so that two listings can be
// compared. Names that begin with a dot are left out, and a folder that cannot be opened gives an
// empty list.
std::vector<std::string> FilesIn(const char* folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder)) {
        while (const dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The file-size limit stops the writing at a chosen byte, as a full disk would.
class FileSizeLimit {
public:
    // With a limit of 4096, a file can take bytes 0 to 4095 and the write beyond them fails.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process. Once it is ignored, the write returns an error
        // that the saving code can handle.
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit r = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Limit and signal handling belong to the whole process, so both must be put back before other
    // code writes files.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_;
    void (*previous_)(int);
};

TEST_F(SaveFile, InterruptedSaveKeepsThePreviousOne) {
    MakeLoadable();
    PartyGold = 111;
    ASSERT_TRUE(WriteSaveFile(kPath));
    const std::vector<uint8_t> old = FileBytes(kPath);
    const std::vector<std::string> files = FilesIn("LNFData");
    PartyGold = 222;
    // The stops fall before the first byte, after it, within the first member, three bytes into
    // the first world record, and one byte before the end. The last one catches a writer that
    // overlooks a failure in its final piece.
    for (rlim_t stopAt : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{kSaveWorldAt + 3}, rlim_t{kSaveFileBytes - 1}}) {
        SCOPED_TRACE(stopAt);
        bool saved;
        {
            // The inner block lifts the limit before the checks run, so it cannot cut off output
            // of the test program itself.
            FileSizeLimit limit(stopAt);
            saved = WriteSaveFile(kPath);
        }
        EXPECT_FALSE(saved);
        EXPECT_NE(std::string::npos, DataError().find(kPath)) << DataError();
        EXPECT_TRUE(FileBytes(kPath) == old);
        EXPECT_EQ(files, FilesIn("LNFData")) << "no temporary file is left";
    }
    // The failed attempts must not stand in the way of a later save. PartyGold is member 1's Gold,
    // so 222 appears at offset 380.
    ASSERT_TRUE(WriteSaveFile(kPath));
    EXPECT_EQ(222, GetLE(FileBytes(kPath), MemberAt(1) + 380, 4, true));
}

TEST_F(SaveFile, SaveWithoutItsFolderFails) {
    MakeLoadable();
    // The path is relative, so the command acts on the current directory. The save has to report
    // the missing folder, not create it.
    ASSERT_EQ(0, std::system("rm -rf LNFData"));
    EXPECT_FALSE(WriteSaveFile(kPath));
    EXPECT_NE(std::string::npos, DataError().find(kPath));
}

}  // namespace
}  // namespace lnf
