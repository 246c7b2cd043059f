#include "engine/KeyLatch.h"

#include <allegro.h>

#include <atomic>

namespace lnf {

namespace {

constexpr int kCodes = 128;

// Each key's state, changed by the input thread and the main thread alike, by compare and
// swap so that a poll sees the state and the key's library state of one moment.
constexpr uint16_t kHeld = 1;  // reported down and not yet up
// A poll found the key down before its press was reported: the report to come is that press.
constexpr uint16_t kOwed = 2;
constexpr uint16_t kCameUp = 4;  // reported up since the last poll
constexpr int kCountShift = 8;   // the presses not yet taken, above the flags
constexpr uint16_t kOnePress = 1u << kCountShift;
// Two taps are as many as a hand makes between two polls of play; more are not kept, and the
// end of a long wait keeps one (KeepOnePressEach), so that a Confirm pressed again and again
// through a wait does not run on through the screens that follow it.
constexpr unsigned kMostPresses = 2;
std::atomic<uint16_t> state[kCodes];

unsigned Presses(uint16_t s) { return s >> kCountShift; }

// Main thread only: the keys spent by the end of a wait for a button.
bool spent[kCodes] = {};

bool InRange(int code) { return code > 0 && code < KEY_MAX && code < kCodes; }

static_assert(std::atomic<uint16_t>::is_always_lock_free, "the key latch needs lock-free atomics");

}  // namespace

void KeyLatchCallback(int scancode) {
    const int code = scancode & 0x7F;
    if (code == 0) return;
    const bool up = (scancode & 0x80) != 0;
    uint16_t old = state[code].load(std::memory_order_relaxed);
    uint16_t next;
    do {
        if (up) {
            // A release with no press before it adds nothing.
            if ((old & (kHeld | kOwed)) == 0) return;
            next = static_cast<uint16_t>((old & ~(kHeld | kOwed)) | kCameUp);
        } else {
            // Only the first report of a held key counts; the repeats that follow it do not.
            if ((old & kHeld) != 0) return;
            next = old | kHeld;
            if ((old & kOwed) != 0)
                next &= static_cast<uint16_t>(~kOwed);  // a poll has counted this press already
            else if (Presses(old) < kMostPresses)
                next = static_cast<uint16_t>(next + kOnePress);
        }
    } while (!state[code].compare_exchange_weak(old, next, std::memory_order_acq_rel,
                                                std::memory_order_relaxed));
}

KeyPresses TakeKeyPresses(const volatile char* keys, const KeySet* only) {
    KeyPresses p;
    for (int code = 1; code < KEY_MAX && code < kCodes; ++code) {
        if (only && !only->Has(code)) {
            if (keys[code] != 0) p.down.Add(code);
            continue;
        }
        uint16_t old = state[code].load(std::memory_order_acquire);
        uint16_t next;
        bool down;
        do {
            // Read between the load and the swap, so that the key's library state and its
            // latch state are those of one moment (the swap fails when a report came between).
            down = keys[code] != 0;
            next = static_cast<uint16_t>(old & ~kCameUp);
            if (Presses(old) > 0) next = static_cast<uint16_t>(next - kOnePress);
            if ((old & kHeld) == 0) {
                // Down with no press reported: the report is on its way. Up with none reported
                // while one was owed: none is coming (the key was down before the latch knew).
                if (down && Presses(old) == 0) next |= kOwed;
                if (!down) next &= static_cast<uint16_t>(~kOwed);
            }
        } while (next != old && !state[code].compare_exchange_weak(old, next, std::memory_order_acq_rel,
                                                                   std::memory_order_acquire));
        if (down) p.down.Add(code);
        if (Presses(old) > 0) p.pressed.Add(code);
        if (spent[code] && (!down || (old & kCameUp) != 0)) spent[code] = false;
    }
    return p;
}

void KeepOnePressEach() {
    for (int code = 1; code < kCodes; ++code) {
        uint16_t old = state[code].load(std::memory_order_acquire);
        while (Presses(old) > 1 &&
               !state[code].compare_exchange_weak(
                   old, static_cast<uint16_t>((old & (kOnePress - 1)) | kOnePress),
                   std::memory_order_acq_rel, std::memory_order_acquire)) {
        }
    }
}

void ResetKeyLatch() {
    for (int code = 0; code < kCodes; ++code) {
        state[code].store(0);
        spent[code] = false;
    }
}

void SpendKey(int code) {
    if (InRange(code)) spent[code] = true;
}

void SpendBufferedKey(int code) {
    if (!InRange(code)) return;
    spent[code] = true;
    uint16_t old = state[code].load(std::memory_order_acquire);
    while (Presses(old) > 0 &&
           !state[code].compare_exchange_weak(old, static_cast<uint16_t>(old - kOnePress),
                                              std::memory_order_acq_rel, std::memory_order_acquire)) {
    }
}

bool KeySpent(int code) { return InRange(code) && spent[code]; }

void InstallKeyLatch() {
    ResetKeyLatch();
    keyboard_lowlevel_callback = KeyLatchCallback;
}

void RemoveKeyLatch() { keyboard_lowlevel_callback = nullptr; }

}  // namespace lnf
