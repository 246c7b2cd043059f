// Battle set-up: clears every slot's battle state, rolls the steal state of each slot, totals
// the experience and gold on offer, gives the monsters their HP and MP and the members their
// current values, and gives the party its head start on the haste gauges.
#include "battle/BattleSetup.h"

#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleSlots.h"
#include "battle/TurnOrder.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/Host.h"
#include "engine/KeyBuffer.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"

namespace lnf {

namespace {

constexpr int kDeveloperRewardFactor = 100;
constexpr int kNormalFactor = 5, kEasyFactor = 6;
constexpr int kBossHP = 5, kBossMP = 4, kSuperBoss = 20;
constexpr int kStealOpenFrom = 40;

void ClearSlot(int s) {
    BattleLogicDef& b = BattleLogic[s];
    ClearBattleStatuses(b);
    b.Dead = 1;
    b.AttackNumber = b.SpellNumber = b.Mug = 0;
    b.TurnReset = b.SpellFailed = 0;
    b.ReadTurn = 0;
    b.Blink = 0;
    if (s >= kFirstMonsterSlot) b.Poisoned = b.Stoned = 0;
    b.Stolen = (Rand() % 100 + 1) >= kStealOpenFrom ? StolenOpen : StolenGuarded;
}

long long Scaled(long long v) {
    if (ZQEdit == 1 && ZQMode == ZQModeEncounters) v *= kDeveloperRewardFactor;
    if (EasyMode == 1) v *= kNormalFactor;
    if (EasyMode == 2) v *= kEasyFactor;
    return v;
}

}  // namespace

void CheckBlinkTime() {
    for (int s = kFirstMonsterSlot; s <= kLastMonsterSlot; ++s) BattleLogic[s].Blink = 0;
}

void RestoreMonsters() { LoadMonsters(); }

void BattleBegin() {
    CheckBlinkTime();
    BattleOver = 0;
    TotalXP = 0;
    TotalGold = 0;
    BattleStart = 0;
    // Keys typed in the field (an Esc answered No, say) are no business of the battle, whose
    // key read would take an Esc for the developer's way out.
    KeyBuffer.Clear();
    ResetTurnOrder();
    if (MonsterBattleCount > kMaxMonsters) MonsterBattleCount = kMaxMonsters;
    if (MonsterBattleCount < 0) MonsterBattleCount = 0;

    for (int s = 1; s <= kLastSummonSlot; ++s) ClearSlot(s);

    const int monsters = MonsterSlots();
    long long xp = 0, gold = 0;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + monsters; ++s) {
        xp += MonsterOf(s).XP;
        gold += MonsterOf(s).Gold;
    }
    if (xp < monsters) xp = monsters;
    if (gold < monsters) gold = monsters;
    if (ZQEdit == 1 && ZQMode == ZQModeNoGain) {
        xp = gold = 0;
        for (int s = 1; s <= MemberSlots(); ++s)
            if (PartyDef* m = MemberRecord(s))
                if (m->Level >= 0 && m->Level < kBase) m->XP = Base[m->Level].XP;
    }
    TotalXP = SaturateInt32(Scaled(xp));
    TotalGold = SaturateInt32(Scaled(gold));

    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + monsters; ++s) {
        const MonsterDef& m = MonsterOf(s);
        long long hp = m.HPMax + 4LL * m.Level, mp = m.MPMax + 4LL * m.Level;
        if (BossFight == 1) {
            hp *= kBossHP;
            mp *= kBossMP;
            if (SuperBossFight == 1) {
                hp *= kSuperBoss;
                mp *= kSuperBoss;
            }
        }
        BattleLogicDef& b = BattleLogic[s];
        b.HPMax = b.HP = SaturateInt32(hp);
        b.MPMax = b.MP = SaturateInt32(mp);
    }

    for (int s = 1; s <= MemberSlots(); ++s) {
        BattleLogicDef& b = BattleLogic[s];
        b.SelectedCommandID = 1;
        b.SelectedSpellID = 1;
        LvlUp[s][10] = 0;
        const PartyDef& m = MemberOf(s);
        b.HP = m.HP;
        b.MP = m.MP;
        b.Poisoned = m.Poisoned;
        b.Stoned = m.Stoned;
        b.HPMax = m.HPMax2;
        b.MPMax = m.MPMax2;
        b.Level = m.Level;
        if (b.HP > 0) b.Dead = 0;
    }

    EraseTempStats();
    RestoreMonsters();

    BattleLogic[12].Dead = 1;
    BattleLogic[13].Dead = 1;
    SummonActivated = 0;
    SummonBattleCount = 0;

    // Only the slots of this battle take part: every other slot is empty and dead, so that no
    // draw or target rule can pick it.
    for (int s = 1; s <= kLastMonsterSlot; ++s) {
        BattleLogicDef& b = BattleLogic[s];
        if (!InBattle(s)) b.HP = 0;
        const bool gone = b.HP < 1;
        b.Dead = gone ? 1 : 0;
        b.NoOneHere = gone ? 1 : 0;
        if (gone) b.HP = 0;
    }
    for (int s = kFirstSummonSlot; s <= kLastSummonSlot; ++s) BattleLogic[s].HP = 0;

    for (int s = 1; s <= kLastMemberSlot; ++s)
        BattleLogic[s].HasteGage = ClampGauge(BattleLogic[s].HasteGage + 5LL * MemberOf(s).Haste);
}

void BattleWho() {
    for (int i = 1; i <= MonsterSlots(); ++i)
        PaintStr(EncounterLine, MessageTextBox.x, 335 + 10 * (i - 1), battle::White(),
                 SlotName(kFirstMonsterSlot - 1 + i));
    for (int s = 1; s <= kLastMonsterSlot; ++s) BattleLogic[s].SelectedCommandID = 0;
}

}  // namespace lnf
