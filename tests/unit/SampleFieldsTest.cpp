// The fields a sample record source may set, line by line: the names of the record types, every
// array as one field over all its elements in memory (also those a file leaves out, and arrays
// a file stores as separate columns or interleaved passes), the record ranges, the width and
// terminator checks, and the messages of every refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "tools/SampleFields.h"

namespace lnf::sample {
namespace {

struct Case {
    const char* kind;
    int id;
    const char* key;
    std::vector<int> elements;  // empty: no element list
    const char* value;
    const char* error;          // "" when the line is accepted; else the message after the key
    bool (*stored)();           // accepted lines: the value is where it belongs
};

const std::string k49(49, 'a'), k50(50, 'a'), k254(254, 'm'), k255(255, 'm');

const Case kCases[] = {
    // An array kept as one column per element: every element of the memory array, by index.
    {"spell", 5, "Calculation", {0}, "1", "", [] { return Spells[5].Calculation[0] == 1; }},
    {"spell", 5, "Calculation", {2}, "3", "", [] { return Spells[5].Calculation[2] == 3; }},
    {"spell", 5, "Calculation", {3}, "1", "element 3 is outside 0..2", nullptr},
    {"spell", 5, "Calculation", {}, "1", "an array: name its elements, as in Field[1] = value",
     nullptr},
    {"spell", 5, "Calculation[1]", {}, "1", "no such field of a spell", nullptr},
    // A field stored in two columns is one field; widths are those of memory.
    {"spell", 5, "SpellCount", {}, "7", "", [] { return Spells[5].SpellCount == 7; }},
    {"spell", 5, "MinAmount", {}, "70000", "", [] { return Spells[5].MinAmount == 70000; }},
    {"spell", 5, "MPCost", {}, "40000", "40000 does not fit the field", nullptr},
    {"spell", 5, "MPCost", {}, "-32768", "", [] { return Spells[5].MPCost == -32768; }},
    {"spell", 2000, "Name", {}, "Last", "",
     [] { return std::strcmp(Spells[2000].Name, "Last") == 0; }},
    {"spell", 2001, "Name", {}, "x", "spell 2001 is outside 1..2000", nullptr},
    {"spell", 0, "Name", {}, "x", "spell 0 is outside 1..2000", nullptr},
    // A text array: eight texts of 50, each with room for its terminator.
    {"speech", 3, "Lines", {1, 2}, "Hello", "",
     [] { return std::strcmp(Speeches[3].Lines[1], "Hello") == 0 &&
                 std::strcmp(Speeches[3].Lines[2], "Hello") == 0; }},
    {"speech", 3, "Lines", {7}, k49.c_str(), "",
     [] { return std::string(Speeches[3].Lines[7]) == k49; }},
    {"speech", 3, "Lines", {1}, k50.c_str(), "the text is 50 characters; at most 49 fit", nullptr},
    {"speech", 3, "Lines", {8}, "x", "element 8 is outside 0..7", nullptr},
    {"speech", 3, "Lines", {}, "x", "an array: name its elements, as in Field[1] = value", nullptr},
    {"speech", 999, "RequiredLevel", {}, "2", "", [] { return Speeches[999].RequiredLevel == 2; }},
    {"speech", 0, "RequiredLevel", {}, "2", "speech 0 is outside 1..999", nullptr},
    // Whole-table files: the gap words are not fields; elements the file leaves out are.
    {"monster", 7, "Pad1", {}, "1", "no such field of a monster", nullptr},
    {"monster", 7, "Pad2", {}, "1", "no such field of a monster", nullptr},
    {"monster", 7, "Picture", {}, "slime", "", nullptr},  // read by the builder itself
    {"monster", 7, "Elements", {0}, "4", "", [] { return Monsters[7].Elements[0] == 4; }},
    {"monster", 7, "SpellsEditor", {2000}, "1", "",
     [] { return Monsters[7].SpellsEditor[2000] == 1; }},
    {"monster", 7, "SpellsEditor", {2001}, "1", "element 2001 is outside 0..2000", nullptr},
    {"monster", 7, "HPMax", {}, "100000", "", [] { return Monsters[7].HPMax == 100000; }},
    {"base", 1, "Pad", {}, "1", "no such field of a base", nullptr},
    {"base", 499, "XP", {}, "10", "", [] { return Base[499].XP == 10; }},
    {"base", 500, "XP", {}, "10", "base 500 is outside 1..499", nullptr},
    // One column per element, over fewer elements than memory holds.
    {"shop", 2, "SpeechID", {0, 9}, "12", "",
     [] { return Shops[2].SpeechID[0] == 12 && Shops[2].SpeechID[9] == 12; }},
    {"shop", 2, "SpeechID", {10}, "1", "element 10 is outside 0..9", nullptr},
    {"shop", 2, "ItemID", {7}, "3", "", [] { return Shops[2].ItemID[7] == 3; }},
    {"shop", 2, "ItemID", {8}, "3", "element 8 is outside 0..7", nullptr},
    // The interleaved passes of the item file: a run of elements and a column of every item.
    {"item", 4, "XYOn", {}, "1", "", [] { return Items[4].XYOn == 1 && Items[5].XYOn == 0; }},
    {"item", 4, "XYOn", {1}, "1", "not an array: no element list", nullptr},
    {"item", 4, "ArmorElements", {0, 10}, "255", "",
     [] { return Items[4].ArmorElements[0] == 255 && Items[4].ArmorElements[10] == 255; }},
    {"item", 4, "ArmorElements", {1}, "256", "256 does not fit the field", nullptr},
    {"item", 4, "EquipStats", {}, "x", "no such field of a item", nullptr},
    {"item", 4, "SpellID", {}, "-1", "-1 does not fit the field", nullptr},
    {"item", 4, "SpellID", {}, "abc", "\"abc\" is not a number", nullptr},
    {"item", 4, "BuyPrice", {}, "-5", "", [] { return Items[4].BuyPrice == -5; }},
    // Column files of the other kinds.
    {"class", 3, "Nick", {}, "Ninechars", "",
     [] { return std::strcmp(Class[3].Nick, "Ninechars") == 0; }},
    {"class", 3, "Nick", {}, "Tenchars!!", "the text is 10 characters; at most 9 fit", nullptr},
    {"class", 3, "EquipableItemID", {500}, "9", "",
     [] { return Class[3].EquipableItemID[500] == 9; }},
    {"class", 3, "Immunity", {0}, "1", "", [] { return Class[3].Immunity[0] == 1; }},
    {"command", 2, "SpellsEnabled", {0, 2000}, "1", "",
     [] {
         return BattleCommands[2].SpellsEnabled[0] == 1 &&
                BattleCommands[2].SpellsEnabled[2000] == 1;
     }},
    {"battle", 6, "MonID", {0, 1000}, "5", "",
     [] { return Battles[6].MonID[0] == 5 && Battles[6].MonID[1000] == 5; }},
    {"battle", 6, "MonID", {1001}, "5", "element 1001 is outside 0..1000", nullptr},
    {"return", 100, "ReturnShipY", {}, "8", "", [] { return Return[100].ReturnShipY == 8; }},
    {"return", 101, "Name", {}, "x", "return 101 is outside 1..100", nullptr},
    {"character", 9, "XP", {}, "2147483647", "", [] { return Characters[9].XP == 2147483647; }},
    {"setup", 4, "BirdY", {}, "3", "", [] { return SetupGame[4].BirdY == 3; }},
    {"setup", 5, "BirdY", {}, "3", "setup 5 is outside 1..4", nullptr},
    {"map", 1000, "Name", {}, k254.c_str(), "",
     [] { return std::strlen(MapValues[1000].Name) == 254; }},
    {"map", 1, "Name", {}, k255.c_str(), "the text is 255 characters; at most 254 fit",
     nullptr},
};

class SampleFields : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
};

TEST_F(SampleFields, LinesAreSetByNameOrRefusedWithTheirMessage) {
    for (const Case& c : kCases) {
        ResetState();
        const std::string what = std::string(c.kind) + " " + std::to_string(c.id) + " " + c.key;
        const RecordKind* kind = FindRecordKind(c.kind);
        ASSERT_NE(nullptr, kind) << what;
        Assignment line;
        line.key = c.key;
        line.hasElements = !c.elements.empty();
        line.elements = c.elements;
        line.value = c.value;
        line.where = "t.txt:4";
        std::string error;
        const bool ok = ApplyAssignment(*kind, c.id, line, error);
        if (c.error[0] == '\0') {
            EXPECT_TRUE(ok) << what << ": " << error;
            if (ok && c.stored) {
                EXPECT_TRUE(c.stored()) << what;
            }
        } else {
            EXPECT_FALSE(ok) << what;
            EXPECT_EQ(std::string("t.txt:4: ") + c.key + ": " + c.error, error) << what;
        }
    }
}

TEST_F(SampleFields, SectionsOfUnknownKindsAreRefused) {
    EXPECT_EQ(nullptr, FindRecordKind("potion"));
    EXPECT_EQ(nullptr, FindRecordKind("movie"));
    Section s;
    s.kind = "potion";
    s.ids = {1};
    s.where = "t.txt:2";
    std::string error;
    EXPECT_FALSE(ApplySection(s, error));
    EXPECT_EQ("t.txt:2: unknown record kind \"potion\"", error);
}

TEST_F(SampleFields, ASectionSetsEveryLineInEachOfItsRecords) {
    Section s;
    s.kind = "return";
    s.ids = {2, 4};
    s.where = "t.txt:1";
    Assignment name;
    name.key = "Name";
    name.value = "Dock";
    Assignment x;
    x.key = "ReturnShipX";
    x.value = "12";
    s.lines = {name, x};
    std::string error;
    ASSERT_TRUE(ApplySection(s, error)) << error;
    for (int id : {2, 4}) {
        EXPECT_STREQ("Dock", Return[id].Name) << id;
        EXPECT_EQ(12, Return[id].ReturnShipX) << id;
    }
    EXPECT_EQ(0, Return[3].ReturnShipX);
}

}  // namespace
}  // namespace lnf::sample
