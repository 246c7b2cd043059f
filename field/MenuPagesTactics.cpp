// The tactics pages: the two entries, the battle order being picked, the message speed, and
// the difficulty and command-order pages that no entry opens.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Painters.h"
#include "field/MenuDraw.h"
#include "field/MenuLogic.h"
#include "field/MenuPages.h"

namespace lnf::menu {

namespace {

// A cursor of 3 is accepted though two entries are painted here: then neither is highlighted, and
// CommandOrderWhoPage adds the third line itself. Outside 1..3 nothing is painted.
void TacticsEntries() {
    const int cursor = Cursor(MenuStageTactics);
    if (cursor < 1 || cursor > 3) return;
    PaintText("Change Battle Order", 400, 120, Highlight(cursor == 1));
    PaintText("Change Battle Msg. Speed", 400, 140, Highlight(cursor == 2));
}

// The entries are painted first and the two smaller windows after them, so the order being picked
// lies on top.
void BattleOrderPage() {
    DisplayWindow(12, 3, 7, 3);
    TacticsEntries();
    DisplayWindow(12, 3, 3, 2);
    const int slot = Cursor(MenuStageBattleOrder);
    // A slot counts as picked once its UPartyMemberID is not 0, and its name then loses the
    // highlight. The range test comes first so that BattleLogic is not read outside its bounds.
    const bool picked = slot >= 0 && slot < kBattleLogic && BattleLogic[slot].UPartyMemberID != 0;
    PaintStr("%s", 400, 120, Highlight(!picked), SlotRecord(slot).Name);
    DisplayWindow(16, 3, 3, 4);
    // At most four names, from y 120 to 180; an id outside Party shows Party[0].
    for (int k = 1; k <= TCharBattleCount && k <= 4; ++k) {
        const int id = BattleLogic[k].TPartyMemberID;
        const PartyDef& m = id >= 0 && id < kParty ? Party[id] : Party[0];
        PaintStr("%s", 528, 120 + 20 * (k - 1), White(), m.Name);
    }
}

// The two stages share the windows but not the text: message speed returns before the difficulty
// is looked at.
void SettingPage(int stage) {
    DisplayWindow(12, 3, 7, 3);
    TacticsEntries();
    DisplayWindow(12, 6, 7, 2);
    if (stage == MenuStageMsgSpeed) {
        PaintInt("Battle Message Speed: %i", 400, 210, White(), Cursor(MenuStageMsgSpeed));
        return;
    }
    static const char* const modes[] = {"Game Difficulty: Hard", "Game Difficulty: Normal",
                                        "Game Difficulty: Easy"};
    const int mode = Cursor(MenuStageDifficulty);
    if (mode >= 0 && mode <= 2) PaintText(modes[mode], 400, 210, White());
}

void CommandOrderWhoPage() {
    DisplayWindow(12, 3, 7, 3);
    TacticsEntries();
    if (Cursor(MenuStageTactics) == 3) PaintText("Change Game Difficulty", 400, 160, White());
    MemberList(400, Cursor(MenuStageCommandOrderWho));
}

// The left window has the command under the cursor, the right one the commands in
// TBattleCommandsID. Without a working member both stay empty.
void CommandOrderPage() {
    DisplayWindow(1, 3, 4, 2);
    DisplayWindow(6, 3, 4, 8);
    const PartyDef* m = WorkingMember();
    if (!m) return;
    const int row = Cursor(MenuStageCommandOrder);
    if (row >= 1 && row < kBattleCommands)
        PaintStr("%s", 48, 120, Highlight(m->UBattleCommandsID[row] == 0),
                 CommandName(m->BattleCommandsID[row]));
    // TBattleCommandsIDCount is one past the last entry shown: a count of 4 lists entries 1 to 3
    // at y 120, 140 and 160, and a count of 1 lists none.
    for (int k = 1; k <= m->TBattleCommandsIDCount - 1 && k < kBattleCommands; ++k)
        PaintStr("%s", 208, 120 + 20 * (k - 1), White(), CommandName(m->TBattleCommandsID[k]));
}

}  // namespace

void PaintTacticsPages(int stage) {
    switch (stage) {
        case MenuStageTactics:
            LabelWindow(5);
            DisplayWindow(12, 3, 7, 2);
            TacticsEntries();
            break;
        case MenuStageBattleOrder: BattleOrderPage(); break;
        case MenuStageMsgSpeed:
        case MenuStageDifficulty: SettingPage(stage); break;
        case MenuStageCommandOrderWho: CommandOrderWhoPage(); break;
        case MenuStageCommandOrder:
            CommandOrderWhoPage();
            CommandOrderPage();
            break;
        default: break;
    }
}

}  // namespace lnf::menu
