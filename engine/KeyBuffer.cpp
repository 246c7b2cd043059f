/*
 * Wraps the library's key buffer in plain functions and fills KeyBuffer with them at start-up; the
 * main and the keypad Enter both count as held.
 */
#include "engine/KeyBuffer.h"

#include <allegro.h>

namespace lnf {

namespace {
bool LibraryPressed() { return keypressed() != 0; }
int LibraryRead() { return readkey(); }
void LibraryClear() { clear_keybuf(); }
bool LibraryEnterHeld() { return key[KEY_ENTER] || key[KEY_ENTER_PAD]; }
}  // namespace

KeyBufferOps LibraryKeyBuffer() {
    return KeyBufferOps{LibraryPressed, LibraryRead, LibraryClear, LibraryEnterHeld};
}
KeyBufferOps KeyBuffer = LibraryKeyBuffer();

}  // namespace lnf
