// The two settings files, LNFData/LNFCfg.dat (keys and the audio and window flags) and
// LNFData/Joystick.dat (joystick button numbers), shared by LNFPlay and LNFConfig.
#pragma once

namespace lnf {

// Read the file into its table. A missing or wrong-sized file leaves default settings in the
// table, says so once on standard error, and returns false. LoadConfig does not touch DisSound
// (start-up copies it from key entry 1). LoadJoystick is cheap enough for every input poll: it
// reads the file again only when the file or the table changed since its last read.
bool LoadConfig();
bool LoadJoystick();
// Write the table to its file (atomically).
bool SaveConfig();
bool SaveJoystick();

// The defaults: arrow keys, the usual keys for Menu, Cancel, Confirm/Talk and Search, audio on,
// windowed; joystick slots with a distinct button number per role, the captured direction
// slots 9..12 equal to the direction slots 4..7.
void DefaultConfig();
void DefaultJoystick();

// The message about a missing or wrong-sized settings file is given once per file per run;
// after this call the next failure of each file is reported again (for tests).
void ResetSettingsWarnings();

}  // namespace lnf
