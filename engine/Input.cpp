#include "engine/Input.h"

#include <allegro.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "battle/Battle.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/KeyLatch.h"
#include "engine/People.h"
#include "engine/SavedGame.h"
#include "engine/Walking.h"
#include "field/Field.h"

namespace lnf {

namespace {

constexpr int kHotkeyWait = 200;

unsigned pollCount = 0;  // CheckButtons polls so far

// The keys down at the last poll and the presses it took.
KeyPresses lastPoll;

// Held at the poll, or pressed and perhaps already let go since the previous poll: a short
// tap made while the game slept between two polls still counts, once. A spent key does not
// count.
bool KeyDown(int code) {
    return code > 0 && code < KEY_MAX && !KeySpent(code) &&
           (lastPoll.Down(code) || lastPoll.Has(code));
}

// The joystick buttons and the stick spent by the end of a wait for a button, until let go.
bool spentButton[MAX_JOYSTICK_BUTTONS] = {};
bool spentStick = false;

// The keys of the poll: a fixed key, or 0 for the configured key of `entry`, and its role.
struct KeyLine {
    int code;
    int entry;
    int role;
};
const KeyLine kKeyLines[] = {
    {KEY_5_PAD, 0, ButtonConfirm},  {KEY_4_PAD, 0, ButtonLeft},
    {KEY_8_PAD, 0, ButtonUp},       {KEY_6_PAD, 0, ButtonRight},
    {KEY_2_PAD, 0, ButtonDown},     {KEY_LEFT, 0, ButtonLeft},
    {KEY_RIGHT, 0, ButtonRight},    {KEY_UP, 0, ButtonUp},
    {KEY_DOWN, 0, ButtonDown},      {KEY_RCONTROL, 0, ButtonConfirm},
    {KEY_SLASH, 0, ButtonCancel},   {KEY_SPACE, 0, ButtonMenu},
    {KEY_BACKSLASH, 0, ButtonSearch},
    {0, KeysSetupSearch, ButtonSearch}, {0, KeysSetupLeft, ButtonLeft},
    {0, KeysSetupUp, ButtonUp},         {0, KeysSetupRight, ButtonRight},
    {0, KeysSetupDown, ButtonDown},     {0, KeysSetupMenu, ButtonMenu},
    {0, KeysSetupCancel, ButtonCancel}, {0, KeysSetupConfirm, ButtonConfirm},
};

// The key stored in settings entry `entry`; 0 (no key) for a code outside the library's.
int ConfiguredKey(int entry) {
    const int code = KeysSetup[entry].ID;
    return (code > 0 && code < KEY_MAX) ? code : 0;
}

// The configured Confirm key holds the hotkeys back while it is held or pressed at the poll,
// spent or not. A press that a pause left waiting (it reads only the exit keys) is not held.
bool ConfirmHeld() {
    const int code = ConfiguredKey(KeysSetupConfirm);
    return code != 0 && (lastPoll.Down(code) || lastPoll.Has(code));
}

void Press(int role) { JButton = static_cast<int16_t>(JoystickSetup[role].ID); }

bool JoystickButtonDown(int button) {
    if (num_joysticks < 1 || button < 0 || button >= MAX_JOYSTICK_BUTTONS) return false;
    return joy[0].button[button].b != 0;
}

bool StickPushed() {
    if (num_joysticks < 1 || joy[0].num_sticks < 1 || joy[0].stick[0].num_axis < 2) return false;
    const JOYSTICK_STICK_INFO& s = joy[0].stick[0];
    return s.axis[0].d1 || s.axis[0].d2 || s.axis[1].d1 || s.axis[1].d2;
}

// Spent buttons and a spent stick that have been let go count again.
void SettleSpentJoystick() {
    for (int b = 0; b < MAX_JOYSTICK_BUTTONS; ++b)
        if (spentButton[b] && !JoystickButtonDown(b)) spentButton[b] = false;
    if (spentStick && !StickPushed()) spentStick = false;
}

void ScanJoystick() {
    SettleSpentJoystick();
    if (num_joysticks < 1) return;
    const JOYSTICK_INFO& j = joy[0];
    if (j.num_sticks > 0 && j.stick[0].num_axis >= 2 && !spentStick) {
        const JOYSTICK_STICK_INFO& s = j.stick[0];
        if (s.axis[1].d1)
            Press(ButtonUp);
        else if (s.axis[0].d1)
            Press(ButtonLeft);
        else if (s.axis[1].d2)
            Press(ButtonDown);
        else if (s.axis[0].d2)
            Press(ButtonRight);
    }
    // A slot holding a number outside the library's button array names no button.
    for (int slot = 0; slot <= 15; ++slot) {
        const int button = JoystickSetup[slot].ID;
        if (JoystickButtonDown(button) && !spentButton[button]) JButton = static_cast<int16_t>(button);
    }
}

void DeveloperLevelFromJoystick() {
    if (ZQEdit != 1 || !JoystickButtonDown(9)) return;
    ++ZQMode;
    Rest(kHotkeyWait);
    if (ZQMode > ZQModeWalkThrough) ZQMode = ZQModeOff;
    if (ZQMode == ZQModeStrong) {
        Speed = 4.0;
    } else if (ZQMode == ZQModeWalkThrough) {
        Speed = 10.0;
        SolidBool = 0;
    } else {
        SolidBool = 1;
    }
    CheckSpeed();
}

void AskExitQuestion() {
    RUSure = 1;
    Rest(kHotkeyWait);
}

// The hotkeys; in a pause (`all` false) only those of the exit question.
void Hotkeys(bool all) {
    // The close button is no key pressed with Confirm: it asks the question whatever is held.
    if (TakeCloseRequest()) return AskExitQuestion();
    if (ConfirmHeld()) return;
    const bool worldMap = LandID >= 0 && LandID < kMapValues && MapValues[LandID].Size == 0;
    // While a name is typed its keys are letters: only the exit prompt answers.
    const bool typing = NameChange != NameChangeNone;
    if (all && KeyDown(KEY_TAB) && worldMap && !typing) {
        CreateMap = 1;
    } else if (all && KeyDown(KEY_EQUALS) && !typing) {
        ++LeadMember;
        if (LeadMember > PartyCharCount || LeadMember < 1 || LeadMember >= kParty) LeadMember = 1;
        RefreshPlayerSprite();
        Rest(kHotkeyWait);
    } else if (KeyDown(KEY_ESC)) {
        AskExitQuestion();
    } else if (KeyDown(KEY_Y) && RUSure == 1) {
        done = -1;
    } else if (KeyDown(KEY_N)) {
        RUSure = 0;
    }
}

// The item selector of the developer keys: the cursor of the field item list.
int32_t& ItemSelector() { return Menu[MenuStageItems].CommandID; }

int16_t* SelectedItemCount() {
    const int32_t id = ItemSelector();
    if (id < 0 || id >= kPartyItems) return nullptr;
    return &PartyItems[id].Quanity;
}

void DeveloperKeys() {
    if (ZQEdit != 1 || NameChange != NameChangeNone) return;
    if (KeyDown(KEY_F1)) {
        ++ZQMode;
        if (ZQMode > ZQModeWalkThrough) ZQMode = ZQModeOff;
        if (ZQMode == ZQModeStrong) {
            Speed = 3.0;
        } else if (ZQMode == ZQModeWalkThrough) {
            Speed = 16.0;
            SolidBool = 0;
        } else {
            Speed = 2.0;
        }
    } else if (KeyDown(KEY_F2)) {
        --DayTime;
        if (DayTime < 0) DayTime = DayTimeDay;
    } else if (KeyDown(KEY_F3)) {
        PartyGold -= 1000;
        if (PartyGold < 0) PartyGold = 0;
    } else if (KeyDown(KEY_F4)) {
        PartyGold += 1000;
    } else if (KeyDown(KEY_F5)) {
        if (--ItemSelector() < 1) ItemSelector() = 1;
    } else if (KeyDown(KEY_F6)) {
        if (++ItemSelector() > kPartyItems - 1) ItemSelector() = kPartyItems - 1;
    } else if (KeyDown(KEY_F7)) {
        if (int16_t* count = SelectedItemCount())
            if (--*count < 1) *count = 1;
    } else if (KeyDown(KEY_F8)) {
        if (int16_t* count = SelectedItemCount()) ++*count;
    } else if (KeyDown(KEY_F9)) {
        for (int b = 1; b <= CharBattleCount && b <= 4; ++b) {
            const int m = BattleLogic[b].PartyMemberID;
            if (m < 1 || m >= kParty) continue;
            const int next = Party[m].Level + 1;
            if (next < 0 || next >= kBase) continue;
            Party[m].XP = Base[next].XP;
            LevelUp(m, next, b);
        }
    } else if (KeyDown(KEY_MINUS)) {
        SaveFile1();
    } else {
        return;
    }
    // After the save's tune too: gives way to an end request as the tune did.
    Hold(kHotkeyWait);
}

}  // namespace

void Timer1() { framerate = ticks.exchange(0); }

void Rest1() {
    RunSpriteTicks();
    CheckInput();
}

void CheckInput() {
    // Only while the player stands on a tile and no step has been started.
    if (DirectBX == 0.0 && DirectBY == 0.0 && DirectBool == DirectBoolNone) CheckJoystick();
}

void CheckButtons() {
    // The settings file is looked at on the first poll and on every few after it, which is
    // still at once for someone changing it with the settings tool.
    if (pollCount++ % kSettingsCheckPolls == 0) LoadJoystick();
    JButton = JButtonNone;
    PollInput();
    ScanJoystick();
    DeveloperLevelFromJoystick();
    CheckKeys();
}

void CheckKeys() {
    // A signal to end the game counts as Esc then Y.
    if (EndSignalled()) done = -1;
    lastPoll = TakeKeyPresses(key);
    for (const KeyLine& line : kKeyLines) {
        const int code = line.code ? line.code : ConfiguredKey(line.entry);
        if (KeyDown(code)) Press(line.role);
    }
    Hotkeys(true);
    DeveloperKeys();
}

void CheckExitKeys() {
    if (EndSignalled()) done = -1;
    KeySet exitKeys;
    for (int code : {KEY_ESC, KEY_Y, KEY_N}) exitKeys.Add(code);
    lastPoll = TakeKeyPresses(key, &exitKeys);
    Hotkeys(false);
}

void SpendButton() {
    if (JButton == JButtonNone) return;
    for (const KeyLine& line : kKeyLines) {
        const int code = line.code ? line.code : ConfiguredKey(line.entry);
        if (JoystickSetup[line.role].ID == JButton && KeyDown(code)) SpendKey(code);
    }
    if (JButton >= 0 && JButton < MAX_JOYSTICK_BUTTONS && JoystickButtonDown(JButton))
        spentButton[JButton] = true;
    for (int role : {ButtonUp, ButtonDown, ButtonLeft, ButtonRight})
        if (JoystickSetup[role].ID == JButton && StickPushed()) spentStick = true;
}

bool ButtonPressed(int role) {
    return role >= 0 && role < kJoystickSetup && JButton != JButtonNone &&
           JButton == JoystickSetup[role].ID;
}

bool InputHeld() {
    for (int k = 1; k < KEY_MAX; ++k)
        if (key[k]) return true;
    for (int j = 0; j < num_joysticks && j < MAX_JOYSTICKS; ++j) {
        const JOYSTICK_INFO& stick = joy[j];
        for (int b = 0; b < stick.num_buttons && b < MAX_JOYSTICK_BUTTONS; ++b)
            if (stick.button[b].b) return true;
        for (int s = 0; s < stick.num_sticks && s < MAX_JOYSTICK_STICKS; ++s)
            for (int a = 0; a < stick.stick[s].num_axis && a < MAX_JOYSTICK_AXIS; ++a)
                if (stick.stick[s].axis[a].d1 || stick.stick[s].axis[a].d2) return true;
    }
    return false;
}

void RestPolling(int ms) {
    int left = ms;
    while (left > 0 && done == 0) {
        Rest1();
        if (done != 0) break;
        // With nothing held the rest of the wait is one sleep; a key or button held is polled
        // again after a short one, so that a step or a window follows it at once.
        const int step = InputHeld() && left > kPollSleep ? kPollSleep : left;
        Rest(step);
        left -= step;
    }
}

}  // namespace lnf
