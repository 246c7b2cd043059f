// LNFConfig as a program: the library started for keyboard, timer and joystick, a small window
// of its own that receives the keys (a windowed system delivers keys only to a window), and
// the dialogue of ConfigTool.h on the console.
#pragma once

namespace lnf {

// The whole program; returns its exit code (see ConfigTool.h). A library start-up failure
// ends it with a message on standard error and exit code 1, before anything is written.
int RunLNFConfig();

}  // namespace lnf
