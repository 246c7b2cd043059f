// The settings tool with scripted key and joystick states in a temporary working folder: the
// menu and its choices with the bytes each writes, the keyboard and joystick captures, and the
// early ends that leave both files as they were.
#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigTool.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Input.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

// Both paths are relative, so they resolve inside the temporary working folder of the running
// test. AFailedWriteEndsTheToolAndKeepsTheOldFile also looks for these exact strings in the tool's
// error text.
constexpr const char* kKeysFile = "LNFData/LNFCfg.dat";
constexpr const char* kJoyFile = "LNFData/Joystick.dat";

// Compared as a whole and used as the prefix of the capture transcripts, so any change to the
// menu's wording, blank lines or final newline has to be made here too.
const std::string kMenuText =
    "Welcome to the LNF Configuration Menu\n"
    "\nPlease select an option\n"
    "1 Disable LNF's Audio (might make the game faster)\n"
    "2 Enable LNF's Audio\n"
    "3 Keyboard Config\n"
    "4 Joystick Config\n"
    "5 Enable Windowed Mode (May make game faster or slower)\n"
    "6 Disable Windowed Mode (Fullscreen Mode)\n"
    "9 Exit\n"
    "\n"
    "Please choose a number."
    "\n";

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, the same as an empty file. Tests rely on
// this to show that a file was never written.
Bytes ReadFile(const char* path) {
    Bytes bytes;
    if (std::FILE* f = std::fopen(path, "rb")) {
        // An int, not a byte: fgetc returns EOF outside the range 0 to 255, so a stored byte 0xFF
        // does not end the loop early.
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    return bytes;
}

// The ASSERT macros need a void function. When one fails it leaves only this helper, and the
// calling test goes on with its next line.
void WriteFile(const char* path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(nullptr, f);
    ASSERT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
}

// Low byte first, whatever the machine's own order: 300 (0x12C) becomes 2C 01 00 00. The shift is
// done on the unsigned value, so a negative number such as -7 gives F9 FF FF FF.
void PutInt32(Bytes& b, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The 72 bytes of a key settings file: nine entries of {key code, flag}.
struct KeyEntry {
    // The struct also serves the case tables below as a plain pair, where id holds the audio-off
    // flag and flag the windowed flag.
    int32_t id, flag;
};
// Nothing is padded or cut: the image has eight bytes for each entry given, so the caller must
// pass nine to get a full file.
Bytes KeysImage(const std::vector<KeyEntry>& entries) {
    Bytes b;
    for (const KeyEntry& e : entries) {
        PutInt32(b, e.id);
        PutInt32(b, e.flag);
    }
    return b;
}

// Menu M, Cancel X, Confirm Enter, arrows, Search S; audio on or off, windowed or not.
std::vector<KeyEntry> StartKeys(int32_t audioOff, int32_t windowed) {
    // Entry 0 stays zero. The two switches ride in the flags of entries 1 (Menu) and 2 (Cancel),
    // the other flags are 0. Search comes last in the file although the capture asks for it
    // fourth.
    return {{0, 0},          {KEY_M, audioOff}, {KEY_X, windowed}, {KEY_ENTER, 0}, {KEY_UP, 0},
            {KEY_RIGHT, 0},  {KEY_DOWN, 0},     {KEY_LEFT, 0},     {KEY_S, 0}};
}

// The 80 bytes of a joystick settings file.
Bytes JoyImage(const std::vector<int32_t>& slots) {
    // Unlike the key file, a slot is a single number of four bytes with no flag beside it.
    Bytes b;
    for (int32_t s : slots) PutInt32(b, s);
    return b;
}
// Each slot gets its own value, 100 + s, well above the button numbers the scripts use. A slot
// that was moved, cleared or wrongly overwritten therefore shows in the byte comparison.
std::vector<int32_t> StartSlots() {
    std::vector<int32_t> slots;
    for (int s = 0; s < kJoystickSetup; ++s) slots.push_back(100 + s);
    return slots;
}

// What the keyboard and the first joystick hold during one poll.
struct Scan {
    std::set<int> keys;
    std::set<int> buttons;
};

// Scripted input: each poll takes the next scan; once the script is used up the input ends
// (as when the window is closed), so a run never waits for ever.
struct ToolRun {
    std::vector<Scan> script;
    bool joystick = false;
    // Both the number of scans handed out and the index of the next one. It is not reset by Run,
    // so a ToolRun is good for one run.
    std::size_t polls = 0;
    // The scan taken by the latest poll. The key and button callbacks answer from it, so nothing
    // counts as held before the first poll.
    Scan now;
    std::string out, err;
    // The requested waits in milliseconds, in order. They are recorded and not slept, which keeps
    // the tests fast and lets them compare the exact sequence.
    std::vector<int> sleeps;

    // Wires the tool to this object: input comes from the script, while output, errors and waits
    // are collected. The callbacks hold this pointer, so the object must stay in place until the
    // call returns.
    int Run() {
        ConfigToolIO io;
        // Returning false means the input has ended. The held state is cleared as well, so the
        // last scan of the script cannot be read a second time.
        io.Poll = [this] {
            if (polls >= script.size()) {
                now = Scan{};
                return false;
            }
            now = script[polls++];
            return true;
        };
        io.KeyDown = [this](int code) { return now.keys.count(code) > 0; };
        io.JoystickPresent = [this] { return joystick; };
        // Without a joystick no button reads as down, even if the script lists one. The "no
        // joystick" case depends on this.
        io.JoystickButtonDown = [this](int b) { return joystick && now.buttons.count(b) > 0; };
        io.Sleep = [this](int ms) { sleeps.push_back(ms); };
        io.Print = [this](const std::string& s) { out += s; };
        io.Error = [this](const std::string& s) { err += s; };
        // Tables as another run of the program would find them: nothing carried over.
        for (KeysSetupDef& k : KeysSetup) k = {-7, -7};
        // -7 appears in no expected file, so a field that the tool neither loads nor sets would
        // show up in the bytes it writes.
        for (JoystickSetupDef& j : JoystickSetup) j.ID = -7;
        return RunConfigTool(io);
    }
};

Scan Keys(std::set<int> keys) { return Scan{std::move(keys), {}}; }
Scan Buttons(std::set<int> buttons) { return Scan{{}, std::move(buttons)}; }

// GoogleTest builds a new fixture for each test, so the folder is fresh per test but shared by the
// cases looped over inside one. Such loops rewrite the files themselves before each run.
class ConfigToolTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingsWarnings(); }
    test::TempWorkDir dir;
};

