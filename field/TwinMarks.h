// Marks that a map shares with its day-or-night twin (TwinLandID): an emptied chest or found
// item, a person gone for good. A chest or item is marked on the twin only where the twin holds
// the same flag (same kind, same place) under the same number, so twins drawn with their flags
// in another order never get unrelated marks. A person is marked under the same number whoever
// the twin has there: the night town's copy of a recruit may say other lines.
#pragma once

namespace lnf {

// The twin of the current map: TwinLandID when it names another map of the table, else 0.
int TwinMapID();

// Whether flag f of the current map is the same flag on the twin.
bool TwinHasSameFlag(int f);

// Flag f of the current map done, here and on the twin where it is the same flag.
void MarkFlagDoneWithTwin(int f);
// Person n of the current map gone for good, here and under the same number on the twin.
void MarkPersonGoneWithTwin(int n);

}  // namespace lnf
