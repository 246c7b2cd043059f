// Physical strikes: hit, critical, damage range, element protection and the attacker's item
// links, worked out from the slots and the rolls, then applied.
#pragma once

namespace lnf {

// The damage range of a strike.
struct StrikeRange {
    int min = 0, max = 0;
};

// Whether a strike of slot `actor` on slot `target` lands with hit die h (1..100).
bool StrikeLands(int actor, int target, int h);
// Whether critical die c (1..30) makes the actor's landed strike critical.
bool StrikeCritical(int actor, int c);
// The range before the widening to [1, 2].
StrikeRange StrikeDamageRange(int actor, int target, bool critical);
// The protection entry the target holds against the actor's strike.
int StrikeProtection(int actor, int target);
// The damage amount after protection (absorb keeps the amount: it heals).
int ProtectedAmount(int amount, int protection);

// The item-link line of the acting member after its strike.
void AttackResultMisc();

}  // namespace lnf