// Each case changes one number of the pair or none, and the whole file is compared, so touching
// the wrong flag or a key code also fails.
TEST_F(ConfigToolTest, EachSettingChoiceWritesItsFlag) {
    struct Case {
        int digit;
        KeyEntry before;  // audio-off flag, windowed flag
        KeyEntry after;
    };
    const Case cases[] = {
        {KEY_1, {0, 1}, {1, 1}},  // audio off
        {KEY_2, {1, 0}, {0, 0}},  // audio on
        {KEY_5, {0, 0}, {0, 1}},  // windowed
        {KEY_6, {1, 1}, {1, 0}},  // full screen
        {KEY_9, {1, 0}, {1, 0}},  // exit: the file is written again unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        WriteFile(kKeysFile, KeysImage(StartKeys(c.before.id, c.before.flag)));
        ToolRun run;
        // The first two scans hold nothing the menu knows, so the tool has to poll on until the
        // third brings the digit. The menu text is still expected just once.
        run.script = {Keys({}), Keys({KEY_A, KEY_7}), Keys({c.digit})};  // other keys ignored
        EXPECT_EQ(run.Run(), kConfigDone);
        EXPECT_EQ(run.out, kMenuText);
        EXPECT_EQ(run.err, "");
        // A plain choice has the single closing wait of 500; the waits of 300 belong to the
        // captures.
        EXPECT_EQ(run.sleeps, std::vector<int>{500});
        EXPECT_EQ(ReadFile(kKeysFile), KeysImage(StartKeys(c.after.id, c.after.flag)));
        EXPECT_TRUE(ReadFile(kJoyFile).empty()) << "only the joystick capture writes it";
    }
}

// With two digits down in one scan, a single choice is carried out. For 5 and 9 starting at {1,
// 0}, taking 9 would leave {1, 0}, but the expected {1, 1} shows that 5 won. The script has one
// scan, so any further poll would end in kConfigFailed.
TEST_F(ConfigToolTest, TwoDigitKeysHeldTakeTheFirstInMenuOrder) {
    struct Case {
        std::set<int> held;
        KeyEntry before, after;  // audio-off flag, windowed flag
    };
    const Case cases[] = {
        {{KEY_1, KEY_5}, {0, 0}, {1, 0}},  // audio off; the mode stays
        {{KEY_5, KEY_9}, {1, 0}, {1, 1}},  // windowed, not exit
        {{KEY_2, KEY_6}, {1, 1}, {0, 1}},  // audio on; the mode stays
    };
    for (const Case& c : cases) {
        WriteFile(kKeysFile, KeysImage(StartKeys(c.before.id, c.before.flag)));
        ToolRun run;
        run.script = {Keys(c.held)};
        EXPECT_EQ(run.Run(), kConfigDone);
        EXPECT_EQ(ReadFile(kKeysFile), KeysImage(StartKeys(c.after.id, c.after.flag)));
    }
}

