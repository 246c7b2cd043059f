// The spell side of the battle: what a cast costs and does, the power a caster brings, buffs
// and debuffs with their rounds, summons. CastSpell (battle/Battle.h) is the one way in for the
// rest of the game; the operations below are its parts, open to the tests.
#pragma once

#include <cstdint>
#include <string>

namespace lnf {

// Power inputs of the cast under way: the caster's two bonuses and the target's resistance.
extern int32_t P1, P2, Vs;
// The HP or MP threshold of the last HP or MP counter test.
extern int32_t DamPer;

// How the last CastSpell went, for the callers and the tests.
enum class CastOutcome {
    None,        // nothing was cast (no such spell, caster or target)
    Silenced,    // "The spell can not be spoken."
    NoMP,        // "There is not enought MP for this action."
    Failed,      // the success roll was lost: "It Failed."
    Cast,        // the spell took effect (YHit 1)
};
struct SpellCastRecord {
    CastOutcome outcome = CastOutcome::None;
    int spell = 0;
    int caster = 0;
    int target = 0;       // the slot the spell acted on (the caster after a reflection)
    int reflectedBy = 0;  // the slot that reflected it, 0 if none
    int cost = 0;         // MP the caster paid
};
extern SpellCastRecord LastSpellCast;

// The MP a cast of spell `SpellID` by battle slot `casterSlot` costs, never below 0: members
// get their cost-lowering links, monsters and summons pay the spell's cost.
int SpellMPCost(int SpellID, int casterSlot);

// Power inputs by the caster's kind: member, monster, summon. Caster CurrTurn, target its
// TargetID; P1 and P2 were set to 0 by the caller.
void SpellCharCalculations(int SpellID);
void SpellMonCalculations(int SpellID);
void SpellSummonCalculations(int SpellID);

// Buffs and debuffs of the spell's kind on the target slot of CurrTurn.
void SetupTempStats(int SpellID);
void SetupNegTempStats(int SpellID);

// Monster MonID comes out to fight for the party in the next free summon slot.
void LoadSummonStats(int MonID);

// The texts SpellResultsText and SpellResultMisc draw: the status line with the target's
// name, and the absorb line with the caster's name and TResult (empty when there is none).
std::string SpellResultsLine();
std::string SpellResultMiscLine();

}  // namespace lnf
