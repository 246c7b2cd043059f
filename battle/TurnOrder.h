// Turn order: the haste gauges, the turn hand-out with the statuses that act at a turn's
// start, the round end, the living ranges and the death checks.
#pragma once

namespace lnf {

constexpr int kGaugeFull = 1000;
constexpr int kGaugeCap = 2000;  // a gauge never grows past this (no 16-bit wrap)

// A gauge value held to 0..kGaugeCap.
short ClampGauge(long long v);

// One gauge pass; the hand-out of the turn to the slot it made ready (stage 777).
void BattleHasteGage();
void GaugeStage();
void BattleRoundEnd();
void CheckforMonsterDeads();

// Per battle: the victory is declared once. Called by the set-up.
void ResetTurnOrder();
// The round counter (full member gauges since the last round end) back to 0; it otherwise
// runs on from battle to battle.
void ResetRoundCounter();

// Whether this battle has ended in victory or defeat.
bool BattleDecided();

}  // namespace lnf
