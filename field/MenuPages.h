// The pages of the field menu, one function per branch; each draws the page of `stage` when it
// is one of its own and does nothing otherwise.
#pragma once

namespace lnf::menu {

void PaintMenuFrame();            // gold, coordinates and the members' status windows
void PaintStatusPages(int stage);     // the main menu and the three status pages
void PaintEquipmentPages(int stage);  // member, slot, candidate and link pages
void PaintAbilityPages(int stage);    // caster, command, spell, target, return list, results
void PaintItemPages(int stage);       // item list, target and results
void PaintTacticsPages(int stage);    // battle order, message speed, difficulty, command order

// Arms the result pause of the main loop for a result page: PauseSwitch 0 becomes 1, and the
// pause lasts `ms` (RTimeWaitButton: until a button).
void ArmResultPause(int ms);

}  // namespace lnf::menu
