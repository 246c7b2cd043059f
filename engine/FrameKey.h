// The key of a frame: a hash of everything a screen's frame is drawn from, so that a frame
// equal to the one on screen is left out (Pages.h, FrameUnchanged).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lnf {

class FrameKey {
public:
    void Mix(unsigned long long v) {
        h_ ^= v;
        h_ *= 1099511628211ull;
        h_ ^= h_ >> 29;
    }
    void Pointer(const void* p) { Mix(reinterpret_cast<std::uintptr_t>(p)); }
    // The bytes of a table, eight at a time.
    void Bytes(const void* data, std::size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            unsigned long long v;
            std::memcpy(&v, p + i, 8);
            Mix(v);
        }
        unsigned long long rest = 0;
        std::memcpy(&rest, p + i, n - i);
        Mix(rest ^ (static_cast<unsigned long long>(n) << 56));
    }
    template <typename T>
    void Table(const T& table) { Bytes(&table, sizeof table); }
    // Never 0, which is no key.
    unsigned long long Value() const { return h_ == 0 ? 1 : h_; }

private:
    unsigned long long h_ = 1469598103934665603ull;
};

}  // namespace lnf
