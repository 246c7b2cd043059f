// The rename entry: the lead member's new name typed on the keyboard, one key per frame.
#pragma once

#include "engine/KeyBuffer.h"

namespace lnf {

// One key of the name entry, when one waits in the buffer: Backspace, a character, or Enter.
void GetInput();

}  // namespace lnf
