// The colours of the battle screen's texts.
#pragma once

#include <allegro.h>

namespace lnf::battle {

// These are functions, not constants, because makecol packs a colour for the current pixel format,
// which is known only once the graphics mode is set.
inline int White() { return makecol(255, 255, 255); }
inline int Red() { return makecol(255, 0, 0); }
inline int Pink() { return makecol(255, 128, 128); }
inline int Cyan() { return makecol(0, 255, 255); }
inline int Grey() { return makecol(128, 128, 128); }
inline int Green() { return makecol(0, 255, 0); }
inline int Magenta() { return makecol(255, 0, 255); }
inline int Orange() { return makecol(255, 128, 0); }

}  // namespace lnf::battle
