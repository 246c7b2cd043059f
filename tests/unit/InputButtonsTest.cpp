// The reduction of keyboard and joystick to the one logical button: every role from its keys
// and from joystick buttons, the priority order, and settings values that name no key or
// button.
#include <gtest/gtest.h>

#include <vector>

#include <cstring>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Input.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::InputTest;

TEST_F(InputTest, NothingPressedGivesNoButton) {
    EXPECT_EQ(Poll({}), JButtonNone);
    for (int role = ButtonCancel; role <= ButtonMenu; ++role) EXPECT_FALSE(ButtonPressed(role));
}

struct KeyCase {
    int code;
    int16_t button;
};

TEST_F(InputTest, EveryKeyGivesTheButtonOfItsRole) {
    const KeyCase cases[] = {
        {KEY_5_PAD, test::IdConfirm},   {KEY_4_PAD, test::IdLeft},   {KEY_8_PAD, test::IdUp},
        {KEY_6_PAD, test::IdRight},     {KEY_2_PAD, test::IdDown},   {KEY_LEFT, test::IdLeft},
        {KEY_RIGHT, test::IdRight},     {KEY_UP, test::IdUp},        {KEY_DOWN, test::IdDown},
        {KEY_RCONTROL, test::IdConfirm}, {KEY_SLASH, test::IdCancel}, {KEY_SPACE, test::IdMenu},
        {KEY_BACKSLASH, test::IdSearch},
        // The configured keys of the default settings.
        {KEY_S, test::IdSearch}, {KEY_M, test::IdMenu}, {KEY_X, test::IdCancel},
        {KEY_ENTER, test::IdConfirm},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(Poll({{c.code, true}}), c.button) << "key " << c.code;
}

TEST_F(InputTest, ConfiguredKeysFollowTheSettings) {
    KeysSetup[KeysSetupConfirm].ID = KEY_C;
    KeysSetup[KeysSetupUp].ID = KEY_W;
    EXPECT_EQ(Poll({{KEY_C, true}}), test::IdConfirm);
    EXPECT_EQ(Poll({{KEY_W, true}}), test::IdUp);
    EXPECT_EQ(Poll({{KEY_ENTER, true}}), JButtonNone);
}

TEST_F(InputTest, AmongSeveralKeysTheLaterLineWins) {
    EXPECT_EQ(Poll({{KEY_5_PAD, true}, {KEY_LEFT, true}}), test::IdLeft);
    EXPECT_EQ(Poll({{KEY_8_PAD, true}, {KEY_SLASH, true}}), test::IdCancel);
    // The arrow keys are also the configured direction keys (lines 16 to 18): they win.
    EXPECT_EQ(Poll({{KEY_UP, true}, {KEY_SLASH, true}}), test::IdUp);
    // The configured Confirm key is the last line of all.
    EXPECT_EQ(Poll({{KEY_ENTER, true}, {KEY_SPACE, true}, {KEY_DOWN, true}}), test::IdConfirm);
}

TEST_F(InputTest, JoystickButtonsGiveTheirNumber) {
    PlugJoystick();
    for (int role : {ButtonCancel, ButtonConfirm, ButtonSearch, ButtonMenu}) {
        const int button = JoystickSetup[role].ID;
        joy[0].button[button].b = 1;
        EXPECT_EQ(Poll({}), button);
        EXPECT_TRUE(ButtonPressed(role));
        joy[0].button[button].b = 0;
    }
}

TEST_F(InputTest, StickDirectionsInTheirOrder) {
    PlugJoystick();
    JOYSTICK_AXIS_INFO* axis = joy[0].stick[0].axis;
    axis[1].d1 = 1;  // up
    axis[0].d1 = 1;  // and left: up wins
    EXPECT_EQ(Poll({}), test::IdUp);
    axis[1].d1 = 0;
    EXPECT_EQ(Poll({}), test::IdLeft);
    axis[0].d1 = 0;
    axis[1].d2 = 1;  // down
    axis[0].d2 = 1;  // and right: down wins
    EXPECT_EQ(Poll({}), test::IdDown);
    axis[1].d2 = 0;
    EXPECT_EQ(Poll({}), test::IdRight);
}

TEST_F(InputTest, ButtonsOverrideTheStickAndKeysOverrideButtons) {
    PlugJoystick();
    joy[0].stick[0].axis[1].d1 = 1;
    joy[0].button[test::IdSearch].b = 1;
    EXPECT_EQ(Poll({}), test::IdSearch);
    // A later slot overrides an earlier one: Confirm (slot 2) and Search (slot 3).
    joy[0].button[test::IdConfirm].b = 1;
    EXPECT_EQ(Poll({}), test::IdSearch);
    EXPECT_EQ(Poll({{KEY_SLASH, true}}), test::IdCancel);
}

TEST_F(InputTest, RolesSharingAButtonAreBothPressed) {
    JoystickSetup[ButtonCancel].ID = 1;
    JoystickSetup[ButtonConfirm].ID = 1;
    ASSERT_TRUE(SaveJoystick());
    EXPECT_EQ(Poll({{KEY_SLASH, true}}), 1);
    EXPECT_TRUE(ButtonPressed(ButtonCancel));
    EXPECT_TRUE(ButtonPressed(ButtonConfirm));
}

// The settings file is looked at every few polls, not on every one.
TEST_F(InputTest, ChangedJoystickSettingsTakeEffectWithinAFewPolls) {
    JoystickSetup[ButtonConfirm].ID = 9;
    ASSERT_TRUE(SaveJoystick());
    // Earlier tests left the poll count anywhere: poll until one reads the file.
    JoystickSetup[ButtonConfirm].ID = 0;
    int16_t button = 0;
    for (unsigned n = 0; n < kSettingsCheckPolls && button != 9; ++n)
        button = Poll({{KEY_ENTER, true}});
    ASSERT_EQ(button, 9);
    JoystickSetup[ButtonConfirm].ID = 11;
    ASSERT_TRUE(SaveJoystick());
    JoystickSetup[ButtonConfirm].ID = 0;  // the poll reads the file, not this
    std::vector<int16_t> seen;
    for (unsigned n = 0; n < kSettingsCheckPolls; ++n) seen.push_back(Poll({{KEY_ENTER, true}}));
    EXPECT_EQ(seen.back(), 11);
    EXPECT_EQ(seen.front(), 0) << "the file is not looked at on every poll";
}

TEST_F(InputTest, KeyCodesOutsideTheLibrarysNeverFire) {
    KeysSetup[KeysSetupConfirm].ID = 0;
    KeysSetup[KeysSetupMenu].ID = KEY_MAX;
    KeysSetup[KeysSetupCancel].ID = 100000;
    KeysSetup[KeysSetupSearch].ID = -5;
    EXPECT_EQ(Poll({}), JButtonNone);
    // Even with key[0] set, code 0 is no key.
    const_cast<char*>(key)[0] = -1;
    JButton = JButtonNone;
    CheckKeys();
    EXPECT_EQ(JButton, JButtonNone);
}

TEST_F(InputTest, ButtonNumbersOutsideTheJoysticksAreIgnored) {
    PlugJoystick();
    // Slots naming buttons past the library's array; whatever lies behind it reads as pressed.
    JoystickSetup[ButtonSearch].ID = MAX_JOYSTICK_BUTTONS + 8;
    JoystickSetup[ButtonMenu].ID = -1;
    ASSERT_TRUE(SaveJoystick());
    std::memset(static_cast<void*>(&joy[1]), 0xff, sizeof joy[1]);
    EXPECT_EQ(Poll({}), JButtonNone);
    // The keys of those roles still give the stored number.
    EXPECT_EQ(Poll({{KEY_S, true}}), MAX_JOYSTICK_BUTTONS + 8);
}

TEST_F(InputTest, JoystickButtonNineIsOrdinaryWithoutDeveloperMode) {
    PlugJoystick();
    JoystickSetup[ButtonSearch].ID = 9;
    ASSERT_TRUE(SaveJoystick());
    joy[0].button[9].b = 1;
    EXPECT_EQ(Poll({}), 9);
    EXPECT_EQ(ZQMode, 0);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(InputTest, JoystickButtonNineCyclesTheDeveloperLevel) {
    PlugJoystick();
    ZQEdit = 1;
    joy[0].button[9].b = 1;
    SolidBool = 1;
    Poll({});
    EXPECT_EQ(ZQMode, 1);
    EXPECT_EQ(SolidBool, 1);
    Poll({});
    Poll({});
    EXPECT_EQ(ZQMode, 3);
    Poll({});
    EXPECT_EQ(ZQMode, 4);
    EXPECT_EQ(SolidBool, 0);
    Poll({});
    EXPECT_EQ(ZQMode, 0);
    EXPECT_EQ(SolidBool, 1);
    EXPECT_EQ(host.sleeps, std::vector<int>(5, 200));
}

}  // namespace
}  // namespace lnf
