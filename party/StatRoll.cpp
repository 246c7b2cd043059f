// The stat roll: a member's first stats and its growth at each level-up.
#include <cstdint>

#include "engine/Host.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

using party::Saturate16;
using party::Saturate32;

// Turns rows of the Base table and a class's modifiers into a member's stats. RollFirstStats
// overwrites the stats from row 1, while RollStatGrowth adds a roll from the given level's row to
// them. Both call RollStat once per stat, so the order of those calls decides which generator
// value each stat gets.
int32_t RollStat(int32_t min, int32_t max, int32_t percent) {
    // An inverted range counts as min..min; the generator value is still drawn, so every stat
    // takes exactly one value whatever the data.
    const int64_t span = int64_t{max} - min + 1;
    const int64_t raw = Rand();
    const int64_t r = span > 0 ? raw % span : 0;
    // The percent is added as points, not multiplied: with min 10, max 14, raw 23 and percent 25,
    // r is 23 % 5 = 3 and the value is 3 + 10 + 25 - 20 = 18.
    const int64_t value = r + min + percent - 20;
    return value < 0 ? 0 : Saturate32(value);
}

const BaseDef* BaseForLevel(int level) {
    return level >= 0 && level < kBase ? &Base[level] : nullptr;
}

void RollFirstStats(PartyDef& member, int classId) {
    const BaseDef& b = Base[1];
    const ClassDef& c = party::ClassOf(classId);
    member.HPMax = RollStat(b.HPMin, b.HPMax, c.HPPercent);
    member.MPMax = RollStat(b.MPMin, b.MPMax, c.MPPercent);
    member.Strength = Saturate16(RollStat(b.StrengthMin, b.StrengthMax, c.StrPercent));
    member.Stamina = Saturate16(RollStat(b.DefenceMin, b.DefenceMax, c.DefPercent));
    member.Int = Saturate16(RollStat(b.IntMin, b.IntMax, c.IntPercent));
    member.Luck = Saturate16(RollStat(b.LuckMin, b.LuckMax, c.LuckPercent));
    member.Agility = Saturate16(RollStat(b.AgilityMin, b.AgilityMax, c.AglPercent));
    member.Haste = Saturate16(RollStat(b.HasteMin, b.HasteMax, c.HastePercent));
    // HP and MP start full, so these copies must follow the rolls of both maxima.
    member.HP = member.HPMax;
    member.MP = member.MPMax;
}

// Returns the gains as rolled, which can be more than a saturated stat took. Current HP and MP are
// left alone.
StatGains RollStatGrowth(PartyDef& member, int level) {
    StatGains g{};
    const BaseDef* b = BaseForLevel(level);
    // A level outside the table gives zero gains, changes nothing and draws no generator value.
    if (!b) return g;
    const ClassDef& c = party::ClassOf(member.ClassID);
    g.HPMax = RollStat(b->HPMin, b->HPMax, c.HPPercent);
    g.MPMax = RollStat(b->MPMin, b->MPMax, c.MPPercent);
    g.Strength = RollStat(b->StrengthMin, b->StrengthMax, c.StrPercent);
    g.Stamina = RollStat(b->DefenceMin, b->DefenceMax, c.DefPercent);
    g.Int = RollStat(b->IntMin, b->IntMax, c.IntPercent);
    g.Luck = RollStat(b->LuckMin, b->LuckMax, c.LuckPercent);
    g.Agility = RollStat(b->AgilityMin, b->AgilityMax, c.AglPercent);
    g.Haste = RollStat(b->HasteMin, b->HasteMax, c.HastePercent);
    // Widened before adding, so that the sum cannot overflow ahead of the clamp.
    member.HPMax = Saturate32(int64_t{member.HPMax} + g.HPMax);
    member.MPMax = Saturate32(int64_t{member.MPMax} + g.MPMax);
    member.Strength = Saturate16(int64_t{member.Strength} + g.Strength);
    member.Stamina = Saturate16(int64_t{member.Stamina} + g.Stamina);
    member.Int = Saturate16(int64_t{member.Int} + g.Int);
    member.Luck = Saturate16(int64_t{member.Luck} + g.Luck);
    member.Agility = Saturate16(int64_t{member.Agility} + g.Agility);
    member.Haste = Saturate16(int64_t{member.Haste} + g.Haste);
    return g;
}

}  // namespace lnf
