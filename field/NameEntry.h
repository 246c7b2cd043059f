// The rename entry: the lead member's new name typed on the keyboard, one key per frame.
#pragma once

namespace lnf {

// The library's key buffer, as the name entry reads it; tests swap it.
struct KeyBufferOps {
    bool (*Pressed)();  // a key waits in the buffer
    int (*Read)();      // the next key: its character code in the low 8 bits
    void (*Clear)();    // forget every buffered key
    bool (*EnterHeld)();  // an Enter key is down right now
};
KeyBufferOps LibraryKeyBuffer();
extern KeyBufferOps KeyBuffer;

// One key of the name entry, when one waits in the buffer: Backspace, a character, or Enter.
void GetInput();

}  // namespace lnf
