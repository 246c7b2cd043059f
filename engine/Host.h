// Everything the rules need from the outside world: waiting, the clock, the random generator,
// the input poll and the look at the window. The game runs on the library and the C runtime;
// tests install a fake (tests/support/HostFake.h) that records waits and looks at the window,
// fixes the clock, scripts the generator and serves key and joystick states.
#pragma once

namespace lnf {

struct HostOps {
    void (*Sleep)(int ms);      // the library's rest
    long (*ClockSeconds)();     // wall clock in seconds, seeds the generator once
    int (*Random)();            // the C generator: 0..RAND_MAX
    void (*Seed)(unsigned seed);
    void (*PollInput)();        // refreshes key[] and joy[]
    void (*LookAtWindow)();     // asks the display about the game's window (engine/WindowWatch.h)
};

// The production operations.
HostOps RealHost();

// The operations in force. Tests swap them.
extern HostOps Host;

inline void Rest(int ms) { Host.Sleep(ms); }
inline int Rand() { return Host.Random(); }
inline void PollInput() { Host.PollInput(); }
inline void LookAtWindow() { Host.LookAtWindow(); }
// A value in min..max: min plus the generator's value modulo (max - min + 1).
int RandRange(int min, int max);
// True with p percent chance: the value modulo 100 plus 1 is at most p.
bool RandPercent(int p);

}  // namespace lnf
