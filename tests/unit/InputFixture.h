// The input poll under test: a minimal database, the default key and joystick settings (no
// settings file in the working folder, so every poll keeps the defaults), a host that scripts
// the key states, and a joystick set by hand.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Input.h"
#include "engine/KeyLatch.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf::test {

// The button numbers of the default joystick settings, by role.
enum DefaultButton : int16_t {
    IdCancel = 0,
    IdConfirm = 1,
    IdSearch = 2,
    IdMenu = 3,
    IdUp = 4,
    IdRight = 5,
    IdDown = 6,
    IdLeft = 7,
};

inline void ReleaseAllInput() {
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    std::memset(static_cast<void*>(joy), 0, sizeof(JOYSTICK_INFO) * MAX_JOYSTICKS);
    num_joysticks = 0;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillMinimalDatabase();
        DefaultConfig();
        DefaultJoystick();
        ReleaseAllInput();
        ResetKeyLatch();
    }
    void TearDown() override {
        ReleaseAllInput();
        ResetKeyLatch();
    }

    // One CheckButtons poll with these keys held; the logical button.
    int16_t Poll(std::map<int, bool> keys) {
        host.QueuePolls({keys});
        CheckButtons();
        return JButton;
    }

    // A joystick with one stick of two axes and 32 buttons, nothing pushed.
    static void PlugJoystick() {
        num_joysticks = 1;
        joy[0].num_sticks = 1;
        joy[0].stick[0].num_axis = 2;
        joy[0].num_buttons = 12;
    }

    TempWorkDir dir;
    HostFake host;
};

}  // namespace lnf::test