// Runs the capture from menu to file, then feeds the written keys to the game's own polling to
// show that file positions and roles agree.
TEST_F(ConfigToolTest, KeyboardCaptureStoresEightKeysAndTheGameWalksWithThem) {
    WriteFile(kKeysFile, KeysImage(StartKeys(1, 1)));
    ToolRun run;
    // The empty scans after the choice and after the first key show that the tool keeps polling
    // with nothing held, without repeating its prompt.
    run.script = {Keys({KEY_3}), Keys({}),      Keys({KEY_Q}), Keys({}),      Keys({KEY_W}),
                  Keys({KEY_E}), Keys({KEY_R}), Keys({KEY_I}), Keys({KEY_L}), Keys({KEY_K}),
                  Keys({KEY_J})};
    EXPECT_EQ(run.Run(), kConfigDone);
    // Allegro numbers the letters from KEY_A = 1, so Q, the seventeenth letter, is echoed as 17.
    EXPECT_EQ(run.out, kMenuText +
                           "Press the Menu button on the Keyboard\n"
                           "17\n"  // only the first key is echoed
                           "Press the Cancel button on the Keyboard\n"
                           "Press the Confirm/Talk button on the Keyboard\n"
                           "Press the Search button on the Keyboard\n"
                           "Press the Up button on the Keyboard\n"
                           "Press the Right button on the Keyboard\n"
                           "Press the Down button on the Keyboard\n"
                           "Press the Left button on the Keyboard\n");
    // Eleven scans are polled but there are eight waits of 300, so the idle scans add none. The
    // 500 is the closing wait.
    EXPECT_EQ(run.sleeps, (std::vector<int>{300, 300, 300, 300, 300, 300, 300, 300, 500}));
    // The key codes are replaced while the two flags set at the start, audio off and windowed,
    // survive the capture. R, asked for fourth, lands in the last entry.
    EXPECT_EQ(ReadFile(kKeysFile), KeysImage({{0, 0},
                                              {KEY_Q, 1},
                                              {KEY_W, 1},
                                              {KEY_E, 0},
                                              {KEY_I, 0},
                                              {KEY_L, 0},
                                              {KEY_K, 0},
                                              {KEY_J, 0},
                                              {KEY_R, 0}}));

    // The game reads the new keys at its start, and its poll gives their roles.
    test::FillMinimalDatabase();
    ASSERT_TRUE(LoadConfig());
    DefaultJoystick();
    test::HostFake host;
    const struct {
        int code;
        int role;
    } roles[] = {{KEY_I, ButtonUp},     {KEY_L, ButtonRight}, {KEY_K, ButtonDown},
                 {KEY_J, ButtonLeft},   {KEY_Q, ButtonMenu},  {KEY_W, ButtonCancel},
                 {KEY_E, ButtonConfirm}, {KEY_R, ButtonSearch}};
    // One key per poll, so a role can only come from the key under test.
    for (const auto& r : roles) {
        host.QueuePolls({{{r.code, true}}});
        CheckButtons();
        EXPECT_TRUE(ButtonPressed(r.role)) << r.code;
        EXPECT_NE(JButton, JButtonNone);
    }
    // Allegro's key table is global to the process; a key left set here would read as held in a
    // later test.
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
}

// The tool does not wait for a release between two prompts, so one long press can fill several
// roles.
TEST_F(ConfigToolTest, TheHighestKeyOfAScanWinsAndAHeldKeyIsTakenAgain) {
    WriteFile(kKeysFile, KeysImage(StartKeys(0, 1)));
    ToolRun run;
    // One scan for the choice and eight for the keys, with none to spare: skipping a scan because
    // its key is still held would run the script dry and give kConfigFailed.
    run.script = {
        Keys({KEY_3}),                       // the choice...
        Keys({KEY_3}),                       // ...still held after the wait: Menu
        Keys({KEY_A, KEY_SPACE, KEY_Z}),     // Cancel: the highest code of the scan
        Keys({KEY_SPACE}),                   // still held: Confirm too
        Keys({KEY_ESC}),                     // Search
        Keys({KEY_8_PAD}),  Keys({KEY_6_PAD}), Keys({KEY_2_PAD}),
        Keys({KEY_CAPSLOCK}),                // the last code of the key table
    };
    EXPECT_EQ(run.Run(), kConfigDone);
    // Allegro's digits follow the letters: Z is 26 and 0 is 27, which makes 3 code 30. It is the
    // digit of the menu choice, taken again as the Menu key.
    EXPECT_NE(run.out.find("Press the Menu button on the Keyboard\n30\n"), std::string::npos);
    EXPECT_EQ(ReadFile(kKeysFile), KeysImage({{0, 0},
                                              {KEY_3, 0},
                                              {KEY_SPACE, 1},
                                              {KEY_SPACE, 0},
                                              {KEY_8_PAD, 0},
                                              {KEY_6_PAD, 0},
                                              {KEY_2_PAD, 0},
                                              {KEY_CAPSLOCK, 0},
                                              {KEY_ESC, 0}}));
}

