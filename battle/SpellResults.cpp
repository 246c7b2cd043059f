// The third and fourth result lines of a cast: the status line, and what the caster's absorb
// link took. The texts come from data, so they only ever fill the places they expect.
#include <allegro.h>

#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Painters.h"
#include "engine/TextFormat.h"

namespace lnf {

namespace {

// Slots 1 to 4 are looked up by party id and later ones by monster id. A slot or id outside its
// table gives an empty name, so callers need no check of their own.
std::string_view NameOfSlot(int slot) {
    if (slot >= 1 && slot <= 4) {
        const int id = BattleLogic[slot].PartyMemberID;
        return id >= 0 && id < kParty ? BoundedText(Party[id].Name) : std::string_view();
    }
    if (slot < 1 || slot >= kBattleLogic) return {};
    const int id = BattleLogic[slot].MonID;
    return id >= 0 && id < kMonsters ? BoundedText(Monsters[id].Name) : std::string_view();
}

// Slot 0 stands for "nobody acts", which both line builders test before they use the slot.
int ActingSlot() { return CurrTurn >= 1 && CurrTurn < kBattleLogic ? CurrTurn : 0; }

}  // namespace

std::string SpellResultsLine() {
    const int a = ActingSlot();
    const std::string format(BoundedText(ResultL4));
    // Without an acting slot the target is 0, and NameOfSlot turns that into an empty name.
    return FormatText(format.c_str(), {NameOfSlot(a ? BattleLogic[a].TargetID : 0)});
}

std::string SpellResultMiscLine() {
    const int a = ActingSlot();
    // Monsters and summons get no absorb line, nor does a cast whose link took nothing.
    if (TResult <= 0 || a < 1 || a > 4) return {};
    const int id = BattleLogic[a].PartyMemberID;
    if (id < 1 || id >= kParty) return {};
    const PartyDef& m = Party[id];
    const char* line = nullptr;
    // The double link has to be tested first, or a member with both would get the Hitpoints line
    // alone.
    if (m.HPAbsorbSpellLink > 0 && m.MPAbsorbSpellLink > 0)
        line = "%s receives %i Hitpoints & Magicpoints.";
    else if (m.HPAbsorbSpellLink > 0)
        line = "%s receives %i Hitpoints.";
    else if (m.MPAbsorbSpellLink > 0)
        line = "%s receives %i Magicpoints.";
    if (!line) return {};
    return FormatText(line, {BoundedText(m.Name), TResult});
}

void SpellResultsText() {
    const std::string line = SpellResultsLine();
    // The finished line goes in as an argument, so a percent sign inside it is not read as a
    // format.
    if (!line.empty()) PaintStr("%s", 145, 355, makecol(255, 255, 255), line);
}

void SpellResultMisc() {
    const std::string line = SpellResultMiscLine();
    if (!line.empty()) PaintStr("%s", 145, 365, makecol(255, 255, 255), line);
}

}  // namespace lnf
