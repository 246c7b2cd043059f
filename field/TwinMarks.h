// Marks that a map shares with its day-or-night twin (TwinLandID): an emptied chest or found
// item, a person gone for good. The twin gets the mark only where it holds the same flag (same
// kind, same place) or the same person (same sprite, same speech) under the same number, so
// twins drawn with their flags or people in another order never get unrelated marks.
#pragma once

namespace lnf {

// The twin of the current map: TwinLandID when it names another map of the table, else 0.
int TwinMapID();

// Whether flag f (person n) of the current map is the same flag (person) on the twin.
bool TwinHasSameFlag(int f);
bool TwinHasSamePerson(int n);

// Flag f of the current map done, here and on the twin where it is the same flag.
void MarkFlagDoneWithTwin(int f);
// Person n of the current map gone for good, here and on the twin where it is the same person.
void MarkPersonGoneWithTwin(int n);

}  // namespace lnf
