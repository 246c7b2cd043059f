// A host for tests: waits are recorded instead of slept, and so are the looks at the window;
// the clock is fixed, the generator is repeatable (or serves queued raw values first), and each
// input poll applies the next scripted key state. Installed for the lifetime of the object.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/Host.h"

namespace lnf::test {

class HostFake {
public:
    HostFake();
    ~HostFake();
    HostFake(const HostFake&) = delete;
    HostFake& operator=(const HostFake&) = delete;

    // Raw generator values served before the repeatable sequence resumes.
    void QueueRandom(std::vector<int> values);
    // Key states applied by successive polls: each map is key code -> down. After the script
    // runs out, every poll leaves the keys released.
    void QueuePolls(std::vector<std::map<int, bool>> polls);

    std::vector<int> sleeps;   // every wait, in ms, in order
    std::function<void()> afterSleep;  // runs after each wait (what happens meanwhile)
    long clock = 1000000;      // seconds returned by the clock
    unsigned seed = 1;         // last seed
    int polls = 0;             // polls made
    std::vector<int> windowLooks;  // each look at the window: the waits' total so far, in ms
    int TotalSleep() const;
    bool Slept(int ms) const;  // whether one of the waits was of `ms`
    // How many whole holds of `ms` (engine/Holds.h) the waits hold: its slices in a row, with
    // no further slice right after them; and whether there is one.
    int HeldTimes(int ms) const;
    bool Held(int ms) const { return HeldTimes(ms) > 0; }
    // The waits a hold of `ms` makes when nothing cuts it short: its slices.
    static std::vector<int> HoldOf(int ms);
    // A request to end the game `ms` into the waits from now on: an end signal, or a press of
    // the window's close button. It comes during the wait that reaches that time (afterSleep).
    enum class Request { kSignal, kCloseButton };
    static constexpr Request kEndRequests[] = {Request::kSignal, Request::kCloseButton};
    void RequestEndAt(int ms, Request request);
    // How long the waits went on after the request came, in ms; -1 while it has not come.
    int WaitedAfterRequest() const;

private:
    HostOps saved_;
    std::deque<int> randoms_;
    std::deque<std::map<int, bool>> script_;
    unsigned state_ = 1;
    int requestAt_ = -1;  // TotalSleep() at which the request comes
    bool requested_ = false;

    static HostFake* current_;
    static void Sleep(int ms);
    static long Clock();
    static int Random();
    static void Seed(unsigned s);
    static void Poll();
    static void LookAtWindow();
};

// The waits of the parts one after the other: Waits({{100}, HostFake::HoldOf(6500)}).
std::vector<int> Waits(std::initializer_list<std::vector<int>> parts);

}  // namespace lnf::test