// Every button seen is printed, also the loser of a pair, whereas the keyboard capture echoes its
// first key only.
TEST_F(ConfigToolTest, JoystickCaptureStoresEightButtonsAndKeepsTheOtherSlots) {
    const Bytes keys = KeysImage(StartKeys(1, 0));
    WriteFile(kKeysFile, keys);
    WriteFile(kJoyFile, JoyImage(StartSlots()));
    ToolRun run;
    run.joystick = true;
    run.script = {Keys({KEY_4}),   Buttons({}),     Buttons({3}),  Buttons({0}),
                  Buttons({1}),    Buttons({15}),   Buttons({4, 7}),  // two at once
                  Buttons({5}),    Buttons({6}),    Buttons({8})};
    EXPECT_EQ(run.Run(), kConfigDone);
    EXPECT_EQ(run.out, kMenuText +
                           "Welcome to Joystick Configuration\n"
                           "Press the Menu button on the Joystick\n"
                           "You pressed 3\n"
                           "Press the cancel button on the Joystick\n"
                           "You pressed 0\n"
                           "Press the Confirm/Talk button on the Joystick\n"
                           "You pressed 1\n"
                           "Press the Search button on the Joystick\n"
                           "You pressed 15\n"
                           "Press the Up button on the Joystick\n"
                           "You pressed 4\n"
                           "You pressed 7\n"
                           "Press the Right button on the Joystick\n"
                           "You pressed 5\n"
                           "Press the Down button on the Joystick\n"
                           "You pressed 6\n"
                           "Press the Left button on the Joystick\n"
                           "You pressed 8\n");
    // Nine waits of 300, one more than in the keyboard capture for the same number of inputs.
    EXPECT_EQ(run.sleeps, (std::vector<int>{300, 300, 300, 300, 300, 300, 300, 300, 300, 500}));
    // Starts from the old contents and overwrites the eight captured roles, so the remaining slots
    // are expected to keep their 100 + s.
    std::vector<int32_t> slots = StartSlots();
    slots[ButtonMenu] = 3;
    slots[ButtonCancel] = 0;
    slots[ButtonConfirm] = 1;
    slots[ButtonSearch] = 15;
    slots[ButtonJoyUp] = 7;  // the higher of the two
    slots[ButtonJoyRight] = 5;
    slots[ButtonJoyDown] = 6;
    slots[ButtonJoyLeft] = 8;
    EXPECT_EQ(ReadFile(kJoyFile), JoyImage(slots));
    EXPECT_EQ(ReadFile(kKeysFile), keys) << "the key settings stay as they were read";
}

// The choice and eight scans of the same button: no release is needed between prompts, as with
// held keys.
TEST_F(ConfigToolTest, AHeldButtonIsTakenAgain) {
    WriteFile(kKeysFile, KeysImage(StartKeys(0, 1)));
    WriteFile(kJoyFile, JoyImage(StartSlots()));
    ToolRun run;
    run.joystick = true;
    run.script = {Keys({KEY_4})};
    for (int i = 0; i < 8; ++i) run.script.push_back(Buttons({2}));
    EXPECT_EQ(run.Run(), kConfigDone);
    const Bytes file = ReadFile(kJoyFile);
    std::vector<int32_t> slots = StartSlots();
    // The positions are plain numbers here, not role names, which pins the file layout itself.
    // Slot 0, slots 4 to 7 and those from 13 up stay as they were.
    for (int s : {1, 2, 3, 8, 9, 10, 11, 12}) slots[s] = 2;
    EXPECT_EQ(file, JoyImage(slots));
}

