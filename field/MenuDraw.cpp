/*
 * Turns the slot numbers, ids and cursors of the menu pages into text on screen. Slots and ids are
 * checked against their tables before any read, so a bad one gives a blank name instead of a read
 * out of bounds. The painters keep no state and take their colours from the functions here.
 */
#include "field/MenuDraw.h"

#include <allegro.h>

#include "data/LNCStructs.h"
#include "data/Text.h"
#include "engine/Painters.h"
#include "engine/TextFormat.h"

namespace lnf::menu {

// Allegro's makecol packs for the current colour depth, so colours are computed at each call, not
// stored as constants.
int White() { return makecol(255, 255, 255); }
int Grey() { return makecol(128, 128, 128); }
int Orange() { return makecol(255, 128, 0); }
int Magenta() { return makecol(255, 0, 255); }
int Cyan() { return makecol(0, 255, 255); }
int Green() { return makecol(0, 255, 0); }
int Yellow() { return makecol(255, 255, 0); }
int Red() { return makecol(255, 0, 0); }

void LabelWindow(int branch) {
    DisplayWindow(9, 3, 3, 2);
    struct Label {
        const char* text;
        int x;
    };
    static const Label labels[] = {{"Status", 310},  {"Equipment", 300}, {"Abilities", 300},
                                   {"Items", 315},   {"Tactics", 310},   {"Search", 310}};
    // Tested after the window is drawn, so a bad branch still gets its frame; branch 3 reads
    // labels[2], "Abilities" at x 300.
    if (branch < 1 || branch > 6) return;
    PaintText(labels[branch - 1].text, labels[branch - 1].x, 125, White());
}

const PartyDef& SlotRecord(int slot) {
    if (slot < 0 || slot >= kBattleLogic) return Party[0];
    const int id = BattleLogic[slot].PartyMemberID;
    return id >= 0 && id < kParty ? Party[id] : Party[0];
}

// A cursor outside 1..4 leaves all four rows grey; row 3 lies at y 160.
void MemberList(int x, int cursor) {
    for (int k = 1; k <= 4; ++k)
        PaintStr("%s", x, 120 + 20 * (k - 1), Highlight(k == cursor), SlotRecord(k).Name);
}

std::string_view ItemName(int id) {
    return id >= 0 && id < kItems ? BoundedText(Items[id].Name) : std::string_view();
}
std::string_view SpellName(int id) {
    return id >= 0 && id < kSpells ? BoundedText(Spells[id].Name) : std::string_view();
}
std::string_view CommandName(int id) {
    return id >= 0 && id < kBattleCommands ? BoundedText(BattleCommands[id].Name)
                                           : std::string_view();
}
std::string_view ClassName(int id) {
    return id >= 0 && id < kClass ? BoundedText(Class[id].Name) : std::string_view();
}

void PaintResultLine(const char (&line)[100], int x, int y, std::string_view name, int number) {
    const std::string format = TextOf(line);
    PaintStrInt(format.c_str(), x, y, White(), name, number);
}

}  // namespace lnf::menu
