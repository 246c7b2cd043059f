// The byte layout of the two settings files: each table written whole, entry by entry.
#pragma once

#include "data/Layout.h"

namespace lnf {

constexpr const char* kConfigPath = "LNFData/LNFCfg.dat";
constexpr const char* kJoystickPath = "LNFData/Joystick.dat";

// KeysSetup entries 0..8, each ID then SoundSupport (int32): 72 bytes.
layout::FileLayout ConfigLayout();
// JoystickSetup slots 0..19, each ID (int32): 80 bytes.
layout::FileLayout JoystickLayout();

}  // namespace lnf
