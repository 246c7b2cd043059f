// Ending the game by a signal: SIGTERM (a desktop logout, a kill) and SIGINT (Ctrl+C in the
// terminal) end the game as Esc then Y does, through the main loop and the ordinary shutdown.
// The handler only sets a flag; the keyboard read (CheckKeys) and the main loop look at it.
#pragma once

namespace lnf {

// Puts the game's handler in place of the library's for both signals; call it after the
// library has started (which installs its own). Also ends the program at once, without the
// library's shutdown, when the display goes away or refuses a request (a destroyed window).
void InstallEndSignals();

// True once one of the signals has arrived.
bool EndSignalled();

// For tests: as if a signal had arrived (true), or as at start (false).
void SetEndSignalled(bool signalled);

}  // namespace lnf
