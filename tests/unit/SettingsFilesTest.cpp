// The key and joystick settings files: their bytes, the defaults that replace a missing or
// wrong-sized file (with one message per file), and the joystick file read again when it
// changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

// Writes the key and joystick tables to their binary files in a temporary directory, reads them
// back and compares raw bytes and global tables with fixed values. FillSettings gives the tables
// known contents, the save functions write them, and ReadFile with At decodes the bytes
// independently of the loaders. WriteBytes plants files of a wrong size, after which the
// ExpectDefault helpers check what the loaders put in their place. The tables are globals shared
// by the tests, so each test begins with ResetState.
std::vector<uint8_t> ReadFile(const char* path) {
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    return bytes;
}

// The filler is not zero, so a loader that copied a wrong-sized file would leave 0x41414141 in an
// entry instead of a default. A failed ASSERT here only leaves this helper; the calling test goes
// on.
void WriteBytes(const char* path, std::size_t n) {
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(nullptr, f);
    for (std::size_t i = 0; i < n; ++i) std::fputc(0x41, f);
    std::fclose(f);
}

// Joins four bytes, lowest first. The top byte is made unsigned before the shift because 0xFF <<
// 24 does not fit an int: FF FF FF FF becomes 0xFFFFFFFF and then -1. Reading past the end throws
// through at().
int32_t At(const std::vector<uint8_t>& b, std::size_t offset) {
    return static_cast<int32_t>(b.at(offset) | b.at(offset + 1) << 8 | b.at(offset + 2) << 16 |
                                static_cast<uint32_t>(b.at(offset + 3)) << 24);
}

// The IDs differ within a table, so an entry saved at the wrong place shows; the negative second
// values check that the sign survives.
void FillSettings() {
    for (int k = 0; k < kKeysSetup; ++k) KeysSetup[k] = {100 + k, -k};
    for (int s = 0; s < kJoystickSetup; ++s) JoystickSetup[s].ID = 1000 + s;
}

TEST(SettingsFiles, TablesAreWrittenWholeAndReadBack) {
    test::TempWorkDir dir;
    ResetState();
    FillSettings();
    ASSERT_TRUE(SaveConfig());
    ASSERT_TRUE(SaveJoystick());

    const std::vector<uint8_t> keys = ReadFile("LNFData/LNFCfg.dat");
    // Nine entries of two 4-byte numbers: entry 3 starts at byte 24 with 103 and has -3 at byte
    // 28.
    ASSERT_EQ(72u, keys.size());
    for (int k = 0; k < kKeysSetup; ++k) {
        EXPECT_EQ(100 + k, At(keys, k * 8)) << k;
        EXPECT_EQ(-k, At(keys, k * 8 + 4)) << k;
    }
    const std::vector<uint8_t> joy = ReadFile("LNFData/Joystick.dat");
    ASSERT_EQ(80u, joy.size());
    for (int s = 0; s < kJoystickSetup; ++s) EXPECT_EQ(1000 + s, At(joy, s * 4)) << s;

    // The tables are cleared, loaded and saved again. Equal bytes then prove that the loaders
    // restored each stored field.
    ResetState();
    ASSERT_TRUE(LoadConfig());
    ASSERT_TRUE(LoadJoystick());
    ASSERT_TRUE(SaveConfig());
    ASSERT_TRUE(SaveJoystick());
    EXPECT_EQ(keys, ReadFile("LNFData/LNFCfg.dat"));
    EXPECT_EQ(joy, ReadFile("LNFData/Joystick.dat"));
}

TEST(SettingsFiles, EachFileFillsOnlyItsOwnTable) {
    test::TempWorkDir dir;
    ResetState();
    FillSettings();
    // The file holds 1 while DisSound is set to 0 before loading, so a reader that copied the flag
    // would be noticed.
    KeysSetup[KeysSetupMenu].SoundSupport = 1;
    ASSERT_TRUE(SaveConfig());
    ASSERT_TRUE(SaveJoystick());

    ResetState();
    DisSound = 0;
    ASSERT_TRUE(LoadConfig());
    EXPECT_EQ(0, DisSound) << "start-up copies the audio flag, not the reader";
    for (const JoystickSetupDef& j : JoystickSetup) EXPECT_EQ(0, j.ID);

    ResetState();
    ASSERT_TRUE(LoadJoystick());
    for (const KeysSetupDef& k : KeysSetup) EXPECT_EQ(0, k.ID);
}

