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
