// Haste gauges and the turn hand-out, the statuses at a turn's start, the round end, the
// living ranges of both sides and the death checks that start the victory or the defeat.
#include "battle/TurnOrder.h"

#include <cstdio>

#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleEnd.h"
#include "battle/BattleSlots.h"
#include "battle/LineUp.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"
#include "engine/Painters.h"

namespace lnf {

namespace {

constexpr int kRoundLength = 4;  // a round ends when the counter passes this
constexpr int kKillCap = 1001;
constexpr int kSummonStunTurns = 4;

int roundCounter = 0;
// The victory runs on both death checks of the gauge pass that finds it (it pays its rewards
// once), and never again in that battle: a later pass, such as one a Confirm held over the
// result starts, counts no kill twice more.
constexpr int kVictoryRuns = 2;
int victoryRuns = 0;
bool defeatDeclared = false;

int Threshold(int s) { return kGaugeFull - BattleLogic[s].Haste; }

int HasteOf(int s) {
    const int h = IsMemberSlot(s) ? MemberOf(s).Haste : MonsterOf(s).Haste;
    return h < 1 ? 1 : h;  // a slot of no haste still gets its turns, however slowly
}

// One side's scan: gauges below the threshold grow; the first full living slot is ready and
// ends the scan. Members count the round on every full gauge.
void ScanSide(int first, int last, bool members) {
    for (int s = first; s <= last; ++s) {
        BattleLogicDef& b = BattleLogic[s];
        if (b.HasteGage < Threshold(s)) {
            b.HasteGage = ClampGauge(static_cast<long long>(b.HasteGage) + HasteOf(s));
            b.ReadTurn = 0;
            if (members) b.SelectedCommandID = 1;
            continue;
        }
        const bool ready = b.Dead == 0;
        if (ready) b.ReadTurn = 1;
        if (members && ++roundCounter > kRoundLength) {
            roundCounter = 0;
            BattleRoundEnd();
        }
        if (ready) return;
    }
}

void LoseTurn(int s) {
    BattleLogic[s].ReadTurn = 0;
    PauseSwitch = PauseSwitchArmed;
    BattleStage = BattleStagePause;
}

void Line(const char* format, int y, int colour, int s) {
    PaintStr(format, 145, y, colour, SlotName(s));
}

void ConfusedAttack(int s, int stage) {
    BattleLogic[s].ReadTurn = 0;
    int candidates[kLastSummonSlot];
    int n = 0;
    for (int t = 1; t <= kLastSummonSlot; ++t)
        if (AliveInBattle(t)) candidates[n++] = t;
    if (n == 0) return;
    BattleLogic[s].TargetID = static_cast<int16_t>(candidates[Rand() % n]);
    BattleLogic[s].AttackNumber = 0;
    AttackDamage();
    BattleStage = static_cast<int16_t>(stage);
}

// The statuses at the start of slot s's turn: only the first that applies acts.
void TurnStartStatuses(int s) {
    BattleLogicDef& b = BattleLogic[s];
    const bool member = IsMemberSlot(s), summon = IsSummonSlot(s);
    const char* the = member || summon ? "" : "The ";
    auto text = [&](const char* rest) {
        static char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%s%%s%s", the, rest);
        return buffer;
    };
    const int y = summon ? 355 : 335;
    if (b.Stoned == 1) {
        Line(text(" is a statue and can not move!"), y, battle::Red(), s);
        LoseTurn(s);
        return;
    }
    if (b.Stuned == 1) {
        if (summon) {
            ++b.StunedRound;
            if (b.StunedRound < kSummonStunTurns) {
                Line(text(" is stuned and can not move!"), y, battle::Red(), s);
            } else {
                Line(text(" is no longer stuned."), y, battle::Pink(), s);
                b.Stuned = 0;
            }
        } else {
            --b.StunedRound;
            if (b.StunedRound < 1) {
                Line(text(" is no longer stuned."), y, battle::Pink(), s);
                b.Stuned = 0;
            } else {
                Line(text(" is stuned and can not move!"), y, battle::Red(), s);
            }
        }
        LoseTurn(s);
        return;
    }
    if (b.Confused == 1) {
        const int stage = member ? BattleStageAttackResult
                                 : (summon ? BattleStageSummonAttackResult
                                           : BattleStageMonsterAttackResult);
        if (summon) {
            Line(text(" is Confused!"), 380, battle::Red(), s);
            ConfusedAttack(s, stage);
            return;
        }
        --b.ConfusedRound;
        if (b.ConfusedRound < 1) {
            Line(text(" is no longer confused!"), 380, battle::Red(), s);
            b.Confused = 0;
            return;
        }
        Line(text(" is Confused!"), 380, battle::Red(), s);
        ConfusedAttack(s, stage);
        return;
    }
    if (summon) return;
    if (b.DeathCounted == 1) {
        // The countdown lives in DeathCountedRound (the windows show it); the level stays.
        --b.DeathCountedRound;
        if (b.DeathCountedRound < 1) {
            Line(text(" colapsed dead!"), y, battle::Red(), s);
            b.DeathCounted = 0;
            SetSlotHP(s, 0);
            LoseTurn(s);
        }
        return;
    }
    if (b.Reflected == 1) {
        --b.RegenedRound;
        if (b.RegenedRound < 1) {
            b.Reflected = 0;
            Line(text(" is no longer reflecting spells!"), y, battle::Red(), s);
            LoseTurn(s);
        }
    }
}

}  // namespace

short ClampGauge(long long v) {
    if (v < 0) return 0;
    if (v > kGaugeCap) return kGaugeCap;
    return static_cast<short>(v);
}

void ResetTurnOrder() {
    victoryRuns = 0;
    defeatDeclared = false;
}

void ResetRoundCounter() { roundCounter = 0; }

bool BattleDecided() { return victoryRuns > 0 || defeatDeclared; }

void FindAlive() {
    CharC = 0;
    MonC = 0;
    for (int s = 1; s <= MemberSlots(); ++s)
        if (BattleLogic[s].Dead == 0) {
            if (CharC == 0) CharF = s;
            CharL = s;
            ++CharC;
        }
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + MonsterSlots(); ++s)
        if (BattleLogic[s].Dead == 0) {
            if (MonC == 0) MonF = s;
            MonL = s;
            ++MonC;
        }
}

