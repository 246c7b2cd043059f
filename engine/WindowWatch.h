// The game's window, looked at once a second: a window destroyed by another program makes the
// display refuse the question, which ends the game at once (EndSignals.h), even on a screen
// that shows nothing new and so sends the display nothing else.
#pragma once

namespace lnf {

// Asks the display about the window when a second has passed since the last time; nothing
// without a window (the headless library).
void WatchWindow();

}  // namespace lnf
