// The two settings files, LNFData/LNFCfg.dat (keys and the audio and window flags) and
// LNFData/Joystick.dat (joystick button numbers), shared by LNFPlay and LNFConfig.
#pragma once

namespace lnf {

// Read the file into its table. A missing or wrong-sized file leaves default settings in the
// table, says so once on standard error, and returns false.
bool LoadConfig();
bool LoadJoystick();
// Write the table to its file (atomically).
bool SaveConfig();
bool SaveJoystick();

// The defaults: arrow keys, the usual keys for Menu, Cancel, Confirm/Talk and Search, audio on,
// windowed; joystick slots with distinct button numbers.
void DefaultConfig();
void DefaultJoystick();

}  // namespace lnf
