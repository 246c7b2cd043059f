// The library's key buffer (the keys typed, in order), as the name entry and the battle read
// it; tests swap it for a scripted one.
#pragma once

namespace lnf {

struct KeyBufferOps {
    bool (*Pressed)();    // a key waits in the buffer
    int (*Read)();        // the next key: its scan code in the upper byte, its character below
    void (*Clear)();      // forget every buffered key
    bool (*EnterHeld)();  // an Enter key is down right now
};
KeyBufferOps LibraryKeyBuffer();
extern KeyBufferOps KeyBuffer;

}  // namespace lnf
