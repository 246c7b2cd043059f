#include "config/ConfigTool.h"

#include <allegro.h>

#include <cstdint>

#include <sys/stat.h>

#include "data/FileIO.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"

namespace lnf {

namespace {

constexpr const char* kProgram = "LNFConfig";
constexpr const char* kDataFolder = "LNFData";
constexpr int kPromptWait = 300;  // between the prompts of a capture, and after a button
constexpr int kEndWait = 500;     // before the final write
constexpr int kLastButton = 15;   // the buttons of the first joystick that are scanned

enum Choice {
    ChoiceAudioOff = 1,
    ChoiceAudioOn = 2,
    ChoiceKeyboard = 3,
    ChoiceJoystick = 4,
    ChoiceWindowed = 5,
    ChoiceFullScreen = 6,
    ChoiceExit = 9,
};

const char* const kMenuLines[] = {
    "Welcome to the LNF Configuration Menu\n",
    "\nPlease select an option\n",
    "1 Disable LNF's Audio (might make the game faster)\n",
    "2 Enable LNF's Audio\n",
    "3 Keyboard Config\n",
    "4 Joystick Config\n",
    "5 Enable Windowed Mode (May make game faster or slower)\n",
    "6 Disable Windowed Mode (Fullscreen Mode)\n",
    "9 Exit\n",
    "\n",
    "Please choose a number.",
};

struct Capture {
    const char* prompt;
    int target;  // a key entry or a joystick slot
};

const Capture kKeyCaptures[] = {
    {"Press the Menu button on the Keyboard\n", KeysSetupMenu},
    {"Press the Cancel button on the Keyboard\n", KeysSetupCancel},
    {"Press the Confirm/Talk button on the Keyboard\n", KeysSetupConfirm},
    {"Press the Search button on the Keyboard\n", KeysSetupSearch},
    {"Press the Up button on the Keyboard\n", KeysSetupUp},
    {"Press the Right button on the Keyboard\n", KeysSetupRight},
    {"Press the Down button on the Keyboard\n", KeysSetupDown},
    {"Press the Left button on the Keyboard\n", KeysSetupLeft},
};

const Capture kButtonCaptures[] = {
    {"Press the Menu button on the Joystick\n", ButtonMenu},
    {"Press the cancel button on the Joystick\n", ButtonCancel},
    {"Press the Confirm/Talk button on the Joystick\n", ButtonConfirm},
    {"Press the Search button on the Joystick\n", ButtonSearch},
    {"Press the Up button on the Joystick\n", ButtonJoyUp},
    {"Press the Right button on the Joystick\n", ButtonJoyRight},
    {"Press the Down button on the Joystick\n", ButtonJoyDown},
    {"Press the Left button on the Joystick\n", ButtonJoyLeft},
};

int Fail(const ConfigToolIO& io, const std::string& why) {
    io.Error(std::string(kProgram) + ": " + why + "\n");
    return kConfigFailed;
}

int Closed(const ConfigToolIO& io) {
    return Fail(io, "the window was closed; the settings were not changed");
}

int WriteFailed(const ConfigToolIO& io) {
    return Fail(io, DataError() + "; the file was left as it was");
}

bool DataFolderPresent() {
    struct stat st;
    return ::stat(kDataFolder, &st) == 0 && S_ISDIR(st.st_mode);
}

// Polls without pause until one of the menu's digit keys is down; the first of them in menu
// order wins. 0 once the input has ended.
int ReadChoice(const ConfigToolIO& io) {
    static const struct {
        int code;
        Choice choice;
    } kDigits[] = {{KEY_1, ChoiceAudioOff}, {KEY_2, ChoiceAudioOn},    {KEY_3, ChoiceKeyboard},
                   {KEY_4, ChoiceJoystick}, {KEY_5, ChoiceWindowed},   {KEY_6, ChoiceFullScreen},
                   {KEY_9, ChoiceExit}};
    while (io.Poll())
        for (const auto& digit : kDigits)
            if (io.KeyDown(digit.code)) return digit.choice;
    return 0;
}

// Full scans of the key codes until one finds a key down; every key down in that scan is
// stored, so the highest code held wins. A key still held from before is taken again.
bool CaptureKey(const ConfigToolIO& io, int32_t& id) {
    while (io.Poll()) {
        bool found = false;
        for (int code = 1; code < KEY_MAX; ++code) {
            if (io.KeyDown(code)) {
                id = code;
                found = true;
            }
        }
        if (found) return true;
    }
    return false;
}

// Scans of the first joystick's buttons until one finds a button down; each button down in
// that scan is stored (the highest wins), reported and followed by a wait.
bool CaptureButton(const ConfigToolIO& io, int32_t& id) {
    while (io.Poll()) {
        bool found = false;
        for (int button = 0; button <= kLastButton; ++button) {
            if (!io.JoystickButtonDown(button)) continue;
            id = button;
            io.Print("You pressed " + std::to_string(button) + "\n");
            io.Sleep(kPromptWait);
            found = true;
        }
        if (found) return true;
    }
    return false;
}

// The eight keys into a copy of the table, which replaces the table only when all eight are
// in: a run ended halfway leaves the settings as they were read.
int CaptureKeyboard(const ConfigToolIO& io) {
    KeysSetupDef keys[kKeysSetup];
    for (int k = 0; k < kKeysSetup; ++k) keys[k] = KeysSetup[k];
    io.Sleep(kPromptWait);
    const int count = static_cast<int>(sizeof kKeyCaptures / sizeof kKeyCaptures[0]);
    for (int i = 0; i < count; ++i) {
        io.Print(kKeyCaptures[i].prompt);
        if (!CaptureKey(io, keys[kKeyCaptures[i].target].ID)) return Closed(io);
        if (i == 0) {
            // Only the first key is echoed.
            io.Sleep(kPromptWait);
            io.Print(std::to_string(keys[KeysSetupMenu].ID) + "\n");
        } else if (i < count - 1) {
            io.Sleep(kPromptWait);
        }
    }
    for (int k = 0; k < kKeysSetup; ++k) KeysSetup[k] = keys[k];
    if (!SaveConfig()) return WriteFailed(io);
    return kConfigDone;
}

// The eight buttons into the slots read from the joystick file; the slots not captured are
// written back as read.
int CaptureJoystick(const ConfigToolIO& io) {
    if (!io.JoystickPresent()) return Fail(io, "no joystick found; the settings were not changed");
    LoadJoystick();
    JoystickSetupDef slots[kJoystickSetup];
    for (int s = 0; s < kJoystickSetup; ++s) slots[s] = JoystickSetup[s];
    io.Print("Welcome to Joystick Configuration\n");
    for (const Capture& capture : kButtonCaptures) {
        io.Print(capture.prompt);
        if (!CaptureButton(io, slots[capture.target].ID)) return Closed(io);
    }
    for (int s = 0; s < kJoystickSetup; ++s) JoystickSetup[s] = slots[s];
    if (!SaveJoystick()) return WriteFailed(io);
    return kConfigDone;
}

}  // namespace

int RunConfigTool(const ConfigToolIO& io) {
    if (!DataFolderPresent())
        return Fail(io, std::string("there is no ") + kDataFolder +
                            " folder here: run the tool from the game's folder");
    // A missing or damaged key settings file gives the defaults (the reader says so), which the
    // final write then stores.
    LoadConfig();
    for (const char* line : kMenuLines) io.Print(line);

    const int choice = ReadChoice(io);
    if (choice == 0) return Closed(io);
    io.Print("\n");

    int result = kConfigDone;
    switch (choice) {
        case ChoiceAudioOff: KeysSetup[KeysSetupMenu].SoundSupport = 1; break;
        case ChoiceAudioOn: KeysSetup[KeysSetupMenu].SoundSupport = 0; break;
        case ChoiceKeyboard: result = CaptureKeyboard(io); break;
        case ChoiceJoystick: result = CaptureJoystick(io); break;
        case ChoiceWindowed: WindowedMode = 1; break;
        case ChoiceFullScreen: WindowedMode = 0; break;
        default: break;
    }
    if (result != kConfigDone) return result;

    io.Sleep(kEndWait);
    if (!SaveConfig()) return WriteFailed(io);
    return kConfigDone;
}

}  // namespace lnf
