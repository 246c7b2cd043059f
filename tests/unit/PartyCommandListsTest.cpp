// The battle command order by kind, the battle and field lists of commands and spells, monster
// magic, and lists that shrink.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::PutCommand;
using test::PutMember;
using test::PutSpell;

// The lists count from 1, so the copy leaves out cell 0. An item that landed there shows up only
// as a 0 in cell 1.
std::vector<int> BattleList(const PartyDef& m) {
    return std::vector<int>(m.BattleCommandsID + 1, m.BattleCommandsID + 1 + m.BattleCommandsIDCount);
}

struct OrderCase {
    const char* what;
    std::vector<std::pair<int, int>> commands;  // (id, kind), all battle commands
    std::vector<int> expected;
};

// With n commands the item (kind 12) goes to cell n - 1 and run (kind 13) to cell n, whatever is
// there, while other kinds fill cells from the front in an order set by kind. With an attack and
// an item, n is 2: the item takes cell 1 from the attack and cell 2 stays 0.
TEST(PartyCommandLists, BattleOrderByKind) {
    const OrderCase cases[] = {
        {"attack, magic, item, run", {{1, 1}, {2, 2}, {3, 12}, {4, 13}}, {1, 2, 3, 4}},
        {"no run: the item takes cell n - 1", {{1, 1}, {2, 2}, {3, 12}}, {1, 3, 2}},
        {"the item overwrites the attack", {{1, 1}, {5, 12}}, {5, 0}},
        {"item first, attack after", {{3, 12}, {5, 1}}, {3, 5}},
        {"a lone item lands in cell 0", {{3, 12}}, {0}},
        {"an unplaced kind leaves a hole", {{1, 1}, {2, 5}, {3, 13}}, {1, 0, 3}},
        {"attacks, skill, steal, mug, examine, spells",
         {{1, 18}, {2, 7}, {3, 9}, {4, 4}, {5, 6}, {6, 17}, {7, 2}, {8, 14}},
         {6, 8, 5, 4, 3, 2, 1, 7}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::EmptyParty();
        PartyDef& m = PutMember(1, 1, 1);
        for (const auto& [id, kind] : c.commands) {
            PutCommand(id, "Command", kind);
            m.CommandsLearned[id] = 1;
        }
        SetupCommands();
        EXPECT_EQ(c.expected, BattleList(m));
        // The cells behind the count are read as well, since a stray entry there would not show in
        // the copied list.
        for (int k = m.BattleCommandsIDCount + 1; k <= 100; ++k)
            ASSERT_EQ(0, m.BattleCommandsID[k]) << "nothing behind the list, position " << k;
    }
}

// Cell 100 must exist for a full list. The 99 commands of one kind keep the order of their ids,
// and run takes the last cell, n = 100.
TEST(PartyCommandLists, ABattleListOfEveryCommandFits) {
    test::EmptyParty();
    PartyDef& m = PutMember(1, 1, 1);
    for (int id = 1; id <= 100; ++id) {
        PutCommand(id, "Command", id == 100 ? 13 : 6);
        m.CommandsLearned[id] = 1;
    }
    SetupCommands();
    ASSERT_EQ(100, m.BattleCommandsIDCount);
    EXPECT_EQ(1, m.BattleCommandsID[1]);
    EXPECT_EQ(99, m.BattleCommandsID[99]);
    EXPECT_EQ(100, m.BattleCommandsID[100]);
}

// The last argument gives the use: 0 in battle, 1 in the field, 2 in both. A spell is listed under
// a command only if the command enables it and the member has learned it, which leaves 1, 2 and
// 1999 for battle and 1, 3 and 1999 for the field.
TEST(PartyCommandLists, FieldBattleAndBothUseCommandsAndSpells) {
    test::EmptyParty();
    PartyDef& m = PutMember(1, 1, 1);
    PutCommand(1, "Attack", 1, 0);
    PutCommand(2, "Magic", 2, 2);
    PutCommand(3, "Search", 5, 1);
    for (int id : {1, 2, 3}) m.CommandsLearned[id] = 1;
    PutSpell(1, "Heal", 2);   // both
    PutSpell(2, "Bolt", 0);   // battle only
    PutSpell(3, "Warp", 1);   // field only
    PutSpell(4, "Ice", 0);    // not learned
    PutSpell(5, "Fire", 0);   // not offered by the command
    PutSpell(1999, "Star", 2);
    for (int s : {1, 2, 3, 4, 1999}) BattleCommands[2].SpellsEnabled[s] = 1;
    for (int s : {1, 2, 3, 5, 1999}) m.SpellsLearned[s] = 1;

    SetupCommands();
    SetupSpells();

    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ((std::vector<int>{1, 2}), BattleList(m));
    ASSERT_EQ(2, m.MapCommandsIDCount);
    EXPECT_EQ(2, m.MapCommandsID[1]);
    EXPECT_EQ(3, m.MapCommandsID[2]);
    ASSERT_EQ(3, m.BattleSpellsIDCount[2]);
    EXPECT_EQ(1, m.BattleSpellsID[2][1]);
    EXPECT_EQ(2, m.BattleSpellsID[2][2]);
    EXPECT_EQ(1999, m.BattleSpellsID[2][3]);
    ASSERT_EQ(3, m.MapSpellsIDCount[2]);
    EXPECT_EQ(1, m.MapSpellsID[2][1]);
    EXPECT_EQ(3, m.MapSpellsID[2][2]);
    EXPECT_EQ(1999, m.MapSpellsID[2][3]);
    EXPECT_EQ(0, m.BattleSpellsIDCount[1]);

    // A shorter list leaves nothing of the longer one behind its end: the menus walk a list
    // up to its first unnamed entry.
    m.SpellsLearned[2] = m.SpellsLearned[1999] = 0;
    // Spells 2 and 1999 are gone, so battle keeps only spell 1 and the field keeps 1 and 3. The
    // freed cells must read 0.
    SetupSpells();
    ASSERT_EQ(1, m.BattleSpellsIDCount[2]);
    EXPECT_EQ(0, m.BattleSpellsID[2][2]);
    EXPECT_EQ(0, m.BattleSpellsID[2][3]);
    EXPECT_EQ(0, m.MapSpellsID[2][3]);
}

// With MonsterMagic at 1 the spells go to the command of kind 18, though it enables none, and the
// kind 2 command gets nothing, though it enables all four. Of the spells, 1 and 2 remain: 3 has no
// battle use and 4 is not a level spell.
TEST(PartyCommandLists, MonsterMagicIgnoresWhatTheCommandEnables) {
    test::EmptyParty();
    Class[3].MonsterMagic = 1;
    PartyDef& m = PutMember(1, 1, 3);
    PutCommand(2, "Magic", 2);
    PutCommand(6, "Lore", 18);
    PutSpell(1, "Heal", 2);
    PutSpell(2, "Bolt", 0);
    PutSpell(3, "Warp", 1);        // field only: never monster magic
    PutSpell(4, "Book", 0, 1, 1);  // not a level spell
    for (int s = 1; s <= 4; ++s) {
        m.SpellsLearned[s] = 1;
        BattleCommands[2].SpellsEnabled[s] = 1;
    }
    // A marker value: it must still be 7 after the setup, which shows that the count of command
    // 100 is not even reset.
    Party[1].BattleSpellsIDCount[100] = 7;  // command 100 never gets a list

    SetupSpells();

    EXPECT_EQ(0, m.BattleSpellsIDCount[2]);
    EXPECT_EQ(0, m.MapSpellsIDCount[2]);
    ASSERT_EQ(2, m.BattleSpellsIDCount[6]);
    EXPECT_EQ(1, m.BattleSpellsID[6][1]);
    EXPECT_EQ(2, m.BattleSpellsID[6][2]);
    EXPECT_EQ(0, m.MapSpellsIDCount[6]);
    EXPECT_EQ(7, m.BattleSpellsIDCount[100]);

    // The lists built above are still in place, so the count for command 6 has to fall from 2 to 0
    // and not merely stay unfilled.
    Class[3].MonsterMagic = 2;  // neither kind of class: no spell anywhere
    SetupSpells();
    EXPECT_EQ(0, m.BattleSpellsIDCount[6]);
    EXPECT_EQ(0, m.BattleSpellsIDCount[2]);
}

}  // namespace
}  // namespace lnf
