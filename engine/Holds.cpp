#include "engine/Holds.h"

#include "data/Globals.h"
#include "engine/Host.h"
#include "engine/Input.h"

namespace lnf {

void HoldReadingExitKeys(int ms) {
    for (int waited = 0; waited < ms && done == 0; waited += kHoldSlice) {
        Rest(ms - waited < kHoldSlice ? ms - waited : kHoldSlice);
        PollInput();
        CheckKeys();
    }
}

}  // namespace lnf
