#include "engine/KeyLatch.h"

#include <allegro.h>

#include <atomic>

namespace lnf {

namespace {

// Both sets are written by the input thread; `pressed` is taken by the main thread.
std::atomic<uint64_t> held[2];     // keys the callback last saw go down and not yet up
std::atomic<uint64_t> pressed[2];  // keys that went down since the last take

static_assert(std::atomic<uint64_t>::is_always_lock_free, "the key latch needs lock-free atomics");

}  // namespace

void KeyLatchCallback(int scancode) {
    const int code = scancode & 0x7F;
    if (code == 0) return;
    const int word = code >> 6;
    const uint64_t bit = uint64_t{1} << (code & 63);
    if (scancode & 0x80) {
        held[word].fetch_and(~bit, std::memory_order_relaxed);
        return;
    }
    // Only the first report of a held key counts; the repeats that follow it do not.
    if ((held[word].fetch_or(bit, std::memory_order_relaxed) & bit) == 0)
        pressed[word].fetch_or(bit, std::memory_order_release);
}

KeyPresses TakeKeyPresses() {
    KeyPresses p;
    for (int w = 0; w < 2; ++w) p.bits[w] = pressed[w].exchange(0, std::memory_order_acquire);
    return p;
}

void ResetKeyLatch() {
    for (int w = 0; w < 2; ++w) {
        held[w].store(0);
        pressed[w].store(0);
    }
}

void InstallKeyLatch() {
    ResetKeyLatch();
    keyboard_lowlevel_callback = KeyLatchCallback;
}

void RemoveKeyLatch() { keyboard_lowlevel_callback = nullptr; }

}  // namespace lnf
