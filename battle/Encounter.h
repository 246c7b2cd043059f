// The encounter check after every completed step and the fitting of a line-up to the screen.
#pragma once

namespace lnf {

// The encounter rate of the player's cell before the equipment and difficulty rules: the
// map's RandomBattles + 1, doubled on an encounter tile.
double CellEncounterRate();

// The battle group of the player's cell (0 when none, or when the group names no monster).
int CellBattleGroup();

// Width in pixels of the picture of monster id `id` (0 when it has none).
int MonsterPictureWidth(int id);

// Scaled width of the line-up of the first `count` monster slots.
int LineUpWidth(int count);

}  // namespace lnf
