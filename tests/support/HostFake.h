// A host for tests: waits are recorded instead of slept, the clock is fixed, the generator is
// repeatable (or serves queued raw values first), and each input poll applies the next
// scripted key state. Installed for the lifetime of the object.
#pragma once

#include <deque>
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
    long clock = 1000000;      // seconds returned by the clock
    unsigned seed = 1;         // last seed
    int polls = 0;             // polls made
    int TotalSleep() const;
    bool Slept(int ms) const;  // whether one of the waits was of `ms`

private:
    HostOps saved_;
    std::deque<int> randoms_;
    std::deque<std::map<int, bool>> script_;
    unsigned state_ = 1;

    static HostFake* current_;
    static void Sleep(int ms);
    static long Clock();
    static int Random();
    static void Seed(unsigned s);
    static void Poll();
};

}  // namespace lnf::test
