// The key presses made between two input polls. The library reports every key going down and
// up on its own input thread; a key that goes down remembers it until the next poll takes it,
// so a tap that starts and ends while the game sleeps between polls is still seen once.
// Holding a key sets it once, at the moment it goes down: the library's key repeat adds nothing.
#pragma once

#include <cstdint>

namespace lnf {

// The keys that went down (and that came up) since the previous poll, by library key code.
struct KeyPresses {
    uint64_t bits[2] = {0, 0};
    uint64_t ups[2] = {0, 0};
    bool Has(int code) const { return Test(bits, code); }
    bool HasUp(int code) const { return Test(ups, code); }
    void Drop(int code) {
        if (code > 0 && code < 128) bits[code >> 6] &= ~(uint64_t{1} << (code & 63));
    }

private:
    static bool Test(const uint64_t (&set)[2], int code) {
        return code > 0 && code < 128 && ((set[code >> 6] >> (code & 63)) & 1u) != 0;
    }
};

// The library's low-level keyboard callback: `scancode` is the key code of a key that went
// down, or the key code with bit 0x80 set for one that came up. Atomics only: it runs on the
// library's input thread.
void KeyLatchCallback(int scancode);

// Takes (and forgets) the presses remembered since the last call. Main thread.
KeyPresses TakeKeyPresses();

// Forgets every press, every key believed held and every spent key (tests, and the start of a
// run).
void ResetKeyLatch();

// A key that ended a wait for a button is spent: it counts once, so neither holding it nor
// the press the latch took of it counts again until it has been let go. Main thread.
void SpendKey(int code);
bool KeySpent(int code);
// Each poll, after TakeKeyPresses, with `keys` the library's key states now. The library sets
// a key's state before it reports the key going down, so a poll can find a key down before
// its press is remembered: a press of a key that the last poll found down is that same press
// and is taken out of `p`, unless the key came up since and is down again now. A spent key
// that is up now or came up since the last poll is spent no more; while a key stays spent,
// and when it was let go and is still up, its press is taken out of `p` too (the spent press).
void SettleKeyPresses(KeyPresses& p, const volatile char* keys);

// Hooks the callback into the library once the keyboard is installed; unhooks it.
void InstallKeyLatch();
void RemoveKeyLatch();

}  // namespace lnf
