// Pages as they are shown: a count of them (through the show hook) and a comparison of two
// pages pixel by pixel.
#pragma once

#include <allegro.h>

#include <cstring>

#include "engine/Pages.h"

namespace lnf::test {

inline int shows = 0;
inline void CountShow(BITMAP*) { ++shows; }

inline bool SamePixels(BITMAP* a, BITMAP* b) {
    for (int y = 0; y < kPageH; ++y)
        if (std::memcmp(a->line[y], b->line[y], kPageW * 2) != 0) return false;
    return true;
}

}  // namespace lnf::test
