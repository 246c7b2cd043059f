#include "tests/support/HostFake.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace lnf::test {

HostFake* HostFake::current_ = nullptr;

HostFake::HostFake() : saved_(Host) {
    current_ = this;
    Host = HostOps{Sleep, Clock, Random, Seed, Poll};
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

void HostFake::Sleep(int ms) { current_->sleeps.push_back(ms); }

long HostFake::Clock() { return current_->clock; }

int HostFake::Random() {
    HostFake& h = *current_;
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
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    if (h.script_.empty()) return;
    for (const auto& [code, down] : h.script_.front())
        if (code > 0 && code < KEY_MAX) const_cast<char*>(key)[code] = down ? -1 : 0;
    h.script_.pop_front();
}

}  // namespace lnf::test
