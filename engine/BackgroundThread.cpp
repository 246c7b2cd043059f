#include "engine/BackgroundThread.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lnf {

namespace {

constexpr int kMaxFunctions = 16;

std::mutex lock;
std::condition_variable changed;
bg_func functions[kMaxFunctions];
int disabledCount = 0;    // nested disable_interrupts calls not yet enabled again
bool running = false;     // the functions are being called now
bool stopping = false;
std::thread worker;
std::thread::id workerId;
// Every 10 ms at first, the rate at which the library's own manager calls its functions.
std::chrono::milliseconds period(10);

void Loop() {
    // Signals go to the game's own threads, as with the library's thread.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        next += period;
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now;  // fell behind (a long stop): no burst of catching up
        changed.wait_until(hold, next, [] { return stopping; });
        if (stopping) return;
        changed.wait(hold, [] { return disabledCount == 0 || stopping; });
        if (stopping) return;
        bg_func call[kMaxFunctions];
        for (int i = 0; i < kMaxFunctions; ++i) call[i] = functions[i];
        running = true;
        hold.unlock();
        for (bg_func f : call)
            if (f) f(1);
        hold.lock();
        running = false;
        changed.notify_all();
    }
}

int Init() {
    std::lock_guard<std::mutex> hold(lock);
    for (bg_func& f : functions) f = nullptr;
    disabledCount = 0;
    running = stopping = false;
    worker = std::thread(Loop);
    workerId = worker.get_id();
    return 0;
}

void Exit() {
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
        changed.notify_all();
    }
    // Called on the thread itself when the program exits from one of the functions.
    if (worker.joinable()) {
        if (std::this_thread::get_id() == workerId)
            worker.detach();
        else
            worker.join();
    }
    std::lock_guard<std::mutex> hold(lock);
    for (bg_func& f : functions) f = nullptr;
}

int Register(bg_func f) {
    std::lock_guard<std::mutex> hold(lock);
    for (bg_func& slot : functions)
        if (slot == nullptr) {
            slot = f;
            return 0;
        }
    return -1;
}

int Unregister(bg_func f) {
    std::unique_lock<std::mutex> hold(lock);
    for (bg_func& slot : functions)
        if (slot == f) slot = nullptr;
    // When it returns, the function is not running (unless it unregisters itself).
    if (std::this_thread::get_id() != workerId) changed.wait(hold, [] { return !running; });
    return 0;
}

void Enable() {
    std::lock_guard<std::mutex> hold(lock);
    if (disabledCount > 0 && --disabledCount == 0) changed.notify_all();
}

// Holds the background functions off: when it returns they are not running, and they do not
// start until as many Enable calls have followed.
void Disable() {
    std::unique_lock<std::mutex> hold(lock);
    if (std::this_thread::get_id() != workerId) changed.wait(hold, [] { return !running; });
    ++disabledCount;
}

int Disabled() {
    std::lock_guard<std::mutex> hold(lock);
    return disabledCount;
}

}  // namespace

void SetBackgroundPeriod(int ms) {
    std::lock_guard<std::mutex> hold(lock);
    period = std::chrono::milliseconds(ms < 1 ? 1 : ms);
}

void UseQuietBackgroundThread() {
    _bg_man_pthreads.multi_threaded = TRUE;
    _bg_man_pthreads.init = Init;
    _bg_man_pthreads.exit = Exit;
    _bg_man_pthreads.register_func = Register;
    _bg_man_pthreads.unregister_func = Unregister;
    _bg_man_pthreads.enable_interrupts = Enable;
    _bg_man_pthreads.disable_interrupts = Disable;
    _bg_man_pthreads.interrupts_disabled = Disabled;
}

}  // namespace lnf
