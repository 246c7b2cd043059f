// Tables filled with varied bytes, for round trips of the record files and for benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lnf::test {

// Fills n bytes with values that change from byte to byte (a hash of seed and position).
void FillBytes(void* p, std::size_t n, uint32_t seed);

// Keeps every spell's MinAmount within 0..65535, what the spell file can hold.
void MakeSpellsStorable();

// Every table of the record files filled with FillBytes, then made storable.
void FillDatabaseVaried(uint32_t seed);

}  // namespace lnf::test
