// One physical strike of the acting slot on its target.
#include "battle/Attacks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleSlots.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/Painters.h"

namespace lnf {

namespace {

constexpr int kSwingWait = 120;
constexpr int kSuperBossBlow = 9999;
constexpr int kStrongBlow = 9999;

// Truncates toward zero and pins values that don't fit an int, since casting such a double is
// undefined. The negated tests also catch NaN, which gives INT32_MIN.
int Trunc(double v) {
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return static_cast<int>(std::trunc(v));
}

// The text goes through "%s" so that its own %s and %i stay in ResultL3 as placeholders. Text
// longer than the buffer is cut.
void CopyFormat(const char* text) { std::snprintf(ResultL3, sizeof ResultL3, "%s", text); }

}  // namespace

// Blindness is tested first and overrides level and agility, leaving 20 hits in 100.
bool StrikeLands(int actor, int target, int h) {
    const BattleLogicDef& a = BattleLogic[actor];
    if (a.Blinded == 1) return h > 80;
    if (IsMemberSlot(actor)) {
        const PartyDef& m = MemberOf(actor);
        // Equal agility counts against the member here, while the monster branch below counts it
        // in the member's favour. An easy target is hit on 8..100 (93 in 100), a hard one on
        // 21..100 (80 in 100).
        const bool easy = m.Level <= 10 || m.Agility2 > MonsterOf(target).Agility;
        return easy ? h > 7 : h > 20;
    }
    if (IsMonsterSlot(actor)) {
        const PartyDef& m = MemberOf(target);
        const bool easy = m.Level <= 10 || m.Agility2 >= MonsterOf(actor).Agility;
        // An easy opponent for the member makes the monster hit on 21..100, 80 in 100. Otherwise
        // it hits on 1..94, so a low die is good here.
        return easy ? h > 20 : h <= 94;
    }
    return h > 20;
}

// Members have 2 chances in 30, monsters and summons 1 in 30. AttackDamage asks only after the
// strike has landed.
bool StrikeCritical(int actor, int c) {
    if (IsMemberSlot(actor)) return c == 6 || c == 12;
    return c == 6;
}

// The bounds may come out negative or zero when defence outweighs strength. AttackDamage widens
// them before rolling, so another caller must do the same.
StrikeRange StrikeDamageRange(int actor, int target, bool critical) {
    StrikeRange r;
    if (IsMemberSlot(actor)) {
        const PartyDef& m = MemberOf(actor);
        const long long hp = m.HP, mp = m.MP, lostHP = static_cast<long long>(m.HPMax) - m.HP,
                        lostMP = static_cast<long long>(m.MPMax) - m.MP;
        // For a weapon tied to a stat, the wielder's own record sets the damage and the target's
        // defence plays no part.
        switch (m.WeaponStrbyStats) {
            case StrbyStatsHP:
                // The division comes first and drops the remainder: 100 HP gives 11 * 5 = 55 to 11
                // * 6 = 66 on a critical, and 50 to 60 otherwise.
                r = critical ? StrikeRange{SaturateInt32(hp / 9 * 5), SaturateInt32(hp / 9 * 6)}
                             : StrikeRange{SaturateInt32(hp / 10 * 5), SaturateInt32(hp / 10 * 6)};
                break;
            case StrbyStatsMP:
                r = critical ? StrikeRange{SaturateInt32(mp / 9 * 5), SaturateInt32(mp / 9 * 6)}
                             : StrikeRange{SaturateInt32(mp / 10 * 5), SaturateInt32(mp / 10 * 6)};
                break;
            case StrbyStatsLevel:
                // At level 20 a critical gives 196 to 200, an ordinary strike 100 to 120.
                r = critical ? StrikeRange{Trunc(m.Level * 9.8), m.Level * 10}
                             : StrikeRange{m.Level * 5, m.Level * 6};
                break;
            case StrbyStatsLostHP:
                r = critical ? StrikeRange{Trunc(lostHP * 2.2), Trunc(lostHP * 2.5)}
                             : StrikeRange{SaturateInt32(lostHP * 2), Trunc(lostHP * 2.5)};
                break;
            case StrbyStatsLostMP:
                r = critical ? StrikeRange{Trunc(lostMP * 2.2), Trunc(lostMP * 2.5)}
                             : StrikeRange{SaturateInt32(lostMP * 2), Trunc(lostMP * 2.5)};
                break;
            default: {
                const int ap = m.AttackPower, d = MonsterOf(target).Defence;
                // A critical ignores defence. With attack power 100 and defence 40 it gives 90 to
                // 100, while an ordinary strike gives (100 - 20) / 2 = 40 up to 80.
                r = critical ? StrikeRange{ap - 10, ap} : StrikeRange{(ap - d / 2) / 2, ap - d / 2};
                break;
            }
        }
        return r;
    }
    // Monsters and summons both reach this point, as MonsterOf accepts either kind of slot. With
    // strength 60 against defence 40, an ordinary strike gives 20 to 40 and a critical 50 to 60.
    const int strength = MonsterOf(actor).Strength;
    if (critical) return StrikeRange{strength - 10, strength};
    // A monster's target is read as a member and a summon's as a monster, so the defence comes
    // from different tables.
    const int defence = IsMonsterSlot(actor) ? MemberOf(target).DefencePower / 2
                                             : MonsterOf(target).Defence / 2;
    r.max = strength - defence;
    r.min = r.max / 2;
    return r;
}

int StrikeProtection(int actor, int target) {
    if (!IsMemberSlot(actor)) return ProtectionNormal;
    const int e = MemberOf(actor).WeaponElement;
    // This range test also keeps e a valid index into Elements. A weapon without one of these
    // elements strikes normally.
    if (e < ElementFire || e > ElementLight) return ProtectionNormal;
    return MonsterOf(target).Elements[e];
}

// Halves round down: 101 becomes 151 against a weakness and 50 against half protection, and 1
// halves to 0.
int ProtectedAmount(int amount, int protection) {
    switch (protection) {
        case ProtectionWeak: return SaturateInt32(static_cast<long long>(amount) + amount / 2);
        case ProtectionHalf: return amount / 2;
        case ProtectionImmune: return 0;
        default: return amount;
    }
}

// Works on the globals: CurrTurn picks the attacker, and the outcome is left in YHit, TResult,
// CritcalHit, Result and ResultL3. Damage is rolled, then changed by mode and protection, and only
// then feeds the attacker's item links, so the links follow the final amount.
void AttackDamage() {
    const int actor = CurrTurn;
    if (!IsBattleSlot(actor)) return;
    BattleLogicDef& a = BattleLogic[actor];
    const int target = a.TargetID;
    // Cleared before the target is checked, so a strike without a valid target does not show the
    // previous strike's outcome.
    TResult = 0;
    a.CritcalHit = 0;
    YHit = 0;
    if (!IsBattleSlot(target)) return;
    BattleLogicDef& t = BattleLogic[target];

    const int c = Rand() % 30 + 1;
    const int h = Rand() % 100 + 1;
    const int protection = StrikeProtection(actor, target);

    PlaySound(IsMonsterSlot(actor) ? SoundMonsterSwing : SoundSwing);
    Rest(kSwingWait);
    bool lands = StrikeLands(actor, target, h);
    // The critical is settled from the die's own hit, before a super boss turns a miss into a hit.
    bool critical = lands && StrikeCritical(actor, c);
    StrikeRange range = StrikeDamageRange(actor, target, critical);
    // A super boss cannot miss, and both ends of its range are the same, so the roll has no
    // spread.
    if (IsMonsterSlot(actor) && SuperBossFight == 1) {
        lands = true;
        range = StrikeRange{kSuperBossBlow, kSuperBossBlow};
    }
    if (lands) {
        YHit = 1;
        if (critical) {
            a.CritcalHit = 1;
            if (IsMemberSlot(actor)) PlaySound(SoundCritical);
        }
        // BattleShowTurnEnd clears TurnEnd and the monsters' blink marks when its frames have run
        // out.
        if (IsMemberSlot(actor)) {
            t.Blink = 1;
            TurnEnd = 1;
        }
    }
    // A miss leaves HP, Result and ResultL3 as they were, so YHit at 0 is what marks it.
    if (!lands) {
        PlaySound(SoundMiss);
        CheckSummonLoss();
        return;
    }

    // Strength 10 against a halved defence of 40 gives -15 to -30, which becomes 1 to 2 here. The
    // last test keeps the bounds in order for the roll.
    if (range.min < 1) range.min = 1;
    if (range.max < 2) range.max = 2;
    if (range.min > range.max) range.min = range.max;
    a.Result = RandRange(range.min, range.max);
    // These modes replace the roll but come before protection, so 9999 against half protection
    // still ends as 4999.
    if (IsMemberSlot(actor)) {
        if (ZQMode == ZQModeStrong) a.Result = kStrongBlow;
        if (ZQMode == ZQModeNoGain) a.Result = 0;
    }
    CopyFormat(IsMemberSlot(target) ? "%s gets hit for %i damage." : "The %s gets hit for %i damage.");

    const long long amount = ProtectedAmount(a.Result, protection);
    // Absorbing heals the target up to HPMax and leaves Result positive, so the attacker's links
    // below still pay out on it.
    if (protection == ProtectionAbsorb) {
        long long hp = static_cast<long long>(t.HP) + a.Result;
        if (hp > t.HPMax) hp = t.HPMax;
        t.HP = SaturateInt32(hp);
        CopyFormat("The %s absorbs the %i damage into HP.");
    } else {
        // Result takes the protected amount because the links are worked out from it. HP may fall
        // below zero until SyncDeath sets it to 0.
        a.Result = SaturateInt32(amount);
        t.HP = SaturateInt32(static_cast<long long>(t.HP) - amount);
    }

    // Only one link applies, in this order of priority: self damage shuts out both absorbs. A
    // DamageSelf of 10 on a result of 250 costs the attacker 25 HP.
    if (IsMemberSlot(actor) && a.CharorMon == CharorMonParty) {
        const PartyDef& m = MemberOf(actor);
        const long long r = a.Result;
        if (m.DamageSelf > 0) {
            TResult = SaturateInt32(m.DamageSelf * r / 100);
            a.HP = SaturateInt32(static_cast<long long>(a.HP) - TResult);
        } else if (m.DamageHPAbsorb > 0 && m.DamageMPAbsorb > 0) {
            TResult = SaturateInt32(m.DamageMPAbsorb * r / 100);
            a.HP = SaturateInt32(static_cast<long long>(a.HP) + TResult);
            a.MP = SaturateInt32(static_cast<long long>(a.MP) + TResult);
        } else if (m.DamageHPAbsorb > 0) {
            TResult = SaturateInt32(m.DamageHPAbsorb * r / 100);
            a.HP = SaturateInt32(static_cast<long long>(a.HP) + TResult);
        } else if (m.DamageMPAbsorb > 0) {
            TResult = SaturateInt32(m.DamageMPAbsorb * r / 100);
            a.MP = SaturateInt32(static_cast<long long>(a.MP) + TResult);
        }
    }

    // The links add without looking at the maximum, so the caps must follow them.
    if (t.HP > t.HPMax) t.HP = t.HPMax;
    if (t.MP > t.MPMax) t.MP = t.MPMax;
    if (a.HP > a.HPMax) a.HP = a.HPMax;
    if (a.MP > a.MPMax) a.MP = a.MPMax;
    // Dead exactly when HP is below 1, for the target and for an attacker its own link hurt.
    SyncDeath(target);
    SyncDeath(actor);
    if (IsMemberSlot(actor)) PlaySound(SoundHit);
    CheckSummonLoss();
}

void AttackResultMisc() {
    // TResult comes from the AttackDamage call just before. A link that rounds down to 0, such as
    // 5 percent of 10, prints nothing.
    if (TResult <= 0 || !IsMemberSlot(CurrTurn)) return;
    const PartyDef& m = MemberOf(CurrTurn);
    const char* line = nullptr;
    // The tests must keep the same order as in AttackDamage, or the line would name a different
    // link from the one applied.
    if (m.DamageSelf > 0)
        line = "%s feels cursed and gets hit for %i damage.";
    else if (m.DamageHPAbsorb > 0 && m.DamageMPAbsorb > 0)
        line = "%s receives %i Hitpoints & Magicpoints.";
    else if (m.DamageHPAbsorb > 0)
        line = "%s receives %i Hitpoints.";
    else if (m.DamageMPAbsorb > 0)
        line = "%s receives %i Magicpoints.";
    if (line) PaintStrInt(line, 145, 365, battle::White(), SlotName(CurrTurn), TResult);
}

}  // namespace lnf
