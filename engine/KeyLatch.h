// The key presses made between two input polls. The library reports every key going down and
// up on its own input thread; a key that goes down remembers it until the next poll takes it,
// so a tap that starts and ends while the game sleeps between polls is still seen once.
// Holding a key sets it once, at the moment it goes down: the library's key repeat adds nothing.
#pragma once

#include <cstdint>

namespace lnf {

// The keys that went down since the previous poll, by library key code.
struct KeyPresses {
    uint64_t bits[2] = {0, 0};
    bool Has(int code) const {
        return code > 0 && code < 128 && ((bits[code >> 6] >> (code & 63)) & 1u) != 0;
    }
};

// The library's low-level keyboard callback: `scancode` is the key code of a key that went
// down, or the key code with bit 0x80 set for one that came up. Atomics only: it runs on the
// library's input thread.
void KeyLatchCallback(int scancode);

// Takes (and forgets) the presses remembered since the last call. Main thread.
KeyPresses TakeKeyPresses();

// Forgets every press and every key believed held (tests, and the start of a run).
void ResetKeyLatch();

// Hooks the callback into the library once the keyboard is installed; unhooks it.
void InstallKeyLatch();
void RemoveKeyLatch();

}  // namespace lnf
