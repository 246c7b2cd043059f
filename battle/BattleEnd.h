// The end of a battle: the victory with its rewards and level-ups, and the defeat.
#pragma once

namespace lnf {

void MonstersDead();  // victory: statuses cleared, rewards paid once, result texts, pause armed
void PartyDead();     // defeat: the death screen

// The share of TotalXP a member of level L gets in a party of average level A.
long long ExperienceShare(long long total, int L, int A);

// The highest level a member can reach (the base table must hold the level after it).
int LastLevel();

}  // namespace lnf
