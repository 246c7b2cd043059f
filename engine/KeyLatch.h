// The key presses made between two input polls. The library reports every key going down and
// up on its own input thread; a key that goes down remembers it until a poll takes it, so a tap
// that starts and ends while the game sleeps between polls is still seen. Each press counts
// once: a poll takes at most one press of a key and leaves the next for the poll after it (two
// at most wait: more taps than a hand makes between polls are a wait pressed through), and
// holding a key sets it once, at the moment it goes down (the library's key repeat adds nothing).
#pragma once

#include <cstdint>

namespace lnf {

// A set of library key codes (1 to 127).
struct KeySet {
    uint64_t bits[2] = {0, 0};
    bool Has(int code) const {
        return code > 0 && code < 128 && ((bits[code >> 6] >> (code & 63)) & 1u) != 0;
    }
    void Add(int code) {
        if (code > 0 && code < 128) bits[code >> 6] |= uint64_t{1} << (code & 63);
    }
};

// What one poll found of the keys: those down at the poll and the presses it took.
struct KeyPresses {
    KeySet down;
    KeySet pressed;
    bool Has(int code) const { return pressed.Has(code); }
    bool Down(int code) const { return down.Has(code); }
};

// The library's low-level keyboard callback: `scancode` is the key code of a key that went
// down, or the key code with bit 0x80 set for one that came up. Atomics only: it runs on the
// library's input thread.
void KeyLatchCallback(int scancode);

// One poll of the keys in `only` (every key when null), with `keys` the library's key states:
// takes one press of each key that has one waiting and notes the keys down now. The library
// sets a key's state before it reports the key going down, so a poll can find a key down
// before its press is reported: that poll counts the key as down, and the report that follows
// is the same press, not a new one. A spent key that is up now or came up since the last poll
// is spent no more. Main thread.
KeyPresses TakeKeyPresses(const volatile char* keys, const KeySet* only = nullptr);

// Leaves at most one press of each key waiting: the end of a long wait, through which taps
// are one wish to go on.
void KeepOnePressEach();

// Forgets every press, every key believed held and every spent key (tests, and the start of a
// run).
void ResetKeyLatch();

// A key that ended a wait for a button is spent: it counts once, so holding it does not count
// again until it has been let go. Main thread.
void SpendKey(int code);
bool KeySpent(int code);
// As SpendKey, for a key read from the library's key buffer (the name entry's Enter): its press
// may still wait for a poll, and is that same press, so a press waiting is taken too.
void SpendBufferedKey(int code);

// Hooks the callback into the library once the keyboard is installed; unhooks it.
void InstallKeyLatch();
void RemoveKeyLatch();

}  // namespace lnf
