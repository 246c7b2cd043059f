// The layout walker: widths, signedness, element loops and the refusal of values that do not
// fit, on a small record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "data/Layout.h"

namespace lnf {
namespace {

struct Rec {
    char Name[4];
    int16_t A;
    int32_t Wide;       // stored in two unsigned bytes
    int16_t M[3][2];    // stored [j][k] with k outer, j inner
    double D;
};
Rec recs[3];

layout::FileLayout Describe() {
    using namespace layout;
    FileLayout l;
    l.Add(Rows(recs, 1, 2, {LNF_FIELD(Rec, Name), LNF_FIELD(Rec, A)}));
    l.Add(Column(recs, 1, 2, LNF_FIELD(Rec, Wide).InFile(2, false)));
    Segment pass = Rows(recs, 1, 1, {LNF_FIELD(Rec, M[0][0]).Elems(0, 1).Loops(2, 4)});
    pass.outerCount = 2;  // k
    pass.innerCount = 3;  // j
    l.Add(pass);
    l.Add(Skipped(3));
    l.Add(Column(recs, 2, 2, LNF_FIELD(Rec, D)));
    return l;
}

TEST(Layout, SizeAndItemPositions) {
    std::memset(recs, 0, sizeof recs);
    std::memcpy(recs[1].Name, "ab\0z", 4);
    recs[1].A = -2;
    recs[2].A = 0x1234;
    recs[1].Wide = 65535;
    recs[2].Wide = 7;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 2; ++k) recs[1].M[j][k] = static_cast<int16_t>(10 * j + k);
    recs[2].D = 1.5;

    const layout::FileLayout l = Describe();
    ASSERT_EQ(l.Size(), 2u * 6 + 2 * 2 + 6 * 2 + 3 + 8);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(layout::Encode(l, bytes, error)) << error;

    const uint8_t expectHead[] = {'a', 'b', 0, 'z', 0xfe, 0xff, 0, 0, 0, 0, 0x34, 0x12,
                                  0xff, 0xff, 7, 0};
    ASSERT_EQ(0, std::memcmp(bytes.data(), expectHead, sizeof expectHead));
    // k outer, j inner: M[0][0], M[1][0], M[2][0], M[0][1], M[1][1], M[2][1].
    const int16_t expectM[] = {0, 10, 20, 1, 11, 21};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expectM[i], static_cast<int16_t>(bytes[16 + 2 * i] | bytes[17 + 2 * i] << 8));

    Rec before[3];
    std::memcpy(before, recs, sizeof recs);
    std::memset(recs, 0, sizeof recs);
    layout::Decode(l, bytes.data());
    EXPECT_EQ(0, std::memcmp(before, recs, sizeof recs));
    EXPECT_EQ(65535, recs[1].Wide) << "an unsigned 16-bit item loads as 0..65535";
}

TEST(Layout, RefusesValuesThatDoNotFit) {
    const struct { int32_t value; bool fits; } cases[] = {
        {0, true}, {65535, true}, {65536, false}, {-1, false}};
    for (const auto& c : cases) {
        std::memset(recs, 0, sizeof recs);
        recs[2].Wide = c.value;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_EQ(c.fits, layout::Encode(Describe(), bytes, error)) << c.value;
        if (!c.fits) {
            EXPECT_NE(std::string::npos, error.find("Wide of record 2")) << error;
        }
    }
}

}  // namespace
}  // namespace lnf

#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"

namespace lnf {
namespace {

TEST(MapFileLayout, SizesMatchTheFileFormats) {
    EXPECT_EQ(kWorldMapFileSize, WorldMapLayout().Size());
    EXPECT_EQ(kTownMapFileSize, TownMapLayout().Size());
    EXPECT_EQ(kBlockFileSize, BlockFileLayout().Size());
}

TEST(MapFileLayout, MapNamesThatLeaveTheFolderAreRefused) {
    const struct { const char* name; int game; const char* path; } cases[] = {
        {"World", 1, "LNFData/Maps1/World.dat"}, {"Town", 4, "LNFData/Maps3/Town.dat"},
        {"", 2, ""}, {"../x", 2, ""}, {"a/b", 2, ""}, {"a\\b", 2, ""}, {"..", 1, ""}};
    for (const auto& c : cases) {
        char name[255] = {};
        std::snprintf(name, sizeof name, "%s", c.name);
        EXPECT_EQ(c.path, MapFilePath(c.game, name, sizeof name)) << c.name;
    }
}

}  // namespace
}  // namespace lnf

#include <sys/stat.h>

#include "data/FileIO.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

// Two counts and a long array per record; `Twice` also stores element 3 of the array of
// record 1 once more, before or after the array runs.
struct Group {
    int16_t Count;
    int16_t Max;
    int16_t Ids[600];
};
Group groups[4];

layout::FileLayout Groups(bool repeatFirst, bool repeatLast) {
    using namespace layout;
    FileLayout l;
    if (repeatFirst) l.Add(Column(groups, 1, 1, LNF_FIELD(Group, Ids).Elems(3, 1)));
    l.Add(Column(groups, 1, 3, LNF_FIELD(Group, Count)));
    l.Add(Column(groups, 1, 3, LNF_FIELD(Group, Max)));
    l.Add(Column(groups, 1, 3, LNF_FIELD(Group, Ids)));
    if (repeatLast) l.Add(Column(groups, 1, 1, LNF_FIELD(Group, Ids).Elems(3, 1)));
    return l;
}

TEST(Layout, LongRunsReadStraightIntoMemoryUnlessSomethingElseWritesThere) {
    const struct { bool first, last; std::size_t direct; } cases[] = {
        {false, false, 3}, {true, false, 2}, {false, true, 2}};
    test::TempWorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.last);
        const layout::FileLayout l = Groups(c.first, c.last);
        // The two count columns lie beside every array in memory without sharing a byte.
        EXPECT_EQ(c.direct, layout::DirectBlocks(l, 1024).size());

        std::vector<uint8_t> bytes(l.Size());
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
        std::memset(groups, 0, sizeof groups);
        layout::Decode(l, bytes.data());
        Group expected[4];
        std::memcpy(expected, groups, sizeof groups);

        std::FILE* f = std::fopen("LNFData/groups.dat", "wb");
        ASSERT_NE(nullptr, f);
        ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
        std::memset(groups, 0, sizeof groups);
        ASSERT_TRUE(LoadLayout("LNFData/groups.dat", l)) << DataError();
        EXPECT_EQ(0, std::memcmp(expected, groups, sizeof groups));
        // The repeated element ends as its later copy: the file's last item when it comes
        // after the runs, else its place in record 1's run (after the first item and the two
        // count columns of three records).
        const std::size_t later = c.last ? bytes.size() - 2 : 2 + 2 * 6 + 3 * 2;
        if (c.first || c.last) {
            EXPECT_EQ(static_cast<int16_t>(bytes[later] | bytes[later + 1] << 8), groups[1].Ids[3]);
        }
    }
}

}  // namespace
}  // namespace lnf
