// The finds and doors among a sample map's flag squares (tools/SampleFlagSquares.h): what they
// hold exists, and they stay clear of teleports and of people.
#pragma once

#include <string>

#include "tools/SampleMaps.h"

namespace lnf::sample {

// Chests, hidden items and doors hold items that exist (a door its key); none lies on a
// teleport square or under a person.
bool CheckFindFlags(const SampleMap& map, std::string& error);

// People may not wander onto the map's chests, hidden items and doors (town maps; after the
// cells are in NMapBlocks).
void KeepPeopleOffFinds(const SampleMap& map);

}  // namespace lnf::sample
