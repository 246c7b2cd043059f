// The anchor every frame benchmark is read against: a bare full-screen 640 x 480 copy onto the
// back page, in the same run as the frames.
#pragma once

#include <benchmark/benchmark.h>

#include <allegro.h>

#include "engine/Pages.h"

namespace lnf::bench {

// Call with the pages made (as the frames of the same run have them).
inline void BareFullScreenBlit(benchmark::State& state) {
    BITMAP* source = create_bitmap(kPageW, kPageH);
    clear_to_color(source, makecol(40, 80, 120));
    for (auto _ : state) {
        blit(source, BackPage(), 0, 0, 0, 0, kPageW, kPageH);
        benchmark::DoNotOptimize(BackPage()->line[0][0]);
    }
    destroy_bitmap(source);
}

}  // namespace lnf::bench
