// The colours of the field overlays' texts, built for the current colour depth.
#pragma once

#include <allegro.h>

namespace lnf::overlay {

inline int White() { return makecol(255, 255, 255); }
inline int Grey() { return makecol(128, 128, 128); }
inline int Yellow() { return makecol(255, 255, 0); }
inline int Red() { return makecol(255, 0, 0); }
inline int Orange() { return makecol(255, 128, 0); }
inline int Cyan() { return makecol(0, 255, 255); }

}  // namespace lnf::overlay