TEST_F(ConfigToolTest, EarlyEndsLeaveBothFilesAsTheyWere) {
    struct Case {
        const char* what;
        std::vector<Scan> script;
        bool joystick;
        const char* error;  // part of the message
    };
    // Each script stops before its eight inputs are complete. Running out of scans plays the
    // closed window: at the menu, after three captured keys, or after two captured buttons. In the
    // last case the missing joystick ends the run instead.
    const Case cases[] = {
        {"the window closed at the menu", {Keys({}), Keys({KEY_A})}, false, "window was closed"},
        {"the window closed during the keyboard capture",
         {Keys({KEY_3}), Keys({KEY_Q}), Keys({KEY_W}), Keys({KEY_E})}, false, "window was closed"},
        {"the window closed during the joystick capture",
         {Keys({KEY_4}), Buttons({1}), Buttons({2})}, true, "window was closed"},
        {"no joystick", {Keys({KEY_4}), Buttons({1})}, false, "no joystick found"},
    };
    const Bytes keys = KeysImage(StartKeys(1, 0));
    const Bytes joy = JoyImage(StartSlots());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kKeysFile, keys);
        WriteFile(kJoyFile, joy);
        ToolRun run;
        run.script = c.script;
        run.joystick = c.joystick;
        EXPECT_EQ(run.Run(), kConfigFailed);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Keys or buttons already captured must not reach the disk, since a half-filled set would
        // leave the game with mixed controls.
        EXPECT_EQ(ReadFile(kKeysFile), keys);
        EXPECT_EQ(ReadFile(kJoyFile), joy);
    }
}

// The settings are first written to a temporary file beside the real one. A folder occupying that
// name makes the write fail while the old file stays readable for comparison.
TEST_F(ConfigToolTest, AFailedWriteEndsTheToolAndKeepsTheOldFile) {
    struct Case {
        const char* blocked;  // the file whose temporary file cannot be made
        std::vector<Scan> script;
    };
    // One case for a flag change and one for each complete capture; the scripts are long enough to
    // reach the write.
    const Case cases[] = {
        {kKeysFile, {Keys({KEY_1})}},
        {kKeysFile, {Keys({KEY_3}), Keys({KEY_Q}), Keys({KEY_W}), Keys({KEY_E}), Keys({KEY_R}),
                     Keys({KEY_I}), Keys({KEY_L}), Keys({KEY_K}), Keys({KEY_J})}},
        {kJoyFile, {Keys({KEY_4}), Buttons({1}), Buttons({2}), Buttons({3}), Buttons({4}),
                    Buttons({5}), Buttons({6}), Buttons({7}), Buttons({8})}},
    };
    const Bytes keys = KeysImage(StartKeys(0, 1));
    const Bytes joy = JoyImage(StartSlots());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        WriteFile(kKeysFile, keys);
        WriteFile(kJoyFile, joy);
        // Must match the name the settings writer builds. The process number fits because the tool
        // runs inside the test's own process.
        const std::string temp = std::string(c.blocked) + ".tmp" + std::to_string(::getpid());
        ASSERT_EQ(0, ::mkdir(temp.c_str(), 0755));
        ToolRun run;
        run.script = c.script;
        run.joystick = true;
        EXPECT_EQ(run.Run(), kConfigFailed);
        EXPECT_NE(run.err.find(c.blocked), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(kKeysFile), keys);
        EXPECT_EQ(ReadFile(kJoyFile), joy);
        ::rmdir(temp.c_str());
    }
}

// No key file is made beforehand, so the tool has to start from its defaults and then apply choice
// 6.
TEST_F(ConfigToolTest, AMissingKeyFileIsWrittenFromTheDefaults) {
    ToolRun run;
    run.script = {Keys({KEY_6})};
    EXPECT_EQ(run.Run(), kConfigDone);
    // The expected bytes are built after the run because they come from KeysSetup, the global
    // table that the run itself works on. The full-screen choice is then applied by hand over the
    // defaults.
    DefaultConfig();
    WindowedMode = 0;
    Bytes expected;
    for (const KeysSetupDef& k : KeysSetup) {
        PutInt32(expected, k.ID);
        PutInt32(expected, k.SoundSupport);
    }
    EXPECT_EQ(ReadFile(kKeysFile), expected);
}

// The folder is checked before the menu: there is no output and no poll, although the script has a
// valid choice ready.
TEST_F(ConfigToolTest, WithoutTheDataFolderNothingIsAskedOrWritten) {
    // rmdir removes empty folders only, so this also confirms that nothing was put in it yet.
    ASSERT_EQ(0, ::rmdir("LNFData"));
    ToolRun run;
    run.script = {Keys({KEY_1})};
    EXPECT_EQ(run.Run(), kConfigFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("LNFData"), std::string::npos);
    EXPECT_EQ(run.polls, 0u);
    struct stat st;
    // The tool must not create the missing folder itself.
    EXPECT_NE(0, ::stat("LNFData", &st));
}

}  // namespace
}  // namespace lnf
