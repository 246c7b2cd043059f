// The library's key buffer, scripted for tests: the keys typed wait in Typed(), in order, and
// an Enter key is down while EnterHeld() is true. Installed with KeyBuffer = ScriptedKeyBuffer()
// and put back with KeyBuffer = LibraryKeyBuffer().
#pragma once

#include <deque>

#include "engine/KeyBuffer.h"

namespace lnf::test {

inline std::deque<int>& Typed() {
    static std::deque<int> keys;
    return keys;
}
inline bool& EnterHeld() {
    static bool held = false;
    return held;
}
inline KeyBufferOps ScriptedKeyBuffer() {
    return KeyBufferOps{[] { return !Typed().empty(); },
                        [] {
                            const int k = Typed().front();
                            Typed().pop_front();
                            return k;
                        },
                        [] { Typed().clear(); }, [] { return EnterHeld(); }};
}

}  // namespace lnf::test
