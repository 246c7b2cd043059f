// The chests, hidden items, locked doors and counters of the sample maps: their checks and
// their place in a map file's flag table.
#pragma once

#include <string>

#include "tools/SampleMaps.h"

namespace lnf::sample {

// Every find flag on the map, off the way of people and teleport squares: chests and hidden
// items on squares the party can stand on, a door on a square that is walkable once open, a
// counter anywhere on the map; items and keys that exist, gold above 0.
bool CheckFindFlags(const SampleMap& map, const BlockTable& blocks, std::string& error);

// Appends the map's find flags to the flag table after the PermFlags[1].Count flags already
// there, and counts them in; people may not wander onto chests and doors.
bool PutFindFlags(const SampleMap& map, std::string& error);

}  // namespace lnf::sample
