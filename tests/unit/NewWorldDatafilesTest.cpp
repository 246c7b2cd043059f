// The checks made on the library datafiles before any object is used: object counts and
// kinds, the monster picture count, missing and foreign files, damaged and cut-short files
// (the sample game's own datafiles, cut and bit-flipped), and the password left cleared.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/LNCStructs.h"
#include "engine/Datafiles.h"
#include "engine/Pictures.h"
#include "tests/support/DbFixture.h"
#include "tools/SampleArt.h"
#include "tools/SampleDatafile.h"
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
    // A datafile that did not load arrives here as null and must be refused before its objects are
    // counted.
    EXPECT_FALSE(CheckDatafileObjects(nullptr, kMusicDatafile, 61, DAT_MIDI));
}

// The count is the smallest of what the first monster record claims, what the datafile holds and
// 1999, and never below 0. So 5 claimed with 3 there gives 3, 2 claimed gives 2, -4 gives 0, and
// 3000 claimed with 2500 there gives 1999.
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
    // The global points into a local of this test and must not outlive it.
    BMPData = nullptr;
}

// The two refusals need different wording: first the file is absent, then it exists but does not
// start as a datafile does.
TEST(Datafiles, MissingOrForeignFilesNameTheFile) {
    StartHeadless();
    test::TempWorkDir dir;
    EXPECT_EQ(LoadCheckedDatafile(kGraphicsDatafile, kGraphicsObjects, DAT_BITMAP), nullptr);
    EXPECT_NE(DataError().find("LNFData/Graphics.dat: cannot be opened"), std::string::npos)
        << DataError();
    // Written with plain stdio, so the library adds no signature or encryption of its own and the
    // loader meets the raw text.
    std::FILE* f = std::fopen(kGraphicsDatafile, "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a datafile at all", f);
    std::fclose(f);
    EXPECT_EQ(LoadCheckedDatafile(kGraphicsDatafile, kGraphicsObjects, DAT_BITMAP), nullptr);
    EXPECT_NE(DataError().find("LNFData/Graphics.dat: is not a datafile"), std::string::npos)
        << DataError();
}

// The packfile password is global to the library and applies to packfiles opened later, for
// writing too. Both early ways out of the loader are taken, an absent file and a refused one,
// because each could return with the password still set.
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
    // Read back with plain stdio, which shows the bytes as they lie on disk; through the library
    // an encrypted file could be decrypted again and look right. The zeroed array ends the five
    // characters for the string comparison.
    char text[16] = {};
    std::FILE* f = std::fopen("plain.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(text, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(text, "hello");
}

