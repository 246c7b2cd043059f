// The new-world tables: set-up of the current game, the sheet cells of windows, doors and
// sprites, the default block cells, and the tune and sample slots.
#pragma once

namespace lnf {

void LoadData();

}  // namespace lnf
