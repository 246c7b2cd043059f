// Holds that block the game for a while (the world overview, the teleport pauses) but keep
// the way out open: the keyboard, with the keys of the exit prompt, is read between short
// slices of the hold.
#pragma once

namespace lnf {

// Length of one slice of a hold.
constexpr int kHoldSlice = 100;

// Waits `ms` milliseconds in slices of kHoldSlice, polling the keyboard and running the hotkeys
// (CheckKeys) after each; ends at once when the game is quitting.
void HoldReadingExitKeys(int ms);

}  // namespace lnf
