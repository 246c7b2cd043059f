/*
 * Binds waiting, time, random numbers and input polling to the library and C runtime through one
 * replaceable table.
 */
#include "engine/Host.h"

#include <allegro.h>

#include <cstdlib>
#include <ctime>

#include "engine/WindowWatch.h"

namespace lnf {

namespace {
// Cast to unsigned, a negative wait would become enormous.
void RealSleep(int ms) { ::rest(static_cast<unsigned>(ms > 0 ? ms : 0)); }
long RealClock() { return static_cast<long>(std::time(nullptr)); }
int RealRandom() { return std::rand(); }
void RealSeed(unsigned seed) { std::srand(seed); }
void RealPoll() {
    if (keyboard_needs_poll()) poll_keyboard();
    if (num_joysticks > 0) poll_joystick();
}
}  // namespace

HostOps RealHost() {
    return HostOps{RealSleep, RealClock, RealRandom, RealSeed, RealPoll, WatchWindow};
}

HostOps Host = RealHost();

int RandRange(int min, int max) {
    const int span = max - min + 1;
    // For max = min - 1 the modulo below would divide by zero.
    if (span <= 0) return min;
    return min + Rand() % span;
}

// Rolls 1 to 100, so 0 never succeeds.
bool RandPercent(int p) { return Rand() % 100 + 1 <= p; }

}  // namespace lnf
