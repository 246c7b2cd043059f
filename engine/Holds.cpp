#include "engine/Holds.h"

#include "data/Globals.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Host.h"
#include "engine/Input.h"

namespace lnf {

namespace {

// Whether the hold gives way: the game is ending, or the player asked to close the window.
bool EndRequested() {
    if (EndSignalled()) done = -1;
    return done != 0 || CloseRequestWaiting();
}

}  // namespace

void Hold(int ms) {
    for (int waited = 0; waited < ms && !EndRequested(); waited += kHoldSlice)
        Rest(ms - waited < kHoldSlice ? ms - waited : kHoldSlice);
}

void HoldReadingExitKeys(int ms) {
    for (int waited = 0; waited < ms && done == 0; waited += kHoldSlice) {
        Rest(ms - waited < kHoldSlice ? ms - waited : kHoldSlice);
        PollInput();
        CheckExitKeys();
    }
}

}  // namespace lnf
