// The prepared lists the menus read by position: each member's battle and field commands, and
// for every command the battle and field spells it offers.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/Codes.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace {

using party::ClassOf;
using party::MemberCount;

bool IsAttackKind(int type) {
    return type == CommandTypeAttack || type == CommandTypeAttack2 ||
           type == CommandTypeAttack4 || type == CommandTypeAttack8 ||
           type == CommandTypeAttackAll;
}

// Orders a battle list by command kind through a table of cells: attack kinds, then skill,
// steal, mug, examine, then the spell-list kinds, each into the lowest empty cell; the item
// command into cell n - 1 and the run command into cell n, over whatever those cells hold.
// A cell nothing filled gives 0 (no command). The table holds a cell for every command id,
// so no list is too long for it.
void OrderBattleList(int16_t (&list)[kBattleCommands], int n) {
    int16_t cells[kBattleCommands + 1] = {};
    auto lowestEmpty = [&cells]() -> int16_t* {
        for (int i = 1; i <= kBattleCommands; ++i)
            if (cells[i] == 0) return &cells[i];
        return nullptr;
    };
    auto place = [&](auto matches) {
        for (int k = 1; k <= n; ++k) {
            if (!matches(BattleCommands[list[k]].Type)) continue;
            if (int16_t* cell = lowestEmpty()) *cell = list[k];
        }
    };

    for (int k = 1; k <= n; ++k) {
        const int type = BattleCommands[list[k]].Type;
        if (IsAttackKind(type)) {
            if (int16_t* cell = lowestEmpty()) *cell = list[k];
        } else if (type == CommandTypeItem) {
            cells[n - 1] = list[k];
        } else if (type == CommandTypeRun) {
            cells[n] = list[k];
        }
    }
    place([](int t) { return t == CommandTypeSkill; });
    place([](int t) { return t == CommandTypeSteal; });
    place([](int t) { return t == CommandTypeMug; });
    place([](int t) { return t == CommandTypeExamine; });
    place([](int t) { return t == CommandTypeMagic || t == CommandTypeMonsterMagic; });

    for (int k = 1; k < kBattleCommands; ++k) list[k] = k <= n ? cells[k] : 0;
}

}  // namespace

void SetupCommands() {
    for (int i = 1; i <= MemberCount(); ++i) {
        PartyDef& m = Party[i];
        int16_t battle[kBattleCommands] = {};
        int16_t field[kBattleCommands] = {};
        int nBattle = 0, nField = 0;
        for (int c = 1; c < kBattleCommands; ++c) {
            if (m.CommandsLearned[c] != 1) continue;
            const int where = BattleCommands[c].UsedWhere;
            if (where == UsedWhereBattle || where == UsedWhereBoth) battle[++nBattle] = c;
            if (where == UsedWhereField || where == UsedWhereBoth) field[++nField] = c;
        }
        OrderBattleList(battle, nBattle);
        std::copy(std::begin(battle), std::end(battle), std::begin(m.BattleCommandsID));
        std::copy(std::begin(field), std::end(field), std::begin(m.MapCommandsID));
        m.BattleCommandsIDCount = static_cast<int16_t>(nBattle);
        m.MapCommandsIDCount = static_cast<int16_t>(nField);
    }
}

void SetupSpells() {
    for (int i = 1; i <= MemberCount(); ++i) {
        PartyDef& m = Party[i];
        const int monsterMagic = ClassOf(m.ClassID).MonsterMagic;
        // Command 100 has no spell lists: they stay as they were.
        for (int c = 1; c < kBattleCommands - 1; ++c) {
            const BattleCommandsDef& command = BattleCommands[c];
            int16_t* battle = m.BattleSpellsID[c];
            int16_t* field = m.MapSpellsID[c];
            // The menus walk a list up to its first unnamed entry, so nothing of an earlier,
            // longer list may stay behind its end.
            std::fill(battle, battle + kSpells, int16_t{0});
            std::fill(field, field + kSpells, int16_t{0});
            int nBattle = 0, nField = 0;
            for (int s = 1; s < kSpells; ++s) {
                if (m.SpellsLearned[s] != 1) continue;
                const SpellDef& spell = Spells[s];
                const bool inBattle =
                    spell.UsedWhere == UsedWhereBattle || spell.UsedWhere == UsedWhereBoth;
                const bool inField =
                    spell.UsedWhere == UsedWhereField || spell.UsedWhere == UsedWhereBoth;
                if (monsterMagic == 1 && command.Type == CommandTypeMonsterMagic &&
                    spell.AutoLearnedatLvl == 0) {
                    // Monster magic lists every learned level spell, never in the field.
                    if (inBattle) battle[++nBattle] = static_cast<int16_t>(s);
                } else if (command.SpellsEnabled[s] == 1 && monsterMagic == 0) {
                    if (inBattle) battle[++nBattle] = static_cast<int16_t>(s);
                    if (inField) field[++nField] = static_cast<int16_t>(s);
                }
            }
            m.BattleSpellsIDCount[c] = static_cast<int16_t>(nBattle);
            m.MapSpellsIDCount[c] = static_cast<int16_t>(nField);
        }
    }
}

}  // namespace lnf
