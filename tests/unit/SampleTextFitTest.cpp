// The builder's measure of the texts that windows show: each text, drawn in the game's font,
// ends inside the frame of every window that shows it, or the builder refuses it, naming the
// text, its source line and the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "tests/unit/MapFixture.h"
#include "tests/unit/VerdictCheck.h"
#include "tools/SampleTextFit.h"

namespace lnf::sample {
namespace {

Section OneLine(const std::string& kind, int id, const std::string& key, std::vector<int> elements,
                const std::string& value) {
    Section s;
    s.kind = kind;
    s.ids = {id};
    s.where = "sample/x.txt:1";
    Assignment a;
    a.key = key;
    a.hasElements = !elements.empty();
    a.elements = std::move(elements);
    a.value = value;
    a.where = "sample/x.txt:2";
    s.lines = {a};
    return s;
}

TEST(SampleTextFit, ATextThatRunsIntoItsWindowsFrameIsRefused) {
    test::StartHeadlessLibrary();
    const std::string k45(45, 'a'), k46(46, 'a'), k53(53, 'a'), k54(54, 'a');
    const std::string k13(13, 'a'), k14(14, 'a');
    const struct {
        const char* what;
        Section section;
        bool commandListsSpell;
        std::string error;  // "" when accepted, else a part of the message
        bool spellSummons = false;  // spell 4 summons monster 6
    } cases[] = {
        // A message line starts at x 145 and the frame's inside ends at x 507: 45 glyphs fit.
        {"a speech line of 45", OneLine("speech", 8, "Lines", {2}, k45), false, ""},
        {"a speech line of 46", OneLine("speech", 8, "Lines", {2}, k46), false,
         "sample/x.txt:2: speech 8, Lines \"aaaa"},
        {"speech line 0, never shown", OneLine("speech", 8, "Lines", {0}, k46), false, ""},
        // The item page gives 53 glyphs, the equipment page and the battle 45.
        {"a description of 45", OneLine("item", 5, "Description", {}, k45), false, ""},
        {"a description of 46", OneLine("item", 5, "Description", {}, k46), false,
         "the equipment page and the battle's item window gives it 362"},
        {"who may wear it, 53", OneLine("item", 5, "EquipBy", {}, k53), false, ""},
        {"who may wear it, 54", OneLine("item", 5, "EquipBy", {}, k54), false,
         "item 5, EquipBy \"" + k54 +
             "\" is 432 pixels wide; the item page and the shop gives it 426"},
        // A name in the shop's list ends before the count column at x 350: 25 glyphs; in the
        // sell window before the count at x 380: 17. The item page's "name: 999" and the
        // equipment page give it more (20 and 21).
        {"an item name of 17", OneLine("item", 5, "Name", {}, std::string(17, 'a')), false, ""},
        {"an item name of 18", OneLine("item", 5, "Name", {}, std::string(18, 'a')), false,
         "item 5, Name \"" + std::string(18, 'a') +
             "\" is 144 pixels wide; the shop's sell window gives it 137"},
        {"an item name of 26", OneLine("item", 5, "Name", {}, std::string(26, 'a')), false,
         "the shop's list of wares gives it 205"},
        // A monster's name in "The %s attacks for Critical Damage!" on a message line: 12.
        {"a monster name of 12", OneLine("monster", 6, "Name", {}, std::string(12, 'a')), false,
         ""},
        {"a monster name of 13", OneLine("monster", 6, "Name", {}, std::string(13, 'a')), false,
         "monster 6, Name \"" + std::string(13, 'a') + "\" is 368 pixels wide as \"The " +
             std::string(13, 'a') +
             " attacks for Critical Damage!\"; the battle's message window gives it 362"},
        // A summoned beast's "NM: %s" from x 525 in its window: 9.
        {"a monster none summons, 10", OneLine("monster", 6, "Name", {}, std::string(10, 'a')),
         false, ""},
        {"a summoned monster of 9", OneLine("monster", 6, "Name", {}, std::string(9, 'a')), false,
         "", true},
        {"a summoned monster of 10", OneLine("monster", 6, "Name", {}, std::string(10, 'a')),
         false, "as \"NM: aaaaaaaaaa\"; the summoned beast's window gives it 110", true},
        // A member's name in the battle's first-round command window, from x 55: 8 glyphs.
        {"a member name of 8", OneLine("character", 2, "Name", {}, std::string(8, 'a')), false,
         ""},
        {"a member name of 9", OneLine("character", 2, "Name", {}, std::string(9, 'a')), false,
         "the battle's first-round command window gives it 68"},
        {"a command name of 13", OneLine("command", 3, "Name", {}, k13), false, ""},
        {"a command name of 14", OneLine("command", 3, "Name", {}, k14), false,
         "the field's ability box"},
        {"a spell no command lists", OneLine("spell", 4, "Name", {}, k14), false, ""},
        {"a spell a command lists", OneLine("spell", 4, "Name", {}, k14), true, "spell 4, Name"},
        {"a return point's name of 14", OneLine("return", 2, "Name", {}, k14), false,
         "the return list"},
    };
    for (const auto& c : cases) {
        std::memset(BattleCommands, 0, sizeof BattleCommands);
        std::snprintf(BattleCommands[1].Name, sizeof BattleCommands[1].Name, "%s", "Magic");
        BattleCommands[1].SpellsEnabled[4] = c.commandListsSpell ? 1 : 0;
        std::memset(Spells, 0, sizeof Spells);
        if (c.spellSummons) {
            Spells[4].Effect = EffectSummon;
            Spells[4].SummonID = 5;
        }
        std::vector<ShownText> texts;
        CollectShownTexts(c.section, texts);
        std::string error;
        test::ExpectVerdict(c.what, CheckShownTexts(texts, error), error, c.error);
    }
}

}  // namespace
}  // namespace lnf::sample
