// The field logic under test: the walk world with a party of one, the player on cell [51][50]
// of the town facing down, waits recorded and sounds and tunes logged; Press acts on one
// button as CheckJoystick does after its poll.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "field/Field.h"
#include "tests/support/HostFake.h"
#include "tests/unit/WalkTestKit.h"

namespace lnf::test {

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillWalkWorld();
        MakeParty(1);
        StandOn(2, 50, 50);  // cell [51][50] of the town
        Faceing = FaceingDown;
    }

    // One press of a role's button (a JoystickSlot).
    static void Press(int role) {
        JButton = static_cast<int16_t>(JoystickSetup[role].ID);
        RunFieldButton(Faceing);
    }

    HostFake host;
    AudioLog audio;
};

}  // namespace lnf::test
