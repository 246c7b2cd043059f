// The field menu that is not built yet: the Menu button does nothing.
#include "field/Field.h"
#include "field/FieldOverlays.h"

namespace lnf {

void MenuCursorUp() {}
void MenuCursorDown() {}
void MenuConfirm() {}
void MenuCancel() {}
void MenuButton() {}

void PaintMenuPages() {}

}  // namespace lnf
