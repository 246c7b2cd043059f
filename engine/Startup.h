// Start-up and shutdown of the game program.
#pragma once

#include <string>

namespace lnf {

// The whole program: start-up, the main loop until the player quits, shutdown. Returns the
// exit code: 0 after the player quits; 1 when the library cannot start (no display), when no
// graphics mode can be set, or when a required file is missing or damaged.
int RunGame();

// A required file failed while the game runs: the main loop ends and the program exits with
// code 1 after showing the message.
void StopGame(const std::string& message);
// The message of StopGame, empty when none.
const std::string& StopMessage();
void ClearStopMessage();

}  // namespace lnf
