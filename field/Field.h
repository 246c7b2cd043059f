// The field logic and the field overlays, as the engine calls them.
#pragma once

#include <cstdint>

namespace lnf {

void CheckJoystick();  // the field logic of one input poll
void CheckMenu();      // draws the field overlays on the back page

// The handlers of one logical button already in JButton; `faceingBefore` is the facing the
// player had before the poll. CheckJoystick polls, then runs this.
void RunFieldButton(int faceingBefore);

// How many cells ahead the talk search looks: 1, or 0 facing left (the same neighbouring cell
// in the cells' own numbering); a counter ahead raises it by one.
extern int16_t O;

// --- The parts of the button handlers that belong to the dialogue, the doors and the search,
// --- the shops and inns, and the field menu.

// Dialogue.
void DialogueStep();     // a Confirm on an open talk: answer, next speech, or the talk's end
void AnswerUp();         // Up on an open question: "Yes" highlighted
void AnswerDown();       // Down on an open question: "No" highlighted

// Doors, counters, search.
void CheckDoors(int z);  // flag z ahead: the door message, or the door opened with its key
void CheckTalkThru();    // a counter ahead lengthens the talk reach O
void SearchRequest();    // search the player's own tile

// Shops and inns.
void GetShopID();        // opens the shop or inn on the cell ahead
void CheckShops();       // a Confirm in an open shop or inn
void ShopUp();           // the shop parts of the direction buttons and of Cancel
void ShopDown();
void ShopRight();
void ShopLeft();
void ShopCancel();

// Field menu.
void MenuCursorUp();     // Up and Down move the cursor of the open menu level
void MenuCursorDown();
void MenuConfirm();      // a Confirm at the open menu level
void MenuCancel();       // back to the main menu, or closed from it
void MenuButton();       // opens the main menu, or unequips at the candidate list

}  // namespace lnf
