// Field logic and overlays that are not built yet: nothing happens on a button and nothing
// is drawn over the map.
#include "field/Field.h"

namespace lnf {

void CheckJoystick() {}
void CheckMenu() {}

}  // namespace lnf
