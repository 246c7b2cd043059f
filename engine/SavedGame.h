// Saving the running game and loading a saved one: the save jingle and its waits around the
// write, and after a read the rebuild of what the file does not decide (the position and map,
// the walking speed, the lead sprite, the learned commands, darkness and the battle timings).
// The file's format, reading, writing and checks are data/SaveFiles.h.
#pragma once

namespace lnf {

// Writes the current game's save file; false (with a message on stderr naming the file) when
// it could not be written whole, in which case the previous save is kept.
bool SaveFile1();
// Loads the current game's save file and goes on to play. Without a save, or when the save is
// refused (wrong size, a value outside its table, its map missing), the title screen stays and
// nothing of the game changes; a refusal is said on stderr and kept in LoadRefusal().
void LoadFile1();

}  // namespace lnf
