// The field logic and the field overlays, as the engine calls them.
#pragma once

namespace lnf {

void CheckJoystick();  // the field logic of one input poll
void CheckMenu();      // draws the field overlays on the back page

}  // namespace lnf
