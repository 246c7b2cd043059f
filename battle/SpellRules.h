// The inside of one cast, shared by the cast sequence and the effect codes: who casts on whom,
// what the target is (undead, immune, resistant, protected) and the amount rules every effect
// is built from. Only the spell files use it.
#pragma once

#include <cstdint>

#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf::spell {

enum class AbsorbKind { None, HP, MP, Both };

struct Cast {
    const SpellDef* spell = nullptr;
    int id = 0;
    int caster = 0;   // battle slot 1..13
    int target = 0;   // battle slot 1..13, after a reflection
    int effectOnly = 0;
    bool undead = false;
    bool immune[8] = {};  // by status index 1..7
    int32_t f = 100;      // resistance factor in percent
    int protection = 0;   // protection code of the target against the spell's element
    AbsorbKind absorb = AbsorbKind::None;
    int32_t absorbPercent = 0;
    int32_t rollMax = 2;  // the top of the amount roll, for the cap
    bool statusAttempted = false;  // an instant death or a status infliction was tried

    BattleLogicDef& Caster() const { return BattleLogic[caster]; }
    BattleLogicDef& Target() const { return BattleLogic[target]; }
    int32_t& Amount() const { return BattleLogic[caster].Result; }
};

bool IsMemberSlot(int slot);   // 1..4
bool IsMonsterSlot(int slot);  // 5..11
bool IsSummonSlot(int slot);   // 12..13
// The party record of a member slot, nullptr for any other slot or an id outside the table.
PartyDef* MemberOf(int slot);
// The monster record of a slot, the empty record 0 for an id outside the table.
MonsterDef& MonsterOf(int slot);
// A boss casts from slot 5 in a boss fight: its spells are capped differently.
bool BossCaster(const Cast& c);

// The shared amount rules.
void AmountRoll(Cast& c, int32_t min, int32_t max);  // Result = roll in min..max + P1 + P2
void AmountRoll(Cast& c);  // the same with the spell's MinAmount and MaxAmount
void ResistanceStep(Cast& c, bool alwaysAtLeast1);
void Cap(Cast& c, int k);                        // Result at most k x the roll's max
void AbsorbPayment(Cast& c);                     // the caster's link takes its share
void ApplyProtection(Cast& c);                   // Result on the target's HP, by protection
void UndeadReversal(Cast& c);                    // a heal hurts an undead target
void StrikeMarks(Cast& c);                       // the target blinks at the turn's end
// HP below 1 marks the slot dead.
void MarkDeadBelow1(BattleLogicDef& b);

// Step 12 and step 13 of the cast: the effect part and the status fields.
void ApplyEffect(Cast& c);
void ApplyStatusFields(Cast& c);
// The effects that move the party or light the map.
void ApplyFieldEffect(Cast& c);

// Adds to a 32-bit field, saturating.
void Add32(int32_t& field, int64_t amount);

}  // namespace lnf::spell
