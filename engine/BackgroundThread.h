// The library's background thread, which calls the input, display and sound handlers of its
// drivers every 10 ms. The library's own one wakes every millisecond to look at the clock,
// which alone costs the game about a percent of a core while it stands still; this one sleeps
// the whole 10 ms between the calls and serves the library the same way otherwise.
#pragma once

namespace lnf {

// Puts this background thread in place of the library's; call it before allegro_init.
void UseQuietBackgroundThread();

}  // namespace lnf