// A file that cannot be opened gives an empty vector, which the damage test takes as a sign to
// skip.
std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The mode truncates, so a shorter cut leaves no tail of the longer file written before it. A
// failed assertion returns from this helper only, not from the test that called it.
void WriteAll(const char* path, const std::vector<char>& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Whether two loaded objects of one kind are the same: pictures pixel for pixel, tunes track
// for track, samples sample for sample.
::testing::AssertionResult SameObject(const DATAFILE& a, const DATAFILE& b) {
    // The kinds must match before anything else, since the casts below rest on them. Contents are
    // compared for pictures, tunes and samples; objects of another kind pass on equal kinds alone.
    if (a.type != b.type) return ::testing::AssertionFailure() << "kinds differ";
    if (a.type == DAT_BITMAP) {
        auto* x = static_cast<BITMAP*>(a.dat);
        auto* y = static_cast<BITMAP*>(b.dat);
        // Equal sizes keep every coordinate of the loop inside both pictures, and equal depths
        // make the raw pixel values comparable.
        if (bitmap_color_depth(x) != bitmap_color_depth(y) || x->w != y->w || x->h != y->h)
            return ::testing::AssertionFailure() << "picture sizes or depths differ";
        for (int row = 0; row < x->h; ++row)
            for (int col = 0; col < x->w; ++col)
                if (getpixel(x, col, row) != getpixel(y, col, row))
                    return ::testing::AssertionFailure() << "pixel " << col << "," << row << " differs";
    } else if (a.type == DAT_MIDI) {
        auto* x = static_cast<MIDI*>(a.dat);
        auto* y = static_cast<MIDI*>(b.dat);
        if (x->divisions != y->divisions) return ::testing::AssertionFailure() << "divisions differ";
        // The length is compared first, so memcmp never runs past the shorter track, and an empty
        // track's data pointer is not touched.
        for (int t = 0; t < MIDI_TRACKS; ++t)
            if (x->track[t].len != y->track[t].len ||
                (x->track[t].len > 0 &&
                 std::memcmp(x->track[t].data, y->track[t].data, x->track[t].len) != 0))
                return ::testing::AssertionFailure() << "track " << t << " differs";
    } else if (a.type == DAT_SAMPLE) {
        auto* x = static_cast<SAMPLE*>(a.dat);
        auto* y = static_cast<SAMPLE*>(b.dat);
        if (x->bits != y->bits || x->stereo != y->stereo || x->freq != y->freq ||
            x->priority != y->priority || x->len != y->len || x->loop_start != y->loop_start ||
            x->loop_end != y->loop_end || x->param != y->param)
            return ::testing::AssertionFailure() << "sample fields differ";
        // The length counts sample frames, not bytes: 100 stereo frames of 16 bits take 100 * 2 *
        // 2 = 400 bytes.
        const std::size_t bytes = x->len * (x->stereo ? 2 : 1) * (x->bits / 8);
        if (std::memcmp(x->data, y->data, bytes) != 0)
            return ::testing::AssertionFailure() << "sample data differs";
    }
    return ::testing::AssertionSuccess();
}

// The game reads each datafile in one pass and builds its objects itself: they must be what
// the library's own loader makes of the same file, for both 16-bit pixel layouts (headless,
// and that of the X11 screen).
TEST(Datafiles, OnePassObjectsAreTheLibrarysObjects) {
    StartHeadless();
    const std::string sample = std::string(LNF_BINARY_DIR) + "/sample/LNFData/";
    const char* names[] = {"Music.dat", "Sound.dat", "Monbit.dat", "Screenbmp.dat"};
    // The first row keeps the layout in force at the start, both as a case of its own and as the
    // values put back at the end; the second has red at bit 11, green at 5 and blue at 0.
    const int shifts[2][3] = {{_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16}, {11, 5, 0}};
    for (const auto& layout : shifts) {
        // Set before either load, because pixels are converted to the current layout while a file
        // is read. Both loaders then have to agree under the same shifts.
        _rgb_r_shift_16 = layout[0], _rgb_g_shift_16 = layout[1], _rgb_b_shift_16 = layout[2];
        for (const char* name : names) {
            const std::string path = sample + name;
            packfile_password(LNF_DATAFILE_PASSWORD);
            DATAFILE* library = load_datafile(path.c_str());
            // Cleared before the game's loader runs, which therefore has to set the password for
            // itself.
            packfile_password(nullptr);
            if (library == nullptr) GTEST_SKIP() << "the sample game is not built: " << sample;
            // A minimum of one object lets files of different lengths through the same call; the
            // full count is compared with the library's just below.
            DATAFILE* ours = LoadCheckedDatafile(path.c_str(), 1, library[0].type);
            ASSERT_NE(ours, nullptr) << DataError();
            ASSERT_EQ(DatafileCount(ours), DatafileCount(library)) << name;
            for (int i = 0; i < DatafileCount(ours); ++i)
                EXPECT_TRUE(SameObject(ours[i], library[i])) << name << " object " << i;
            // The library's own function frees what the game's loader built, so the array, objects
            // and properties must be allocated in the way that function releases them.
            unload_datafile(ours);
            unload_datafile(library);
        }
    }
    // These shifts are library globals; left changed, they would alter the pictures made by later
    // tests in the same process.
    _rgb_r_shift_16 = shifts[0][0], _rgb_g_shift_16 = shifts[0][1], _rgb_b_shift_16 = shifts[0][2];
}

// A small datafile in the forms the library reads: a 16-bit picture, a tune and a sample
// (and a 24-bit picture where asked), stored or compressed as a whole, with a name property
// before every object, or each object compressed on its own.
enum class Form { Stored, Compressed, WithNames, ObjectsCompressed, Picture24 };

// The order is fixed: picture, tune, sample. The picture must stay first, since the loading test
// asks for a bitmap as the first object.
std::vector<sample::DatafileObject> SmallObjects(bool picture24) {
    BITMAP* picture = create_bitmap_ex(16, 5, 3);
    // The steps are wide enough that no two of the 15 colours are equal even in 16 bits, so
    // swapped rows, columns or channels would show. The largest values, 160 and 120, stay below
    // 256.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) putpixel(picture, x, y, makecol16(40 * x, 60 * y, 200));
    // One pixel holds the transparent colour, so its conversion is compared as well.
    putpixel(picture, 1, 1, bitmap_mask_color(picture));
    std::vector<sample::DatafileObject> objects(1, sample::BitmapObject(picture));
    destroy_bitmap(picture);
    if (picture24) {
        sample::DatafileObject& o = objects[0];
        // The header is three 16-bit numbers, high byte first: 24 bits, width 2, height 1. With
        // two pixels of three bytes the object is 6 + 6 = 12 bytes long, and the size written to
        // the file follows from that.
        std::vector<uint8_t> data = {0, 24, 0, 2, 0, 1};  // 2 x 1, blue-green-red per pixel
        for (uint8_t v : {10, 20, 30, 200, 100, 0}) data.push_back(v);
        o.data = data;
    }
    sample::DatafileObject tune;
    std::string error;
    // An EXPECT, because an ASSERT returns without a value and cannot be used in a function that
    // returns the objects.
    EXPECT_TRUE(sample::MidiObject(sample::MakeTune(3), tune, error)) << error;
    objects.push_back(tune);
    sample::Pcm pcm;
    // Silence, both signs and both ends of the 16-bit range, where a slip in sign or byte order
    // would show.
    pcm.samples = {0, 1000, -1000, 32767, -32768};
    objects.push_back(sample::SampleObject(pcm));
    return objects;
}

// Builds the file by hand: magic, object count, then kind, two sizes and data for each object. The
// password has to be set before the file is opened, as encryption covers it from the start.
void WriteSmallDatafile(const char* path, Form form) {
    const std::vector<sample::DatafileObject> objects = SmallObjects(form == Form::Picture24);
    packfile_password(LNF_DATAFILE_PASSWORD);
    PACKFILE* f = pack_fopen(path, form == Form::Compressed ? F_WRITE_PACKED : F_WRITE_NOPACK);
    ASSERT_NE(f, nullptr);
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(static_cast<int32_t>(objects.size()), f);
    for (const sample::DatafileObject& o : objects) {
        if (form == Form::WithNames) {
            // A property is its own marker, a name tag, a length and the text without a
            // terminator. It belongs to the object after it and is not counted, so the count in
            // the header stays 3.
            pack_mputl(DAT_PROPERTY, f);
            pack_mputl(DAT_NAME, f);
            pack_mputl(4, f);
            pack_fwrite("NAME", 4, f);
        }
        pack_mputl(static_cast<int32_t>(o.type), f);
        const long size = static_cast<long>(o.data.size());
        if (form == Form::ObjectsCompressed) {
            // The chunk writes both size fields itself when closed, so none are written by hand
            // here. Closing returns the parent file, which must be taken back into f for the next
            // object.
            PACKFILE* chunk = pack_fopen_chunk(f, TRUE);
            ASSERT_NE(chunk, nullptr);
            pack_fwrite(o.data.data(), size, chunk);
            f = pack_fclose_chunk(chunk);
        } else {
            // The size in the file and the size once unpacked; they are equal because this object
            // is stored as it is.
            pack_mputl(static_cast<int32_t>(size), f);
            pack_mputl(static_cast<int32_t>(size), f);
            pack_fwrite(o.data.data(), size, f);
        }
    }
    pack_fclose(f);
    packfile_password(nullptr);
}

// Each form overwrites the same path and is then read by both loaders. The library's result is the
// measure, so no expected pixels or bytes are written out. The 24-bit picture is converted to the
// 16-bit depth set at the start, which brings that conversion into the comparison.
TEST(Datafiles, EveryFormOfTheLibraryLoadsAsTheLibraryLoadsIt) {
    StartHeadless();
    test::TempWorkDir dir;
    const struct {
        Form form;
        const char* name;
    } forms[] = {{Form::Stored, "stored"},
                 {Form::Compressed, "compressed"},
                 {Form::WithNames, "with names"},
                 {Form::ObjectsCompressed, "objects compressed on their own"},
                 {Form::Picture24, "with a 24-bit picture"}};
    for (const auto& f : forms) {
        WriteSmallDatafile(kScreenDatafile, f.form);
        packfile_password(LNF_DATAFILE_PASSWORD);
        DATAFILE* library = load_datafile(kScreenDatafile);
        packfile_password(nullptr);
        ASSERT_NE(library, nullptr) << f.name;
        ASSERT_EQ(DatafileCount(library), 3) << f.name;
        // The file mixes three kinds, so only its first object can be required to be a bitmap;
        // asking for three would refuse it.
        DATAFILE* ours = LoadCheckedDatafile(kScreenDatafile, 1, DAT_BITMAP);
        ASSERT_NE(ours, nullptr) << f.name << ": " << DataError();
        ASSERT_EQ(DatafileCount(ours), 3) << f.name;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameObject(ours[i], library[i])) << f.name << " object " << i;
        unload_datafile(ours);
        unload_datafile(library);
    }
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
        // The undamaged file must load first, or the refusals below would prove nothing about the
        // damage.
        intact = LoadCheckedDatafile(path.c_str(), file.count, file.kind);
        ASSERT_NE(intact, nullptr) << DataError();
        unload_datafile(intact);
        for (int cut = 1; cut < 40; ++cut) {
            // Multiplying before dividing spreads the cuts evenly: a file of 4000 bytes is cut at
            // 100, 200 and so on up to 3900. No cut reaches the full length, so every one must be
            // refused.
            std::vector<char> bytes(whole.begin(), whole.begin() + whole.size() * cut / 40);
            WriteAll(path.c_str(), bytes);
            EXPECT_EQ(LoadCheckedDatafile(path.c_str(), file.count, file.kind), nullptr)
                << file.name << " cut at " << bytes.size();
            EXPECT_NE(DataError().find(path), std::string::npos) << DataError();
        }
        // A fixed seed gives the same flips on each run, so a failure can be repeated. The state
        // runs on through the rounds and starts again for the next file.
        unsigned state = 7;
        for (int round = 0; round < 40; ++round) {
            std::vector<char> bytes = whole;
            for (int k = 0; k < 3; ++k) {
                state = state * 1103515245u + 12345u;
                // The upper bits choose the byte and the lowest three the bit. With 32-bit
                // arithmetic the first state is 3429651764: byte 13397077 modulo the file size,
                // and 3429651764 % 8 = 4, so the mask is 16.
                bytes[(state >> 8) % bytes.size()] ^= static_cast<char>(1 << (state % 8));
            }
            WriteAll(path.c_str(), bytes);
            // A flip may land in a pixel or a sample value and leave a file that still loads, so
            // either outcome is accepted; what did load is freed.
            if (DATAFILE* d = LoadCheckedDatafile(path.c_str(), file.count, file.kind))
                unload_datafile(d);
        }
    }
}

}  // namespace
}  // namespace lnf
