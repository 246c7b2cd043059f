// The message window's overlays: the return-square message, the search result and its hold,
// the door text and the speech window with its question box and the built-in speeches.
#include <cstdint>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Painters.h"
#include "field/Dialogue.h"
#include "field/FieldOverlays.h"
#include "field/OverlayColours.h"
#include "field/Search.h"

namespace lnf {

namespace {

// Shared by the search result and the return-square message.
constexpr int kMessageHold = 1500;

// Lines count from 1: LineY(1) is LineY1 and LineY(3) is 30 below it.
int LineY(int k) { return LineY1 + 15 * (k - 1); }

// An id below 1 or past the bag counts as not owned, so DoorText calls such a door locked.
bool KeyOwned(int item) { return item >= 1 && item < kPartyItems && PartyItems[item].Quanity >= 1; }

// The state moves to SearchingShown at once, so the next call of PaintSearchDoorSpeech goes to the
// hold and ApplySearchFinds runs once per search.
void SearchResult() {
    Searching = SearchingShown;
    DisplayMainWindow();
    const int white = overlay::White();
    PaintText("The ground is searched below you.", LineX, LineY1, white);
    // Pick stays 0 when the loop meets no find, which is what brings up the line for an empty
    // search.
    Pick = 0;
    for (const SearchFind& find : ApplySearchFinds()) {
        if (find.type == FlagTypeGoldChest) {
            PaintInt("The %i gold was found!", LineX, LineY2, white, find.amount);
        } else {
            // An amount that is no valid item id falls back to this blank item instead of reading
            // past Items.
            static const ItemDef kNoItem{};
            const ItemDef& item = find.amount >= 0 && find.amount < kItems ? Items[find.amount] : kNoItem;
            PaintStr("The %s was found!", LineX, LineY2, white, item.Name);
        }
        Pick = 1;
    }
    if (Pick == 0) PaintText("Nothing could be found.", LineX, LineY2, white);
}

// The door's id doubles as the item id of its key. DoorBool is left as it is, so the text is
// painted again until other code clears it.
void DoorText() {
    DisplayMainWindow();
    PaintText(KeyOwned(DoorID) ? "The door was unlocked and opened." : "The Door is Locked.", LineX,
              LineY1, overlay::White());
}

// SpeechWindow passes just the ids from SpeechIDCantRename to SpeechIDCantChangeClass; those
// without a branch of their own get the refusal to rename, which names Party[1].
void BuiltInSpeech(int id) {
    static const char* const kCantChangeClass[] = {
        "I am sorry a Hero can not change class.", "A Hero is the best class to be.",
        "If you do have someone with you who",     "wants to change their class, change",
        "your battle order under tactics, and",     "have them talk to me."};
    static const char* const kPartyFull[] = {"I'm sorry your party is full. That is to",
                                             "bad, I would have made an excellent", "team member."};
    DisplayMainWindow();
    const int white = overlay::White();
    if (id == SpeechIDCantChangeClass) {
        for (int k = 0; k < 6; ++k) PaintText(kCantChangeClass[k], LineX, LineY(k + 1), white);
    } else if (id == SpeechIDPartyFull) {
        for (int k = 0; k < 3; ++k) PaintText(kPartyFull[k], LineX, LineY(k + 1), white);
    } else {
        PaintText("I'm sorry but I can not change your name.", LineX, LineY1, white);
        PaintStr("Besides %s is a great name.", LineX, LineY2, white, Party[1].Name);
    }
}

// SYesNo is both switch and cursor: a value other than the two answers means the speech asks
// nothing and no box is drawn.
void QuestionBox() {
    if (SYesNo != SYesNoYes && SYesNo != SYesNoNo) return;
    DisplayWindow(16, 10, 2, 2);
    const int white = overlay::White(), grey = overlay::Grey();
    PaintText("Yes", 535, 337, SYesNo == SYesNoYes ? white : grey);
    PaintText("No", 535, 358, SYesNo == SYesNoNo ? white : grey);
}

// The failed-save message goes before whatever speech is current and hides it until
// SaveFailedShown is cleared.
void SpeechWindow() {
    if (SaveFailedShown) {
        DisplayMainWindow();
        PaintText("The game could not be saved.", LineX, LineY1, overlay::White());
        return;
    }
    const int id = CurrSpeechID;
    // Built-in ids leave here, before the table is consulted, so they need no entry in Speeches.
    if (id >= SpeechIDCantRename && id <= SpeechIDCantChangeClass) return BuiltInSpeech(id);
    if (id > SpeechIDLastShown || !SpeechInTable(id)) return;  // 990..996 show nothing
    DisplayMainWindow();
    const SpeechDef& s = Speeches[id];
    for (int k = 1; k <= 7; ++k) PaintStr("%s", LineX, LineY(k), overlay::White(), s.Lines[k]);
    QuestionBox();
}

}  // namespace

// The message takes two calls: the first paints it and moves to ReturnSquareWait, the second
// switches it off and holds. During a search or an open menu the state is kept, so the message
// resumes afterwards.
void PaintReturnSquareMessage() {
    if (Searching != SearchingNone || MenuStage != MenuStageNone) return;
    if (ReturnSquareActivate == ReturnSquareShown) {
        DisplayMainWindow();
        PaintText("Return square activated.", LineX, LineY1, overlay::White());
        ReturnSquareActivate = ReturnSquareWait;
    } else if (ReturnSquareActivate == ReturnSquareWait) {
        ReturnSquareActivate = ReturnSquareOff;
        Hold(kMessageHold);
        JoySwitch = 0;
    }
}

// One branch runs per call, and an open menu rules out the first four. A search is painted in one
// call and held in the next; a door goes before a talk, as the talk needs DoorBool to be 0.
void PaintSearchDoorSpeech() {
    // A talk ended by a search, a door or the menu leaves no failed-save message behind.
    if (Talking == 0) SaveFailedShown = false;
    if (Searching == SearchingStarted && MenuStage == MenuStageNone && DoorBool == 0) {
        SearchResult();
    } else if (Searching == SearchingShown && MenuStage == MenuStageNone && DoorBool == 0) {
        Searching = SearchingNone;
        Hold(kMessageHold);
        JoySwitch = 0;
    } else if (DoorBool == 1 && MenuStage == MenuStageNone) {
        DoorText();
    } else if (Talking == 1 && MenuStage == MenuStageNone && DoorBool == 0) {
        SpeechWindow();
    } else {
        // Reached when a menu is open or nothing is active; talk and search are dropped, so
        // neither comes back when the menu closes.
        Talking = 0;
        Searching = SearchingNone;
    }
}

}  // namespace lnf
