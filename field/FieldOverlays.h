// The layers of the field overlays, drawn by CheckMenu in this order every field frame. Each
// layer tests its own condition and draws onto the back page.
#pragma once

namespace lnf {

void PaintDeveloperOverlay();      // ZQEdit 1 and ZQMode not 0
void PaintShopGreeting();          // the greeting texts and the buy list's comparison window
void PaintReturnSquareMessage();   // the return-square message and its hold
void PaintShopWindows();           // the inn night, the shop results and the shop windows
void PaintSearchDoorSpeech();      // the search result and hold, the door text, the speech window
void PaintMenuPages();             // the menu frame and the page of MenuStage
void PaintNameEntry();             // NameChange 1 or 2

}  // namespace lnf
