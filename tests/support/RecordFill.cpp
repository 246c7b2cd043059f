/*
 * Fills the record tables with repeatable pseudo-random bytes. FillDatabaseVaried gives each table
 * its own seed and calls MakeSpellsStorable last, because the fill would overwrite the limit it
 * sets.
 */
#include "tests/support/RecordFill.h"

#include "data/LNCStructs.h"

namespace lnf::test {

void FillBytes(void* p, std::size_t n, uint32_t seed) {
    uint8_t* b = static_cast<uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i) {
        // Seed and position occupy separate bits, so the bytes depend on both; the shifts and
        // multiplications below then spread them over the whole value.
        uint64_t x = (static_cast<uint64_t>(seed) << 40) ^ i;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        b[i] = static_cast<uint8_t>(x);
    }
}

void MakeSpellsStorable() {
    // Keeps the low 16 bits: 0x12345 becomes 0x2345.
    for (SpellDef& s : Spells) s.MinAmount &= 0xffff;
}

void FillDatabaseVaried(uint32_t seed) {
    FillBytes(Spells, sizeof Spells, seed + 1);
    FillBytes(SetupGame, sizeof SetupGame, seed + 2);
    FillBytes(Return, sizeof Return, seed + 3);
    FillBytes(Characters, sizeof Characters, seed + 4);
    FillBytes(Speeches, sizeof Speeches, seed + 5);
    FillBytes(Class, sizeof Class, seed + 6);
    FillBytes(BattleCommands, sizeof BattleCommands, seed + 7);
    FillBytes(Monsters, sizeof Monsters, seed + 8);
    FillBytes(MapValues, sizeof MapValues, seed + 9);
    FillBytes(Items, sizeof Items, seed + 10);
    FillBytes(Shops, sizeof Shops, seed + 11);
    FillBytes(Battles, sizeof Battles, seed + 12);
    FillBytes(Base, sizeof Base, seed + 13);
    FillBytes(Movie, sizeof Movie, seed + 14);
    MakeSpellsStorable();
}

}  // namespace lnf::test
