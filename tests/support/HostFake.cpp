/*
 * Replaces the table of functions in Host with static ones that record or script what the program
 * asks of it. These find their object through current_, so one HostFake lives at a time. No real
 * time passes: the sum of sleeps serves as elapsed time for end requests and window looks alike.
 */
#include "tests/support/HostFake.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"

namespace lnf::test {

HostFake* HostFake::current_ = nullptr;

HostFake::HostFake() : saved_(Host) {
    current_ = this;
    Host = HostOps{Sleep, Clock, Random, Seed, Poll, LookAtWindow};
}

HostFake::~HostFake() {
    Host = saved_;
    current_ = nullptr;
}

void HostFake::QueueRandom(std::vector<int> values) {
    randoms_.insert(randoms_.end(), values.begin(), values.end());
}

void HostFake::QueuePolls(std::vector<std::map<int, bool>> polls) {
    script_.insert(script_.end(), polls.begin(), polls.end());
}

int HostFake::TotalSleep() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0); }

bool HostFake::Slept(int ms) const {
    return std::find(sleeps.begin(), sleeps.end(), ms) != sleeps.end();
}

std::vector<int> HostFake::HoldOf(int ms) {
    std::vector<int> slices;
    for (int waited = 0; waited < ms; waited += kHoldSlice)
        slices.push_back(ms - waited < kHoldSlice ? ms - waited : kHoldSlice);
    return slices;
}

int HostFake::HeldTimes(int ms) const {
    const std::vector<int> hold = HoldOf(ms);
    // With no slices `after` would equal `at`, and the loop would never advance.
    if (hold.empty()) return 0;
    int times = 0;
    for (std::size_t at = 0; at + hold.size() <= sleeps.size();) {
        const std::size_t after = at + hold.size();
        // A short last slice marks its own end; after a full one, another full slice would mean
        // the hold went on.
        if (std::equal(hold.begin(), hold.end(), sleeps.begin() + static_cast<long>(at)) &&
            (after == sleeps.size() || hold.back() < kHoldSlice || sleeps[after] != kHoldSlice)) {
            ++times;
            at = after;
        } else {
            ++at;
        }
    }
    return times;
}

// Takes over afterSleep, dropping any hook set before. The moment is a fixed total, so clear
// sleeps before this call, not after. With 120 ms waited and ms = 50 it is 170; a wait of 100 then
// reaches 220, and WaitedAfterRequest() gives 50.
void HostFake::RequestEndAt(int ms, Request request) {
    requestAt_ = TotalSleep() + ms;
    requested_ = false;
    afterSleep = [this, request] {
        if (requested_ || TotalSleep() < requestAt_) return;
        requested_ = true;
        if (request == Request::kSignal)
            SetEndSignalled(true);
        else
            CloseButtonPressed();
    };
}

int HostFake::WaitedAfterRequest() const { return requested_ ? TotalSleep() - requestAt_ : -1; }

std::vector<int> Waits(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void HostFake::Sleep(int ms) {
    // Recorded before the hook runs, so TotalSleep() inside it includes this wait.
    current_->sleeps.push_back(ms);
    if (current_->afterSleep) current_->afterSleep();
}

long HostFake::Clock() { return current_->clock; }

int HostFake::Random() {
    HostFake& h = *current_;
    // Queued values go out unchanged and leave state_ alone.
    if (!h.randoms_.empty()) {
        const int v = h.randoms_.front();
        h.randoms_.pop_front();
        return v;
    }
    // The same linear congruential sequence on every machine; 0..32767.
    h.state_ = h.state_ * 1103515245u + 12345u;
    return static_cast<int>((h.state_ / 65536u) % 32768u);
}

void HostFake::Seed(unsigned s) {
    current_->seed = s;
    current_->state_ = s;
}

void HostFake::Poll() {
    HostFake& h = *current_;
    ++h.polls;
    // Each poll starts from all keys released, so a key held over several polls must be in each
    // map.
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    if (h.script_.empty()) return;
    for (const auto& [code, down] : h.script_.front())
        if (code > 0 && code < KEY_MAX) const_cast<char*>(key)[code] = down ? -1 : 0;
    h.script_.pop_front();
}

void HostFake::LookAtWindow() { current_->windowLooks.push_back(current_->TotalSleep()); }

}  // namespace lnf::test
