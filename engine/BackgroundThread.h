// The library's background thread, which calls the input, display and sound handlers of its
// drivers every 10 ms. The library's own one wakes every millisecond to look at the clock,
// which alone costs the game about a percent of a core while it stands still; this one sleeps
// the whole 10 ms between the calls and serves the library the same way otherwise.
#pragma once

namespace lnf {

// Puts this background thread in place of the library's; call it before allegro_init.
void UseQuietBackgroundThread();

// The time between two calls of the functions: 10 ms, as the library's, until changed. With
// audio off only the display's input is served, for which 20 ms is still at once.
void SetBackgroundPeriod(int ms);
constexpr int kSilentBackgroundPeriod = 20;

}  // namespace lnf
