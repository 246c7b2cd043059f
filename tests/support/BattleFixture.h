// Battles under test: the minimal database with one hero who fights by attacking, monster and
// cursor pictures, memory pages, the default input settings, no sound, and a host that
// records waits and scripts the generator and the keys. Frames run the battle as the main
// loop does.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>

#include "battle/Battle.h"
#include "battle/BattleFrame.h"
#include "battle/BattleSetup.h"
#include "battle/BattleSlots.h"
#include "battle/BattleWindows.h"
#include "battle/CommandInput.h"
#include "battle/TurnOrder.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SettingsFiles.h"
#include "engine/Pictures.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf::test {

// A monster picture: a w x h block of one colour with a masked hole.
inline BITMAP* MonsterPicture(int w, int h, int r, int g, int b) {
    BITMAP* p = create_bitmap(w, h);
    clear_to_color(p, makecol(r, g, b));
    rectfill(p, w / 4, h / 4, w / 2, h / 2, bitmap_mask_color(p));
    return p;
}

inline void MakeBattlePictures() {
    MakeFixturePictures();
    static BITMAP* const pictures[] = {
        nullptr,
        MonsterPicture(40, 30, 200, 40, 40),
        MonsterPicture(60, 40, 40, 200, 40),
        MonsterPicture(20, 50, 40, 40, 200),
        MonsterPicture(30, 30, 200, 200, 40),
    };
    static BITMAP* const cursor = MonsterPicture(16, 8, 255, 255, 0);
    static BITMAP* const marker = MonsterPicture(16, 8, 255, 0, 255);
    for (int i = 0; i < 2000; ++i) Mon[i] = nullptr;
    for (int i = 1; i <= 4; ++i) Mon[i] = pictures[i];
    CursorBMP = cursor;
    ECursorBMP = marker;
}

template <std::size_t N>
void SetName(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// Named roles of the default joystick settings: the keys that press them.
constexpr int kConfirmKey = KEY_RCONTROL;
constexpr int kCancelKey = KEY_SLASH;

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillMinimalDatabase();
        MakeBattlePictures();
        DefaultConfig();
        DefaultJoystick();
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        num_joysticks = 0;
        DisSound = 1;
        GameStart = GameStartPlay;
        ResetRoundCounter();
        ResetWindowCycles();
        ResetTurnEndCounter();
        ResetItemCursor();
        CalculateControlSpeed();

        SetName(Monsters[2].Name, "Bat");
        Monsters[2].Strength = 8;
        Monsters[2].Agility = 9;
        Monsters[2].HPMax = 10;
        Monsters[2].XP = 6;
        Monsters[2].Gold = 4;
        Monsters[2].Haste = 10;
        Monsters[2].Level = 2;
        SetName(Monsters[3].Name, "Wolf");
        Monsters[3].Strength = 10;
        Monsters[3].HPMax = 20;
        Monsters[3].Haste = 8;
        Monsters[3].Level = 3;
        SetName(Monsters[4].Name, "Imp");
        Monsters[4].Strength = 6;
        Monsters[4].HPMax = 12;
        Monsters[4].Haste = 6;
        Monsters[4].Level = 2;

        Hero(1, 1, "Ayla");
    }

    void TearDown() override { std::memset(const_cast<char*>(key), 0, KEY_MAX); }

    // Member `record` in battle slot `slot`, fighting with the Attack command.
    PartyDef& Hero(int slot, int record, const char* name, int32_t hp = 40, int16_t power = 40,
                   int16_t haste = 250) {
        PartyDef& m = Party[record];
        SetName(m.Name, name);
        m.ClassID = 1;
        m.Level = 1;
        m.HP = m.HPMax = m.HPMax2 = hp;
        m.MP = m.MPMax = m.MPMax2 = 10;
        m.AttackPower = power;
        m.DefencePower = 4;
        m.Agility2 = 6;
        m.Luck = 10;
        m.Haste = haste;
        m.Dead = 0;
        m.BattleCommandsID[1] = 1;
        m.BattleCommandsIDCount = 1;
        BattleLogic[slot].PartyMemberID = static_cast<int16_t>(record);
        BattleLogic[slot].Level = m.Level;
        if (PartyCharCount < record) PartyCharCount = static_cast<int16_t>(record);
        if (CharBattleCount < slot) CharBattleCount = static_cast<int16_t>(slot);
        return m;
    }

    // The hero's second command: Run.
    void PutRun() {
        SetName(BattleCommands[3].Name, "Run");
        BattleCommands[3].Type = CommandTypeRun;
        Party[1].BattleCommandsID[2] = 3;
        Party[1].BattleCommandsIDCount = 2;
    }

    // A battle against these monsters starts, as the encounter check starts one.
    void Meet(std::initializer_list<int> monsters) {
        int n = 0;
        for (int id : monsters) BattleLogic[5 + n++].MonID = static_cast<int16_t>(id);
        MonsterBattleCount = static_cast<int16_t>(n);
        BossFight = SuperBossFight = 0;
        BattleStart = 1;
        BattleBool = 1;
        BattleStage = BattleStageOpening;
        TurnEnd = 0;
        PauseSwitch = PauseSwitchOff;
    }

    // One pass of the main loop's battle frame with these keys held.
    // (The turn-end display reads no input: its frames take no keys.)
    void Frame(std::map<int, bool> keys = {}) {
        if (TurnEnd == 0) {
            host.QueuePolls({keys});
            BattleMain();
        } else {
            BattleShowTurnEnd();
        }
    }
    void Press(int k) { Frame({{k, true}}); }

    // Frames without input until `done` holds; false when it never does.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (BattleBool == 0 || GameStart != GameStartPlay) return done();
            Frame();
        }
        return done();
    }

    // From the opening to the hero's command menu.
    void OpenToCommands() {
        Frame();
        Press(kConfirmKey);
        ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageCommand; }));
    }

    TempWorkDir dir;
    HostFake host;
};

}  // namespace lnf::test
