// Searching the player's own tile: what one search finds.
#pragma once

#include <cstdint>
#include <vector>

namespace lnf {

struct SearchFind {
    int flag;     // the flag square found
    int type;     // FlagTypeHiddenItem, FlagTypeItemChest or FlagTypeGoldChest
    int amount;   // the item id, or the gold
};

// A find adds an item while fewer than this many are owned: the largest count the bag shows.
constexpr int16_t kMostOwned = 999;

// Applies every find of the player's tile whose flag is not yet done, in flag order: an item
// (while fewer than 999 are owned) or the gold into the party's hands, the flag done here and
// on the twin map. Returns the finds.
std::vector<SearchFind> ApplySearchFinds();

// Set to 1 once the current search found something.
extern int16_t Pick;

}  // namespace lnf
