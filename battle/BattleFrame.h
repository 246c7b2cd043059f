// One battle frame: the set-up on the first, the screen, the stage handler, the result pause
// with the continuation of multi-part actions, and the input.
#pragma once

namespace lnf {

// The result pause of a frame after a result was shown, and what follows it.
void ResultPauseAndContinue();

// The turn-end display's frame counter back to 0.
void ResetTurnEndCounter();

}  // namespace lnf
