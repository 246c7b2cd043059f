// The game's window, looked at every tenth of a second: a window destroyed by another program
// makes the display refuse the question, which ends the game at once (EndSignals.h), even on a
// screen that shows nothing new and so sends the display nothing else. The main loop looks
// after every pass, and the long waits (Holds.h) after every slice of theirs.
#pragma once

namespace lnf {

// The least time between two questions to the display, in ms.
constexpr int kWindowLookEvery = 100;

// Asks the display about the window when kWindowLookEvery has passed since the last time;
// nothing without a window (the headless library). Reached through the host seam (Host.h).
void WatchWindow();

}  // namespace lnf
