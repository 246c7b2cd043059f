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
// A refusal told on standard error as "LNFPlay: " and the message, the form of every refusal the
// game's own code tells. The refusals that end the game are told so at the end; a refusal the
// game goes on after (a map that cannot be loaded for a teleport, say) is told so by whoever
// goes on. The data files' own code, shared with the settings tool, tells its refusals without
// the program's name.
void TellRefusal(const std::string& message);
// The message of StopGame, empty when none.
const std::string& StopMessage();
void ClearStopMessage();

}  // namespace lnf
