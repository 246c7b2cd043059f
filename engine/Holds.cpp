#include "engine/Holds.h"

#include "data/Globals.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/KeyLatch.h"

namespace lnf {

namespace {

// Whether the hold gives way: the game is ending, or the player asked to close the window.
bool EndRequested() {
    if (EndSignalled()) done = -1;
    return done != 0 || CloseRequestWaiting();
}

// After a long wait the taps made through it count as one press each.
void AfterWait(int ms) {
    if (ms >= kLongHold) KeepOnePressEach();
}

}  // namespace

void WaitSlice(int left) {
    Rest(left < kHoldSlice ? left : kHoldSlice);
    LookAtWindow();
}

void Hold(int ms) {
    for (int waited = 0; waited < ms && !EndRequested(); waited += kHoldSlice)
        WaitSlice(ms - waited);
    AfterWait(ms);
}

void HoldReadingExitKeys(int ms) {
    for (int waited = 0; waited < ms && done == 0; waited += kHoldSlice) {
        WaitSlice(ms - waited);
        PollInput();
        CheckExitKeys();
    }
    AfterWait(ms);
}

}  // namespace lnf