void CheckforPartyDeads() {
    // A dead slot holds no HP, whatever set it (so the defeat below sees every fallen member).
    for (int s = 1; s <= kLastSummonSlot; ++s)
        if (BattleLogic[s].HP < 0 || BattleLogic[s].Dead == 1) BattleLogic[s].HP = 0;
    const int members = MemberSlots();
    if (members < 1) return;
    for (int s = 1; s <= members; ++s)
        if (BattleLogic[s].HP >= 1) return;
    if (BattleBool == 1) {
        if (defeatDeclared) return;
        defeatDeclared = true;
    }
    PartyDead();
}

void CheckforMonsterDeads() {
    for (int s = 1; s <= kFirstSummonSlot; ++s)
        if (BattleLogic[s].HP < 0) BattleLogic[s].HP = 0;
    if (BattleBool != 1 || defeatDeclared || victoryRuns >= kVictoryRuns) return;
    const int monsters = MonsterSlots();
    if (monsters < 1) return;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + monsters; ++s)
        if (BattleLogic[s].Dead == 0) return;
    ++victoryRuns;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + monsters; ++s) {
        const int id = BattleLogic[s].MonID;
        if (!ValidMonsterId(id)) continue;
        for (int k = 1; k <= MemberSlots(); ++k)
            if (PartyDef* m = MemberRecord(k))
                if (m->MonstersDeadCount[id] < kKillCap) ++m->MonstersDeadCount[id];
    }
    MonstersDead();
}

void CheckforDeads() {
    CheckforPartyDeads();
    CheckforMonsterDeads();
}

void BattleRoundEnd() {
    CheckTempStats();
    CheckNegTempStats();
    for (int s = 1; s <= kLastSummonSlot; ++s) {
        BattleLogicDef& b = BattleLogic[s];
        if (b.Dead != 0) continue;
        if (b.Poisoned == 1) SetSlotHP(s, static_cast<long long>(b.HP) - b.HPMax / 10);
        // A slot the poison has just felled stays at 0 HP: no regeneration raises the dead.
        if (b.Dead != 0) continue;
        if (b.Regened == 1 || b.Regened == 3) {
            long long hp = static_cast<long long>(b.HP) + b.HPMax / 10;
            if (hp > b.HPMax) hp = b.HPMax;
            b.HP = SaturateInt32(hp);
        }
        if (b.Regened == 2 || b.Regened == 3) {
            long long mp = static_cast<long long>(b.MP) + b.MPMax / 10;
            if (mp > b.MPMax) mp = b.MPMax;
            b.MP = SaturateInt32(mp);
        }
    }
    for (int s = kFirstSummonSlot; s <= kLastSummonSlot; ++s) {
        BattleLogicDef& b = BattleLogic[s];
        b.Stoned = b.Stuned = b.Poisoned = b.Blinded = b.Confused = b.Silenced = 0;
    }
    // A summon that falls to poison here is not lost: only a strike or a cast aimed at it
    // costs its caller.
}

void BattleHasteGage() {
    CheckforDeads();
    if (BattleDecided()) {
        // The gauges of a decided battle stay as they are; the pass that finds the victory
        // still ends on its second death check, which counts each kill again.
        if (victoryRuns > 0) CheckforDeads();
        return;
    }
    for (int s = 1; s <= kLastSummonSlot; ++s) BattleLogic[s].ReadTurn = 0;
    ScanSide(1, MemberSlots(), true);
    if (BattleDecided()) return;
    ScanSide(kFirstMonsterSlot, kFirstMonsterSlot - 1 + MonsterSlots(), false);
    if (SummonSlots() > 0)
        ScanSide(kFirstSummonSlot, kFirstSummonSlot - 1 + SummonSlots(), false);
    CheckforDeads();
}

void GaugeStage() {
    BattleHasteGage();
    if (BattleDecided()) return;
    // One slot gets the turn: a ready summon before a ready monster before a ready member.
    // The others keep their full gauges and are found ready again in the next pass; only the
    // slot that acts has its turn-start statuses applied.
    int turn = 0;
    for (int s = 1; s <= MemberSlots(); ++s)
        if (BattleLogic[s].ReadTurn == 1) turn = s;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + MonsterSlots(); ++s)
        if (BattleLogic[s].ReadTurn == 1) turn = s;
    for (int s = kFirstSummonSlot; s < kFirstSummonSlot + SummonSlots(); ++s)
        if (BattleLogic[s].ReadTurn == 1) turn = s;
    if (turn != 0) {
        CurrTurn = static_cast<int16_t>(turn);
        BattleStage = IsMemberSlot(turn)    ? BattleStageCommand
                      : IsMonsterSlot(turn) ? BattleStageMonsterTurn
                                            : BattleStageSummonTurn;
        TurnStartStatuses(turn);
        if (IsMonsterSlot(turn)) MonSelect();
    }
    CheckforPartyDeads();
}

}  // namespace lnf
