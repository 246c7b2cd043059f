// The parts of the field logic that move the player and start talks, and the places ahead of
// the player in the two numberings of the map.
#pragma once

namespace lnf {

// A direction button with no window open: a step, a bump, sailing, or stepping ashore; the
// player then faces that way.
void WalkButton(int direction);

// The field branch of Confirm: the bird, the doors, the talk reach and the talk start, or the
// next step of an open talk.
void FieldConfirm();

// The step direction of a facing; DirectBoolNone for a facing outside 1..4.
int DirectionOfFaceing(int faceing);

// A place `reach` cells ahead of the player in the facing's direction: in the stored numbering
// of the player, the flags and the vehicles (x, y), and as a cell of the map (column, row).
struct Place {
    int x, y;
};
Place StoredAhead(int faceing, int reach = 1);
Place CellAhead(int faceing, int reach = 1);

}  // namespace lnf
