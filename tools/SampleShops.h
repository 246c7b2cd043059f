// The shop and inn counters of the sample maps and the shop records they open.
#pragma once

#include <string>

#include "tools/SampleMaps.h"

namespace lnf::sample {

// Every named shop record is a shop (type 0) offering 1..7 named items, each with a buying
// price, or an inn (type 1) with a price for the night.
bool CheckShopRecords(std::string& error);

// A counter (a shop flag square on cell column, row): it opens a named shop record, is no
// teleport square, and can be faced from a neighbouring cell the party walks on.
bool CheckShopSquare(const SampleMap& map, const BlockTable& blocks, const FlagSquareSource& square,
                     int column, int row, std::string& error);

}  // namespace lnf::sample
