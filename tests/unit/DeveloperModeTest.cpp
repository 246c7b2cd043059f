// Developer mode from the marker file: without it no developer key or button acts; with it each
// one does (the save key writes the save file), followed by its wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SaveLayout.h"
#include "engine/CloseButton.h"
#include "engine/DeveloperMode.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/Input.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::InputTest;

// One developer input and what it changes from the state that Prepare() sets.
struct DeveloperInput {
    const char* what;
    int key;  // 0: joystick button 9
    bool (*acted)();
};

bool SaveFileThere() {
    std::FILE* f = std::fopen(SaveFilePath(GameID).c_str(), "rb");
    if (f != nullptr) std::fclose(f);
    return f != nullptr;
}

void Prepare() {
    std::remove(SaveFilePath(GameID).c_str());
    ZQMode = 0;
    Speed = 2.5;
    SolidBool = 1;
    DayTime = 2;
    PartyGold = 5000;
    Menu[MenuStageItems].CommandID = 5;
    PartyItems[5].Quanity = 3;
    CharBattleCount = 1;
    BattleLogic[1].PartyMemberID = 1;
    Party[1].Level = 1;
    Party[1].XP = 0;
    Base[2].XP = 40;
}

const DeveloperInput kInputs[] = {
    {"F1 raises the level", KEY_F1, [] { return ZQMode == 1 && Speed == 2.0; }},
    {"F2 turns the time of day back", KEY_F2, [] { return DayTime == 1; }},
    {"F3 takes gold", KEY_F3, [] { return PartyGold == 4000; }},
    {"F4 gives gold", KEY_F4, [] { return PartyGold == 6000; }},
    {"F5 moves the item selector down", KEY_F5, [] { return Menu[MenuStageItems].CommandID == 4; }},
    {"F6 moves the item selector up", KEY_F6, [] { return Menu[MenuStageItems].CommandID == 6; }},
    {"F7 takes one of the item", KEY_F7, [] { return PartyItems[5].Quanity == 2; }},
    {"F8 gives one of the item", KEY_F8, [] { return PartyItems[5].Quanity == 4; }},
    {"F9 gives the next level's experience", KEY_F9, [] { return Party[1].XP >= 40; }},
    {"- saves", KEY_MINUS, [] { return SaveFileThere(); }},
    {"joystick button 9 raises the level", 0, [] { return ZQMode == 1 && SolidBool == 1; }},
};

void MakeMarker() {
    std::FILE* f = std::fopen(kDeveloperMarker, "w");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
}

class DeveloperModeTest : public InputTest {
protected:
    // Runs one input with the state prepared; whether it acted, judged by its effect.
    bool Run(const DeveloperInput& input) {
        Prepare();
        host.sleeps.clear();
        test::ReleaseAllInput();
        PlugJoystick();
        if (input.key == 0) {
            joy[0].button[9].b = 1;
            Poll({});
        } else {
            Poll({{input.key, true}});
        }
        joy[0].button[9].b = 0;
        return input.acted();
    }
};

TEST_F(DeveloperModeTest, WithoutTheMarkerFileNoDeveloperInputActs) {
    ZQEdit = 1;
    LookForDeveloperMarker();
    EXPECT_EQ(ZQEdit, 0);
    for (const DeveloperInput& input : kInputs) {
        EXPECT_FALSE(Run(input)) << input.what;
        EXPECT_TRUE(host.sleeps.empty()) << input.what;
        EXPECT_EQ(ZQMode, 0) << input.what;
        EXPECT_EQ(PartyGold, 5000) << input.what;
        EXPECT_EQ(Speed, 2.5) << input.what;
    }
}

TEST_F(DeveloperModeTest, WithTheMarkerFileEachDeveloperInputActs) {
    MakeMarker();
    LookForDeveloperMarker();
    EXPECT_EQ(ZQEdit, 1);
    for (const DeveloperInput& input : kInputs) {
        EXPECT_TRUE(Run(input)) << input.what;
        // A key's wait gives way to an end request, the joystick's is a plain one; the save has
        // waits of its own before the key's.
        const std::vector<int> wait =
            input.key == 0 ? std::vector<int>{200} : test::HostFake::HoldOf(200);
        ASSERT_GE(host.sleeps.size(), wait.size()) << input.what;
        EXPECT_TRUE(std::equal(wait.rbegin(), wait.rend(), host.sleeps.rbegin())) << input.what;
        if (input.key != KEY_MINUS) {
            EXPECT_EQ(host.sleeps, wait) << input.what;
        }
    }
}

// The developer save's tune and the key's wait after it give way to an end request at once.
TEST_F(DeveloperModeTest, AnEndRequestDuringTheSavesTuneEndsTheTuneAndTheKeysWait) {
    constexpr int kRequestAt = 3000;
    MakeMarker();
    LookForDeveloperMarker();
    for (const auto request : test::HostFake::kEndRequests) {
        Prepare();
        host.sleeps.clear();
        test::ReleaseAllInput();
        host.RequestEndAt(kRequestAt, request);
        Poll({{KEY_MINUS, true}});
        host.afterSleep = nullptr;
        EXPECT_TRUE(SaveFileThere());
        EXPECT_LE(host.WaitedAfterRequest(), kHoldSlice);
        EXPECT_EQ(request == test::HostFake::Request::kSignal ? -1 : 0, done);
        done = 0;
        SetEndSignalled(false);
        TakeCloseRequest();
    }
}

}  // namespace
}  // namespace lnf
