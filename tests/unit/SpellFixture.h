// A small battle for the spell tests: two members (slots 1 and 2), two monsters (slots 5 and 6)
// with plain statistics, and spells built with just the fields a test names. Every spell
// starts with no power bonus and no resistance, so an amount is exactly the roll.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf::test {

class SpellTest : public testing::Test {
protected:
    void SetUp() override {
        FillMinimalDatabase();
        Class[1].MagDefPercent = 0;
        Member(1, 1, "Ana");
        Member(2, 2, "Bo");
        PartyCharCount = 2;
        CharBattleCount = 2;
        Monster(5, 1, "Slime");
        Monster(6, 2, "Bat");
        MonsterBattleCount = 2;
        for (int s = 3; s <= 13; ++s)
            if (s != 5 && s != 6) BattleLogic[s].Dead = 1;
        BattleBool = 1;
        DisSound = 1;
    }

    static PartyDef& Member(int slot, int id, const char* name) {
        PartyDef& m = Party[id];
        std::snprintf(m.Name, sizeof m.Name, "%s", name);
        m.ClassID = 1;
        m.Level = 1;
        m.HPMax2 = 100;
        m.MPMax2 = 60;
        BattleLogicDef& b = BattleLogic[slot];
        b.PartyMemberID = static_cast<int16_t>(id);
        b.HP = 50;
        b.HPMax = 100;
        b.MP = 40;
        b.MPMax = 60;
        b.Dead = 0;
        m.HP = b.HP;
        m.MP = b.MP;
        return m;
    }

    static MonsterDef& Monster(int slot, int id, const char* name) {
        MonsterDef& e = Monsters[id];
        std::snprintf(e.Name, sizeof e.Name, "%s", name);
        e.Strength = 4;
        e.Defence = 9;
        e.Level = 1;
        e.HPMax = 80;
        e.MPMax = 30;
        BattleLogicDef& b = BattleLogic[slot];
        b.MonID = static_cast<int16_t>(id);
        b.HP = 60;
        b.HPMax = 80;
        b.MP = 20;
        b.MPMax = 30;
        b.Dead = 0;
        return e;
    }

    // Spell `id` of effect `effect` and amount range min..max, always working, free, with no
    // power bonus (selectors 10) and no resistance (third selector 10 on level-1 targets).
    static SpellDef& Spell(int id, int effect, int min = 0, int max = 0) {
        SpellDef& s = Spells[id];
        s = SpellDef{};
        std::snprintf(s.Name, sizeof s.Name, "Spell%d", id);
        std::snprintf(s.SText2, sizeof s.SText2, "%s", "%s casts.");
        std::snprintf(s.SText3, sizeof s.SText3, "%s", "%s: %i.");
        s.Effect = static_cast<int16_t>(effect);
        s.MinAmount = min;
        s.MaxAmount = max;
        s.Calculation[1] = s.Calculation[2] = 10;
        s.SpellCount = 10;  // tests use ids above 1: spell 1 keeps the spell count
        if (Spells[1].SpellCount < id) Spells[1].SpellCount = static_cast<int16_t>(id);
        return s;
    }

    // Slot `caster` casts spell `id` on slot `target`; `rolls` are the raw values after the
    // success roll (which is served 0: a roll of 1, always a success).
    void Cast(int id, int caster, int target, std::vector<int> rolls = {}, int silence = 1,
              int spent = 0, int effectOnly = 0) {
        rolls.insert(rolls.begin(), 0);
        host.QueueRandom(rolls);
        CurrTurn = static_cast<int16_t>(caster);
        BattleLogic[caster].TargetID = static_cast<int16_t>(target);
        CastSpell(id, silence, spent, effectOnly);
    }

    static std::string Line3() { return std::string(ResultL3); }

    HostFake host;
};

}  // namespace lnf::test
