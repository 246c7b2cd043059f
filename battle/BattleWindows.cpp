// Status windows of the battle and of the field menu. Each slot's state line cycles through
// its statuses (and, in battle, its raised and lowered stats).
#include "battle/BattleWindows.h"

#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleSlots.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/FrameKey.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "engine/TextFormat.h"

namespace lnf {

namespace {

// Paints the status blocks of members and summons, the message window and the acting slot's
// windows straight from the battle slots, and picks which state each block shows. A painted frame
// goes through StatWindows, which first moves a cycle on and then draws the windows and the text
// in them. The battle and the field menu each have their own cycle, so paging in one never shifts
// the other. A frame that isn't drawn must still move the battle cycle, and a frame key looks one
// step ahead on a copy, so all three ways share Advance.
constexpr int kMaxStates = 24;
constexpr int kShownSlots[] = {1, 2, 3, 4, 12, 13};

const char* const kStatusNames[] = {"", "Poisoned", "Stuned", "Confused", "Blinded", "Stoned",
                                    "Silenced", "Normal"};
const char* const kUpNames[] = {"",          "St: Str Up",   "St: Def Up",  "St: Agl Up",
                                "St: Int Up", "St: Luck Up", "St: Haste Up", "St: HPMax Up",
                                "St: MPMax Up"};
const char* const kDownNames[] = {"",          "St: Str Dn",   "St: Def Dn",  "St: Agl Dn",
                                  "St: Int Dn", "St: Luck Dn", "St: Haste Dn", "St: HPMax Dn",
                                  "St: MPMax Dn"};

// The codes a slot's line pages through: 1..6 are statuses, 7 is "Normal", 8..15 are raised stats
// and 16..23 lowered ones. A stat is either raised or lowered, so a list holds at most 6 + 8 = 14
// codes, within kMaxStates.
struct StateList {
    int codes[kMaxStates];
    int count = 0;
};

// `position` is indexed by slot number and counts from 1 within that slot's list; 0 means the slot
// has not moved yet.
struct Cycle {
    int calls = 0;
    int position[kLastSummonSlot + 1] = {};
};

Cycle battleCycle, menuCycle;

StateList States(int s, bool statChanges) {
    StateList list;
    const BattleLogicDef& b = BattleLogic[s];
    const int16_t flags[] = {0, b.Poisoned, b.Stuned, b.Confused, b.Blinded, b.Stoned, b.Silenced};
    for (int code = 1; code <= 6; ++code)
        if (flags[code] == 1) list.codes[list.count++] = code;
    if (statChanges && IsMemberSlot(s)) {
        // A raised stat 3 gives code 7 + 3 = 10, which StateLine turns back into kUpNames[3], "St:
        // Agl Up"; lowered, it gives 18 and kDownNames[3]. The offsets here and in StateLine must
        // change together.
        for (int k = 1; k <= 8; ++k)
            if (TempStats[s][k] > 0) list.codes[list.count++] = 7 + k;
        for (int k = 1; k <= 8; ++k)
            if (TempStats[s][k] < 0) list.codes[list.count++] = 15 + k;
    }
    // The list is never empty, so StateLine can read an entry without testing the count.
    if (list.count == 0) list.codes[list.count++] = 7;
    return list;
}

// Moves all shown slots on together once the period is used up. From a fresh cycle with period 25
// the first move comes on call 26; the counter then restarts at 1, so later moves come every 25
// calls.
void Advance(Cycle& cycle, int period, bool statChanges) {
    if (++cycle.calls <= period) return;
    for (int s : kShownSlots) {
        const StateList list = States(s, statChanges);
        // Position 0 (before the first advance) shows the first entry, so the first advance
        // already moves to the second.
        int& p = cycle.position[s];
        p = (p < 1 ? 1 : p) + 1;
        // Also covers a list that got shorter since the last move, and one with a single entry: 1
        // becomes 2, which is past the end, and returns to 1.
        if (p > list.count) p = 1;
    }
    cycle.calls = 1;
}

void StateLine(const Cycle& cycle, int s, bool statChanges, int x, int y, int colour) {
    const StateList list = States(s, statChanges);
    int p = cycle.position[s];
    // Before the first advance, or after a state ended, the line shows the first entry.
    if (p < 1 || p > list.count) p = 1;
    const int code = list.codes[p - 1];
    if (code <= 7)
        PaintStr("St: %s", x, y, colour, kStatusNames[code]);
    else if (code <= 15)
        PaintText(kUpNames[code - 7], x, y, colour);
    else
        PaintText(kDownNames[code - 15], x, y, colour);
}

// The count is held to 0..4 before it indexes the table, so an odd count can't read outside it.
int PartyWindowWidth(int members) {
    static const int kWidths[] = {4, 4, 7, 11, 14};
    return kWidths[members < 0 ? 0 : (members > 4 ? 4 : members)];
}

void MemberBlock(const Cycle& cycle, int s, bool statChanges) {
    const BattleLogicDef& b = BattleLogic[s];
    const bool dead = b.Dead == 1;
    const int colour = dead ? battle::Red() : battle::White();
    const int x = 110 * s;
    PaintStr("NM: %s", x, 10, colour, SlotName(s));
    PaintInt("HP: %i", x, 20, colour, b.HP);
    PaintInt("MP: %i", x, 30, colour, b.MP);
    // A doomed member shows its countdown where the level stands.
    PaintInt("Lvl: %i", x, 40, colour, b.DeathCounted == 1 ? b.DeathCountedRound : b.Level);
    if (dead)
        PaintText("St: Dead", x, 50, colour);
    else
        StateLine(cycle, s, statChanges, x, 50, colour);
}

// The second summon's block is the first one's moved down by 65, so its name stands at 340 + 65 =
// 405, where DisplayCharsTurn paints it again.
void SummonBlock(const Cycle& cycle, int s, bool statChanges) {
    const BattleLogicDef& b = BattleLogic[s];
    const int dy = s == kFirstSummonSlot ? 0 : 65;
    PaintText("Summon", 530, 330 + dy, battle::Magenta());
    PaintStr(BattleNameLine, SummonTextBox.x, 340 + dy, battle::White(), SlotName(s));
    PaintInt("HP: %i", 525, 350 + dy, battle::White(), b.HP);
    PaintInt("MP: %i", 525, 360 + dy, battle::White(), b.MP);
    if (b.Dead == 1)
        PaintText("St: Dead", 525, 370 + dy, battle::Red());
    else
        StateLine(cycle, s, statChanges, 525, 370 + dy, battle::White());
}

void StatWindows(Cycle& cycle, int period, bool statChanges, bool messageWindow) {
    // The cycle moves before anything is drawn. KeyCycle relies on this order when it works out
    // what the next drawn frame will show.
    Advance(cycle, period, statChanges);
    if (messageWindow) DisplayWindow(4, 10, 12, 5);
    const int members = MemberSlots();
    DisplayWindow(3, 0, PartyWindowWidth(members), 2);
    const int summons = SummonSlots();
    if (summons >= 1) DisplayWindow(SummonTextBox.windowX, 10, SummonTextBox.windowWidth, 2);
    if (summons >= 2) DisplayWindow(SummonTextBox.windowX, 12, SummonTextBox.windowWidth, 2);
    if (summons >= 1) SummonBlock(cycle, 12, statChanges);
    if (summons >= 2) SummonBlock(cycle, 13, statChanges);
    for (int s = 1; s <= members; ++s) MemberBlock(cycle, s, statChanges);
}

}  // namespace

void ResetWindowCycles() {
    battleCycle = Cycle{};
    menuCycle = Cycle{};
}

namespace {

constexpr int kBattleCyclePeriod = 25, kMenuCyclePeriod = 7;

// What the state lines of the next frame drawn with this cycle show.
void KeyCycle(FrameKey& key, const Cycle& cycle, int period, bool statChanges) {
    // Works on a copy: asking for a key must not move the lines on.
    Cycle next = cycle;
    Advance(next, period, statChanges);
    // Only the positions go into the key. The call counter changes on nearly every frame and would
    // make equal screens look different.
    key.Table(next.position);
}

}  // namespace

void DisplayBattleWindows() { StatWindows(battleCycle, kBattleCyclePeriod, true, true); }

// Must use the same period and stat flag as DisplayBattleWindows, or the lines would page
// differently on frames that are kept.
void SkipBattleWindows() { Advance(battleCycle, kBattleCyclePeriod, true); }

void KeyBattleWindows(FrameKey& key) { KeyCycle(key, battleCycle, kBattleCyclePeriod, true); }

void KeyStatWindows(FrameKey& key) { KeyCycle(key, menuCycle, kMenuCyclePeriod, false); }

void DisplayStatWindows() { StatWindows(menuCycle, kMenuCyclePeriod, false, false); }

void DisplayCharsTurn() {
    DisplayWindow(0, 10, 4, 2);
    // The coordinates repeat those of MemberBlock and SummonBlock, so the cyan name falls on the
    // white one and has to be painted after the status windows. A monster's turn paints no name.
    if (IsMemberSlot(CurrTurn))
        PaintStr("NM: %s", 110 * CurrTurn, 10, battle::Cyan(), SlotName(CurrTurn));
    else if (CurrTurn == 12)
        PaintStr(BattleNameLine, SummonTextBox.x, 340, battle::Cyan(), SlotName(12));
    else if (CurrTurn == 13)
        PaintStr(BattleNameLine, SummonTextBox.x, 405, battle::Cyan(), SlotName(13));
}

void DisplayBattleSpells() {
    DisplayWindow(0, 12, 4, 2);
    if (!IsMemberSlot(CurrTurn)) return;
    const BattleLogicDef& b = BattleLogic[CurrTurn];
    const PartyDef& m = MemberOf(CurrTurn);
    const int cursor = b.SelectedCommandID;
    // The bounds match the command list's entries 0..100; the id read from it is checked again
    // before it indexes the command table.
    if (cursor >= 0 && cursor < 101) {
        const int command = m.BattleCommandsID[cursor];
        if (command >= 0 && command < kBattleCommands)
            PaintStr("%s", 20, 395, battle::Orange(), BattleCommands[command].Name);
    }
    if (b.FinalSpellsID >= 0 && b.FinalSpellsID < kSpells)
        PaintStr("%s", 15, 415, battle::White(), Spells[b.FinalSpellsID].Name);
}

// The parameter hides the global CurrTurn, so the slot passed in is the one painted, whoever is
// acting.
void CharTurn(int CurrTurn) {
    if (!IsMemberSlot(CurrTurn)) return;
    PaintStr("NM: %s", 110 * CurrTurn, 10, battle::Cyan(), SlotName(CurrTurn));
    DisplayWindow(FirstTurnTextBox.windowX, 10, FirstTurnTextBox.windowWidth, 2);
    PaintStr("%s", FirstTurnTextBox.x, 335, battle::Cyan(), SlotName(CurrTurn));
    PaintText("Attack", 60, 355, battle::Grey());
}

}  // namespace lnf
