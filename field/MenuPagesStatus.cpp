// The main menu's label and the three status pages of the member chosen in the status list.
#include <allegro.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "field/MenuDraw.h"
#include "field/MenuLogic.h"
#include "field/MenuPages.h"

namespace lnf::menu {

namespace {

// The status list's cursor keeps its value while the deeper pages are open, so all three pages
// show the same member without storing the choice elsewhere.
const PartyDef& StatusMember() { return SlotRecord(Cursor(MenuStageStatusWho)); }

// `slot` is one of the Linked... indices, each naming the kind of skill whose spell is wanted. It
// is not range-checked, so pass only those constants.
std::string_view LinkedSpell(const PartyDef& m, int slot) { return SpellName(m.SkillsLinkedtoSpellID[slot]); }

// Null for any other mode; the caller then leaves the line out.
const char* DifficultyText(int mode) {
    switch (mode) {
        case 0: return "Game Difficulty: Hard";
        case 1: return "Game Difficulty: Normal";
        case 2: return "Game Difficulty: Easy";
        default: return nullptr;
    }
}

// The order of the calls is the layout: each line is put 15 pixels below the one before. Inserting
// or removing one shifts everything after it, and the last, the difficulty, already sits at y 425
// as the 24th line.
void StatsColumn(const PartyDef& m) {
    DisplayWindow(6, 2, 7, 12);
    int y = 80;
    // Captures y by reference, as `name` does, so number lines and text lines can be mixed and
    // still advance one shared position.
    auto line = [&](const char* format, int value) {
        PaintInt(format, 200, y, White(), value);
        y += 15;
    };
    auto name = [&](const char* format, std::string_view text) {
        PaintStr(format, 200, y, White(), text);
        y += 15;
    };
    name(StatusNameLine, BoundedText(m.Name));
    name("Class: %s", ClassName(m.ClassID));
    line("Strength: %i", m.Strength);
    line("Stamina: %i", m.Stamina);
    line("Agility: %i", m.Agility2);
    line("Intelligence: %i", m.Int);
    line("Luck: %i", m.Luck2);
    line("Haste: %i", m.Haste);
    line("Hitpoint Max: %i", m.HPMax2);
    line("Magicpoint Max: %i", m.MPMax2);
    line("Attack Power: %i", m.AttackPower);
    line("Defense Power: %i", m.DefencePower);
    line("Magic Defense: %i Percent", m.MagDef);
    name("Weapon: %s", ItemName(m.Weapon));
    name("Armor: %s", ItemName(m.Armor));
    name("Shield: %s", ItemName(m.Shield));
    name("Helmet: %s", ItemName(m.Helmet));
    name("Waist: %s", ItemName(m.Waist));
    name("Right Ring: %s", ItemName(m.RRing));
    name("Left Ring: %s", ItemName(m.LRing));
    line("Level: %i", m.Level);
    line("Exp: %i", m.XP);
    // The level after the last of the table needs what the last one needs.
    int next = m.Level + 1;
    // Keeps the index inside Base. A member at level 5 is measured against Base[6]: if that entry
    // asks 500 and the member has 380, the line shows 120.
    if (next < 0) next = 0;
    // At level kBase - 1 the next level would be kBase, one past the end, so the last entry is
    // used again.
    if (next >= kBase) next = kBase - 1;
    line("Exp Needed: %i", Base[next].XP - m.XP);
    if (const char* difficulty = DifficultyText(EasyMode)) PaintText(difficulty, 200, y, White());
}

void ImmunitiesBox(const PartyDef& m) {
    DisplayWindow(13, 2, 6, 5);
    PaintText("Status Immunities", 450, 76, Orange());
    // Pairs both wordings with the member's flag, so a further immunity takes one more row in the
    // table and no new drawing code.
    struct Row {
        const char *immune, *susceptible;
        int16_t value;
    };
    const Row rows[] = {
        {"Poison: Immune", "Poison: Susceptible", m.ImmunePoison},
        {"Stun: Immune", "Stun: Susceptible", m.ImmuneStun},
        {"Blind: Immune", "Blind: Susceptible", m.ImmuneBlind},
        {"Silence: Immune", "Silence: Susceptible", m.ImmuneSilence},
        {"Confuse: Immune", "Confuse: Susceptible", m.ImmuneConfuse},
        {"Stone: Immune", "Stone: Susceptible", m.ImmuneStone},
        {"Death Sp: Immune", "Death Sp: Susceptible", m.ImmuneInstantDeath},
    };
    int y = 96;
    for (const Row& r : rows) {
        // Only exactly 1 means immune; any other value reads as susceptible.
        PaintText(r.value == 1 ? r.immune : r.susceptible, 430, y, White());
        y += 15;
    }
}

void ElementsBox(const PartyDef& m) {
    DisplayWindow(13, 8, 6, 5);
    PaintText("Element Protection", 450, 268, Orange());
    static const char* const words[] = {"Fire", "Ice", "Lightning", "Wind", "Earth", "Dark", "Light"};
    // ArmorElements counts from 1 and words from 0, hence the e - 1: element 1 is "Fire" at y 288,
    // element 7 "Light" at y 378.
    for (int e = 1; e <= 7; ++e) {
        const char* protection;
        switch (m.ArmorElements[e]) {
            case 1: protection = "Weak"; break;
            case 2: protection = "1/2 Damage"; break;
            case 3: protection = "Immune"; break;
            case 4: protection = "Absorb"; break;
            // Code 0 and all codes outside 1..4 end here.
            default: protection = "Normal"; break;
        }
        // Joined in a named string so that the text outlives the PaintStr call that reads it.
        const std::string text = std::string(words[e - 1]) + ": " + protection;
        PaintStr("%s", 430, 288 + 15 * (e - 1), White(), text);
    }
}

void WeaponBox(const PartyDef& m) {
    DisplayWindow(0, 3, 6, 3);
    PaintText("Weapon Element", 30, 108, Magenta());
    // Element ids start at 1; 0 or less means the weapon has none. The bound of 100 below keeps
    // the lookup in Elements from running past it, passing an empty name instead.
    if (m.WeaponElement < 1)
        PaintText("None", 13, 123, White());
    else
        PaintStr("%s damage", 13, 123, White(),
                 m.WeaponElement < 100 ? BoundedText(Elements[m.WeaponElement]) : std::string_view());
    PaintText("Weapon Status", 30, 148, Magenta());
    // WeaponEffect only tells that there is an effect; its name comes from the spell linked at
    // LinkedWeaponEffect.
    if (m.WeaponEffect < 1)
        PaintText("None", 13, 163, White());
    else
        PaintStr("Inflicts %s", 13, 163, White(), LinkedSpell(m, LinkedWeaponEffect));
}

// The box is drawn even when no class is mastered; it then holds just its heading.
void ClassesBox(const PartyDef& m) {
    DisplayWindow(0, 7, 6, 5);
    PaintText("Classes Mastered", 30, 236, Magenta());
    int y = 251;
    for (int c = 1; c <= 15; ++c) {
        // Skipped classes do not move y, so the names close up: with only 3 and 7 mastered they
        // stand at 251 and 266.
        if (m.ClassesMastered[c] != 1) continue;
        PaintStr("%s Mastered", 25, y, White(), ClassName(c));
        y += 15;
    }
}

void StatusPage1() {
    const PartyDef& m = StatusMember();
    StatsColumn(m);
    ImmunitiesBox(m);
    ElementsBox(m);
    WeaponBox(m);
    // The class box appears for GameID 3 alone; in other games that part of the page stays as it
    // was.
    if (GameID == 3) ClassesBox(m);
}

// Codes 1..5 have a text; anything else, 0 included, returns null and the caller draws no line.
const char* EncounterText(int rate) {
    switch (rate) {
        case 1: return "Attracts Encounters: Increases monster battles by 4 Times";
        case 2: return "Attracts Encounters: Increases monster battles by 2 Times";
        case 3: return "Repels Encounters: Decreases monster battles by 1/2";
        case 4: return "Repels Encounters: Decreases monster battles by 1/4";
        case 5: return "No Encounters: Repels all random monster battles";
        default: return nullptr;
    }
}

// Same code scheme as EncounterText, null included, but for the steps until an undead member
// revives.
const char* ReviveText(int rate) {
    switch (rate) {
        case 1: return "Revive Rate: Increases amount of steps taken before undead revives by 4 Times";
        case 2: return "Revive Rate: Increases amount of steps taken before undead revives by 2 Times";
        case 3: return "Revive Rate: Decreases amount of steps taken before undead revives by 1/2";
        case 4: return "Revive Rate: Decreases amount of steps taken before undead revives by 1/4";
        case 5: return "Revive Rate: Undead automatically revives after one step";
        default: return nullptr;
    }
}

// Unlike the stats column, each skill owns a fixed row, so a missing skill leaves a gap and the
// others keep their place.
void StatusPage2() {
    const PartyDef& m = StatusMember();
    DisplayWindow(0, 3, 20, 9);
    PaintText("Equipment Skills", 240, 110, Orange());
    // Rows count from 1: y(1) is 130 and y(15) is 340.
    auto y = [](int row) { return 130 + 15 * (row - 1); };
    const int w = White();
    // The gold, experience and encounter values are party-wide, so these three rows read the same
    // whichever member is shown; the rows after them come from the member's record.
    if (PartyGoldUp > 0)
        PaintInt("Gold Up: Increases Gold after Battle by %i Percent", 10, y(1), w, PartyGoldUp);
    if (PartyXPUp > 0)
        PaintInt("XP Up: Increases XP after Battle by %i Percent", 10, y(2), w, PartyXPUp);
    if (const char* t = EncounterText(PartyEncounterRateChange)) PaintText(t, 10, y(3), w);
    if (m.CounterAttack > 0)
        PaintInt("Counter Attack: Chance of counter attack after being hit by %i Percent", 10, y(4),
                 w, m.CounterAttack);
    if (m.CounterWithSpellLink > 0)
        PaintStrInt("Counter Spell: Chance of counter with %s after being hit by %i Percent", 10,
                    y(5), w, LinkedSpell(m, LinkedCounterMagic), m.CounterWithSpellLink);
    if (m.FinalAttackLink > 0)
        PaintStrInt("Last Words: Chance of casting %s by %i Percent after being killed", 10, y(6),
                    w, LinkedSpell(m, LinkedFinalAttack), m.FinalAttackLink);
    // Both cost reductions share row 7 and the one for all spells wins: with 25 for a single spell
    // and 10 for all, only the line with 10 is drawn.
    if (m.LowerSpellLink > 0 && m.LowerAllSpellLink == 0)
        PaintStrInt("Lowers Spell Cost: Lowers %s's MP Cost by %i Percent", 10, y(7), w,
                    LinkedSpell(m, LinkedLowerSpellMP), m.LowerSpellLink);
    else if (m.LowerAllSpellLink > 0)
        PaintInt("Lowers Spells Cost: Lowers Every Spells MP Cost by %i Percent", 10, y(7), w,
                 m.LowerAllSpellLink);
    // The combined case must be tested first, since either single test would also be true for it
    // and would hide the other half. Row 13 follows the same order.
    if (m.HPAbsorbSpellLink > 0 && m.MPAbsorbSpellLink > 0)
        PaintStrInt("Absorb HP/MP: %s gives %i Percent of the damage into HP & MP", 10, y(8), w,
                    LinkedSpell(m, LinkedMPAbsorb), m.MPAbsorbSpellLink);
    else if (m.HPAbsorbSpellLink > 0)
        PaintStrInt("Absorb HP: %s gives %i Percent of the damage into HP", 10, y(8), w,
                    LinkedSpell(m, LinkedHPAbsorb), m.HPAbsorbSpellLink);
    else if (m.MPAbsorbSpellLink > 0)
        PaintStrInt("Absorb MP: %s gives %i Percent of the damage into MP", 10, y(8), w,
                    LinkedSpell(m, LinkedMPAbsorb), m.MPAbsorbSpellLink);
    if (m.GainHPbyStep > 0)
        PaintInt("HP by Step: Every Step restores %i Hit Points", 10, y(9), w, m.GainHPbyStep);
    if (m.GainMPbyStep > 0)
        PaintInt("MP by Step: Every Step restores %i Magic Points", 10, y(10), w, m.GainMPbyStep);
    if (const char* t = ReviveText(m.UndeadRateChange)) PaintText(t, 10, y(11), w);
    // Red because it is the one drawback on this page.
    if (m.DamageSelf > 0)
        PaintInt("Damage Self: %i percent of the damage dealt by attacking hurts HP", 10, y(12),
                 Red(), m.DamageSelf);
    if (m.DamageHPAbsorb > 0 && m.DamageMPAbsorb > 0)
        PaintInt("Absorb HP/MP: Absorbs %i Percent of the damage from attacking into HP & MP", 10,
                 y(13), w, m.DamageMPAbsorb);
    else if (m.DamageHPAbsorb > 0)
        PaintInt("Absorb HP: Absorbs %i Percent of the damage from attacking into HP", 10, y(13),
                 w, m.DamageHPAbsorb);
    else if (m.DamageMPAbsorb > 0)
        PaintInt("Absorb MP: Absorbs %i Percent of the damage from attacking into MP", 10, y(13),
                 w, m.DamageMPAbsorb);
    if (m.CounterWithSpellLinkbyHP > 0)
        PaintStrInt("HP Counter Spell: Counter with %s after HP reaches %i Percent of max.", 10,
                    y(14), w, LinkedSpell(m, LinkedCounterMagicbyHP), m.CounterWithSpellLinkbyHP);
    if (m.CounterWithSpellLinkbyMP > 0)
        PaintStrInt("MP Counter Spell: Counter with %s after MP reaches %i Percent of max.", 10,
                    y(15), w, LinkedSpell(m, LinkedCounterMagicbyMP), m.CounterWithSpellLinkbyMP);
}

// Whether page 3 lists a spell under a command. Neither index is checked here: the caller must
// pass a command and a spell inside their tables.
bool ListsSpell(const PartyDef& m, int command, int spell) {
    if (m.SpellsLearned[spell] != 1) return false;
    // A ClassID outside the table gives 0, which means no restriction.
    const int16_t magic = m.ClassID >= 0 && m.ClassID < kClass ? Class[m.ClassID].MonsterMagic : 0;
    // MonsterMagic 0 lets every learned spell through. With 1, only spells whose AutoLearnedatLvl
    // is 0 pass, so one learned at level 12 is dropped. Any other value drops them all.
    if (magic != 0 && !(magic == 1 && Spells[spell].AutoLearnedatLvl == 0)) return false;
    const BattleCommandsDef& c = BattleCommands[command];
    // A monster magic command lists every spell that got this far; other commands need the spell
    // enabled in their own table.
    return c.SpellsEnabled[spell] == 1 || c.Type == CommandTypeMonsterMagic;
}

// Walks the member's commands in order and lists each one's spells by rising id. Duplicates are
// not removed, so a spell offered by two commands appears twice.
void StatusPage3() {
    const PartyDef& m = StatusMember();
    DisplayWindow(4, 2, 11, 12);
    PaintText("Battle Spells/Skills", 220, 80, Cyan());
    int row = 1;
    // Commands are stored from index 1, so the highest usable one is kBattleCommands - 1; a larger
    // count is cut to that.
    const int commands = m.BattleCommandsIDCount < kBattleCommands ? m.BattleCommandsIDCount
                                                                   : kBattleCommands - 1;
    for (int c = 1; c <= commands; ++c) {
        const int command = m.BattleCommandsID[c];
        // Skips empty or out-of-range entries, which ListsSpell would use as an index unchecked.
        if (command < 1 || command >= kBattleCommands) continue;
        for (int s = 1; s < kSpells; ++s) {
            if (!ListsSpell(m, command, s)) continue;
            // row is a pixel offset that starts at 1 and grows by 10. The left column takes 34
            // names, the last with row 331 at y 431; the 35th has row 341 and starts the right
            // column at y 101, level with the first.
            if (row <= 339)
                PaintStr("%s", 138, row + 100, White(), Spells[s].Name);
            else
                PaintStr("%s", 300, row - 240, White(), Spells[s].Name);
            row += 10;
        }
    }
}

}  // namespace

void PaintStatusPages(int stage) {
    switch (stage) {
        case MenuStageMain: LabelWindow(Cursor(MenuStageMain)); break;
        case MenuStageStatusWho:
            LabelWindow(1);
            DisplayWindow(MemberListTextBox.windowX, 3, MemberListTextBox.windowWidth, 4);
            MemberList(MemberListTextBox.x, Cursor(MenuStageStatusWho));
            break;
        case MenuStageStatus: StatusPage1(); break;
        // The pages are layered: each deeper stage repaints the earlier ones and then draws its
        // own windows on top, so the order of the calls decides what remains visible.
        case MenuStageStatusSkills:
            StatusPage1();
            StatusPage2();
            break;
        case MenuStageStatusSpells:
            StatusPage1();
            StatusPage2();
            StatusPage3();
            break;
        default: break;
    }
}

}  // namespace lnf::menu
