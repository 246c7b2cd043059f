// The monster line-up across the middle of the battle screen and the target cursors.
#pragma once

namespace lnf {

void PaintMonster();  // the monster window and every living monster not blinking
void MonSelect();     // the target cursor under the acting slot's target monster
void MonTurn();       // the marker under the acting monster
void CharSelect();    // the target cursor under the acting slot's target member

// Left edge in pixels of monster slot s in the line-up last painted.
int LineUpSlotX(int s);

}  // namespace lnf
