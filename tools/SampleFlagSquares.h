// The flag squares of a sample map besides its teleports: item and gold chests and hidden items
// found by searching, locked doors, talk-through counters, the key spots that a key item opens,
// the return squares of the return spell, and the counters of shops and inns.
//
//   chest @X 12          an item chest holding item 12
//   hidden @X 12         item 12 hidden in the ground
//   keyspot @X 12        key item 12 changes this cell (the one faced) to the key's new block
//   returnsquare @X 3    stepping here records return point 3
//   gold @X 120          a chest holding 120 gold
//   door @X 15           a door locked until the party holds key item 15
//   counter @X 1         a counter: the talk reaches the person behind it
//   shop @X 4            a shop or inn counter: facing it opens shop record 4
#pragma once

#include <string>
#include <vector>

#include "tools/SampleSources.h"

namespace lnf::sample {

struct SampleMap;
struct BlockTable;

// Reads one of the directives above into `out`; false with `error` set when the line is one
// of them but wrong, false with `error` empty when `directive` is none of them.
bool ReadFlagSquare(const std::string& directive, const std::vector<std::string>& words,
                    const Where& where, std::vector<FlagSquareSource>& out, std::string& error);

// Chests, hidden items, doors and return squares lie on cells the party can walk onto; a key
// spot and a talk-through counter lie anywhere on the map; a shop counter as
// tools/SampleShops.h says. Every square holds a positive number.
bool CheckFlagSquares(const SampleMap& map, const BlockTable& blocks, std::string& error);

// Writes the map's flag squares into PermFlags from `first` on (stored the player's way).
bool PutFlagSquares(const SampleMap& map, int first, std::string& error);

}  // namespace lnf::sample
