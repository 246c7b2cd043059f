#include "engine/KeyLatch.h"

#include <allegro.h>

#include <atomic>

namespace lnf {

namespace {

// Both sets are written by the input thread; `pressed` is taken by the main thread.
std::atomic<uint64_t> held[2];     // keys the callback last saw go down and not yet up
std::atomic<uint64_t> pressed[2];  // keys that went down since the last take
std::atomic<uint64_t> released[2];  // keys that came up since the last take

// Main thread only: the keys spent by the end of a wait for a button, and the keys the last
// poll found down.
uint64_t spent[2] = {0, 0};
uint64_t downAtLastPoll[2] = {0, 0};

bool InRange(int code) { return code > 0 && code < KEY_MAX && code < 128; }
uint64_t Bit(int code) { return uint64_t{1} << (code & 63); }

static_assert(std::atomic<uint64_t>::is_always_lock_free, "the key latch needs lock-free atomics");

}  // namespace

void KeyLatchCallback(int scancode) {
    const int code = scancode & 0x7F;
    if (code == 0) return;
    const int word = code >> 6;
    const uint64_t bit = uint64_t{1} << (code & 63);
    if (scancode & 0x80) {
        if ((held[word].fetch_and(~bit, std::memory_order_relaxed) & bit) != 0)
            released[word].fetch_or(bit, std::memory_order_release);
        return;
    }
    // Only the first report of a held key counts; the repeats that follow it do not.
    if ((held[word].fetch_or(bit, std::memory_order_relaxed) & bit) == 0)
        pressed[word].fetch_or(bit, std::memory_order_release);
}

KeyPresses TakeKeyPresses() {
    KeyPresses p;
    for (int w = 0; w < 2; ++w) {
        p.bits[w] = pressed[w].exchange(0, std::memory_order_acquire);
        p.ups[w] = released[w].exchange(0, std::memory_order_acquire);
    }
    return p;
}

void ResetKeyLatch() {
    for (int w = 0; w < 2; ++w) {
        held[w].store(0);
        pressed[w].store(0);
        released[w].store(0);
        spent[w] = 0;
        downAtLastPoll[w] = 0;
    }
}

void SpendKey(int code) {
    if (InRange(code)) spent[code >> 6] |= Bit(code);
}

bool KeySpent(int code) { return InRange(code) && (spent[code >> 6] & Bit(code)) != 0; }

void SettleKeyPresses(KeyPresses& p, const volatile char* keys) {
    for (int code = 1; code < KEY_MAX && code < 128; ++code) {
        const uint64_t bit = Bit(code);
        const int word = code >> 6;
        const bool upNow = keys[code] == 0;
        // Only a key that came up and is held again has been pressed anew.
        if ((downAtLastPoll[word] & bit) != 0 && !(p.HasUp(code) && !upNow)) p.Drop(code);
        if (upNow)
            downAtLastPoll[word] &= ~bit;
        else
            downAtLastPoll[word] |= bit;
        if (!KeySpent(code)) continue;
        if (upNow || p.HasUp(code)) spent[word] &= ~bit;
        // Held again after it came up: a new press, which counts.
        if (upNow || !p.HasUp(code)) p.Drop(code);
    }
}

void InstallKeyLatch() {
    ResetKeyLatch();
    keyboard_lowlevel_callback = KeyLatchCallback;
}

void RemoveKeyLatch() { keyboard_lowlevel_callback = nullptr; }

}  // namespace lnf
