// Shops and inns that are not built yet: nothing opens.
#include "field/Field.h"
#include "field/FieldOverlays.h"

namespace lnf {

void GetShopID() {}
void CheckShops() {}
void ShopUp() {}
void ShopDown() {}
void ShopRight() {}
void ShopLeft() {}
void ShopCancel() {}

void PaintShopGreeting() {}
void PaintShopWindows() {}

}  // namespace lnf
