// The checks made on the library datafiles before any object is used: object counts and
// kinds, the monster picture count, missing and foreign files, damaged and cut-short files
// (the sample game's own datafiles, cut and bit-flipped), and the password left cleared.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/LNCStructs.h"
#include "engine/Datafiles.h"
#include "engine/Pictures.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/NewWorldFixture.h"

namespace lnf {
namespace {

using test::FakeDatafile;
using test::StartHeadless;

TEST(Datafiles, ObjectsAreCheckedForCountAndKind) {
    FakeDatafile short_(17, DAT_BITMAP), wrong(18, DAT_BITMAP), good(18, DAT_BITMAP);
    wrong.objects[9].type = DAT_MIDI;
    EXPECT_FALSE(CheckDatafileObjects(short_.data(), kScreenDatafile, 18, DAT_BITMAP));
    EXPECT_NE(DataError().find("LNFData/Screenbmp.dat"), std::string::npos) << DataError();
    EXPECT_NE(DataError().find("17"), std::string::npos) << DataError();
    EXPECT_FALSE(CheckDatafileObjects(wrong.data(), kScreenDatafile, 18, DAT_BITMAP));
    EXPECT_NE(DataError().find("object 9"), std::string::npos) << DataError();
    EXPECT_TRUE(CheckDatafileObjects(good.data(), kScreenDatafile, 18, DAT_BITMAP));
    EXPECT_FALSE(CheckDatafileObjects(nullptr, kMusicDatafile, 61, DAT_MIDI));
}

TEST(Datafiles, MonsterPicturesAreClampedToThoseThere) {
    test::FillMinimalDatabase();
    FakeDatafile three(3, DAT_BITMAP), many(2500, DAT_BITMAP);
    BMPData = three.data();
    Monsters[1].MonsterCount = 5;
    EXPECT_EQ(MonsterPictureCount(), 3);
    Monsters[1].MonsterCount = 2;
    EXPECT_EQ(MonsterPictureCount(), 2);
    Monsters[1].MonsterCount = -4;
    EXPECT_EQ(MonsterPictureCount(), 0);
    BMPData = many.data();
    Monsters[1].MonsterCount = 3000;
    EXPECT_EQ(MonsterPictureCount(), 1999) << "Mon holds pictures 1..1999";
    BMPData = nullptr;
}

TEST(Datafiles, MissingOrForeignFilesNameTheFile) {
    StartHeadless();
    test::TempWorkDir dir;
    EXPECT_EQ(LoadCheckedDatafile(kGraphicsDatafile, kGraphicsObjects, DAT_BITMAP), nullptr);
    EXPECT_NE(DataError().find("LNFData/Graphics.dat: cannot be opened"), std::string::npos)
        << DataError();
    std::FILE* f = std::fopen(kGraphicsDatafile, "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a datafile at all", f);
    std::fclose(f);
    EXPECT_EQ(LoadCheckedDatafile(kGraphicsDatafile, kGraphicsObjects, DAT_BITMAP), nullptr);
    EXPECT_NE(DataError().find("LNFData/Graphics.dat: is not a datafile"), std::string::npos)
        << DataError();
}

TEST(Datafiles, ThePasswordIsClearedAfterTheRead) {
    StartHeadless();
    test::TempWorkDir dir;
    LoadCheckedDatafile(kScreenDatafile, kScreenObjects, DAT_BITMAP);  // absent
    std::FILE* g = std::fopen(kScreenDatafile, "wb");
    std::fputs("garbage", g);
    std::fclose(g);
    LoadCheckedDatafile(kScreenDatafile, kScreenObjects, DAT_BITMAP);  // present, refused
    // A packed-file write now must not be encrypted.
    PACKFILE* p = pack_fopen("plain.txt", F_WRITE);
    ASSERT_NE(p, nullptr);
    pack_fputs("hello", p);
    pack_fclose(p);
    char text[16] = {};
    std::FILE* f = std::fopen("plain.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(text, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(text, "hello");
}

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const char* path, const std::vector<char>& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The sample game's datafiles, cut short at many points and with bits flipped: each is
// refused with a message naming it, or loads whole; none may bring the program down.
TEST(Datafiles, DamagedFilesAreRefusedWithoutACrash) {
    StartHeadless();
    const std::string sample = std::string(LNF_BINARY_DIR) + "/sample/LNFData/";
    struct File {
        const char* name;
        int count, kind;
    } files[] = {{"Monbit.dat", 1, DAT_BITMAP},
                 {"Music.dat", kMusicObjects, DAT_MIDI},
                 {"Sound.dat", kSoundObjects, DAT_SAMPLE}};
    for (const File& file : files) {
        const std::vector<char> whole = ReadAll(sample + file.name);
        if (whole.empty()) GTEST_SKIP() << "the sample game is not built: " << sample;
        test::TempWorkDir dir;
        const std::string path = std::string("LNFData/") + file.name;
        DATAFILE* intact = nullptr;
        WriteAll(path.c_str(), whole);
        intact = LoadCheckedDatafile(path.c_str(), file.count, file.kind);
        ASSERT_NE(intact, nullptr) << DataError();
        unload_datafile(intact);
        for (int cut = 1; cut < 40; ++cut) {
            std::vector<char> bytes(whole.begin(), whole.begin() + whole.size() * cut / 40);
            WriteAll(path.c_str(), bytes);
            EXPECT_EQ(LoadCheckedDatafile(path.c_str(), file.count, file.kind), nullptr)
                << file.name << " cut at " << bytes.size();
            EXPECT_NE(DataError().find(path), std::string::npos) << DataError();
        }
        unsigned state = 7;
        for (int round = 0; round < 40; ++round) {
            std::vector<char> bytes = whole;
            for (int k = 0; k < 3; ++k) {
                state = state * 1103515245u + 12345u;
                bytes[(state >> 8) % bytes.size()] ^= static_cast<char>(1 << (state % 8));
            }
            WriteAll(path.c_str(), bytes);
            if (DATAFILE* d = LoadCheckedDatafile(path.c_str(), file.count, file.kind))
                unload_datafile(d);
        }
    }
}

}  // namespace
}  // namespace lnf