void ExpectDefaultKeys() {
    const int32_t ids[kKeysSetup] = {0, 13, 24, 67, 84, 83, 85, 82, 19};  // M X Enter Up Right Down Left S
    for (int k = 1; k < kKeysSetup; ++k) EXPECT_EQ(ids[k], KeysSetup[k].ID) << k;
    EXPECT_EQ(0, KeysSetup[KeysSetupMenu].SoundSupport) << "audio on";
    EXPECT_EQ(1, WindowedMode) << "windowed";
}

void ExpectDefaultJoystick() {
    // Only 13 values are listed; the language fills the rest with 0, so entries 13 to 19 must be
    // 0.
    const int32_t ids[kJoystickSetup] = {0, 0, 1, 2, 4, 5, 6, 7, 3, 4, 5, 6, 7};
    for (int s = 0; s < kJoystickSetup; ++s) EXPECT_EQ(ids[s], JoystickSetup[s].ID) << s;
}

TEST(SettingsFiles, MissingOrWrongSizedFilesGiveTheDefaultsAndOneMessage) {
    const struct {
        const char* path;
        long size;  // -1: missing
        bool (*load)();
        void (*expectDefaults)();
        const char* message;
    } cases[] = {
        {"LNFData/LNFCfg.dat", -1, LoadConfig, ExpectDefaultKeys, "LNFData/LNFCfg.dat: cannot be opened"},
        {"LNFData/LNFCfg.dat", 10, LoadConfig, ExpectDefaultKeys,
         "LNFData/LNFCfg.dat: expected 72 bytes, found 10"},
        {"LNFData/LNFCfg.dat", 80, LoadConfig, ExpectDefaultKeys,
         "LNFData/LNFCfg.dat: expected 72 bytes, found 80"},
        {"LNFData/Joystick.dat", -1, LoadJoystick, ExpectDefaultJoystick,
         "LNFData/Joystick.dat: cannot be opened"},
        {"LNFData/Joystick.dat", 72, LoadJoystick, ExpectDefaultJoystick,
         "LNFData/Joystick.dat: expected 80 bytes, found 72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        test::TempWorkDir dir;
        if (c.size >= 0) WriteBytes(c.path, static_cast<std::size_t>(c.size));
        ResetState();
        // Filled after the reset, so the defaults have to overwrite foreign values and cannot pass
        // merely because the table was empty.
        FillSettings();
        // Without this, the second case for the same path would stay silent, since its message was
        // already given.
        ResetSettingsWarnings();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.load());
        EXPECT_FALSE(c.load());
        const std::string err = testing::internal::GetCapturedStderr();
        c.expectDefaults();
        const std::size_t first = err.find(c.message);
        EXPECT_NE(std::string::npos, first) << err;
        // The message begins with the path, so finding the path again after its first position
        // means a second message.
        EXPECT_EQ(std::string::npos, err.find(c.path, first + 1)) << "said once: " << err;
    }
}

TEST(SettingsFiles, JoystickIsReadAgainWhenTheFileOrTheTableChanged) {
    test::TempWorkDir dir;
    ResetState();
    DefaultJoystick();
    JoystickSetup[ButtonCancel].ID = 9;
    ASSERT_TRUE(SaveJoystick());
    ASSERT_TRUE(LoadJoystick());
    EXPECT_EQ(9, JoystickSetup[ButtonCancel].ID);

    // Only the table changes here, not the file, so a loader that skipped the read because the
    // file looks the same would leave 50.
    JoystickSetup[ButtonCancel].ID = 50;
    ASSERT_TRUE(LoadJoystick());
    EXPECT_EQ(9, JoystickSetup[ButtonCancel].ID) << "the table always ends up as the file holds it";

    JoystickSetup[ButtonCancel].ID = 11;  // what the configuration tool writes meanwhile
    ASSERT_TRUE(SaveJoystick());
    // The table is back at the value last loaded while the file holds 11. Both versions of the
    // file are 80 bytes long, so the size alone cannot reveal the change.
    JoystickSetup[ButtonCancel].ID = 9;
    ASSERT_TRUE(LoadJoystick());
    EXPECT_EQ(11, JoystickSetup[ButtonCancel].ID);

    ResetSettingsWarnings();
    testing::internal::CaptureStderr();
    std::remove("LNFData/Joystick.dat");
    EXPECT_FALSE(LoadJoystick());
    testing::internal::GetCapturedStderr();
    ExpectDefaultJoystick();
}

}  // namespace
}  // namespace lnf
