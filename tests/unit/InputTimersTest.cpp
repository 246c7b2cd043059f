// The two timer callbacks against the main thread: the callbacks run on a thread of their own
// (as on the library's timer thread) while the main thread counts frames, reads the frame rate
// and runs the counted sprite passes. Under the ThreadSanitizer build any shared value that is
// not synchronised shows up as a race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "data/Globals.h"
#include "engine/Input.h"
#include "engine/People.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

TEST(TimerCallbacks, ShareOnlySynchronisedStateWithTheMainThread) {
    test::FillMinimalDatabase();
    test::HostFake host;
    RunSpriteTicks();  // nothing left over from other tests
    std::atomic<bool> stop{false};
    std::atomic<int> callbacks{0};
    std::thread timer([&] {
        while (!stop.load()) {
            Timer1();
            CheckSpriteTickCount();
            callbacks.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    long seen = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < until || callbacks.load() < 20) {
        ticks.fetch_add(1);
        seen += framerate.load();
        RunSpriteTicks();
        // The main thread's own work on the animation state the passes change.
        Face = Face == 1 ? 2 : 1;
        std::this_thread::yield();
    }
    stop = true;
    timer.join();
    RunSpriteTicks();
    EXPECT_EQ(PendingSpriteTicks(), 0);
    EXPECT_GE(seen, 0);
}

}  // namespace
}  // namespace lnf
