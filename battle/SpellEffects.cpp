// What each effect code and each status field of a spell does to its target, its caster and
// the world, once the cast has won its success roll.
#include "battle/SpellRules.h"
#include "battle/Spells.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "engine/Audio.h"

namespace lnf::spell {

namespace {

// Turns a won cast into changes on the battle slots. CastSpell calls ApplyEffect first, which
// picks one handler by effect code, and then ApplyStatusFields, so an ailment cleared by a revival
// can still be inflicted by the same spell. The handlers share one amount, reached through
// c.Amount(), which the roll, resistance, cap and protection steps rewrite in place, so their
// order decides the result. HP and MP may pass their maximum here, because the closing step of
// CastSpell trims them.
void Say(const char* text) { SetText(ResultL3, text); }

// The cap comes before protection, so a weak target can take more than three times the roll's
// maximum: with a maximum of 100, a capped 300 becomes 450.
void Damage(Cast& c) {
    BattleLogicDef& t = c.Target();
    // A super boss's spells from the front slots always deal the most there is.
    if (SuperBossFight == 1 && (c.caster == 5 || c.caster == 6)) {
        AmountRoll(c, 9999, 9999);
    } else {
        AmountRoll(c);
    }
    ResistanceStep(c, true);
    if (!BossCaster(c)) Cap(c, 3);
    StrikeMarks(c);
    PlaySound(SoundSpellDamage);
    ApplyProtection(c);
    // Paid from the amount after protection: 100 raised to 150 by a weakness returns 30 at 20
    // percent, and an immune target returns nothing.
    AbsorbPayment(c);
    MarkDeadBelow1(t);
}

void HealHP(Cast& c) {
    AmountRoll(c);
    Cap(c, BossCaster(c) ? 8 : 5);
    // Must precede UndeadReversal, which turns a heal of 200 into -50; paid afterwards, the
    // caster's share would be negative.
    AbsorbPayment(c);
    if (c.undead)
        UndeadReversal(c);
    else
        Add32(c.Target().HP, c.Amount());
}

void HealMP(Cast& c) {
    AmountRoll(c);
    if (!BossCaster(c)) Cap(c, 5);
    Add32(c.Target().MP, c.Amount());
    AbsorbPayment(c);
}

void HealBoth(Cast& c) {
    AmountRoll(c);
    Cap(c, 5);
    AbsorbPayment(c);
    // One roll serves both pools. MP is added before the reversal changes the amount, so an undead
    // target given 200 gains 200 MP and loses 50 HP.
    Add32(c.Target().MP, c.Amount());
    if (c.undead)
        UndeadReversal(c);
    else
        Add32(c.Target().HP, c.Amount());
}

// The first steps of every drain: roll, resistance, cap, marks.
void DrainAmount(Cast& c) {
    AmountRoll(c);
    ResistanceStep(c, false);
    if (!BossCaster(c)) Cap(c, 5);
    StrikeMarks(c);
}

void DrainHPPart(Cast& c) {
    BattleLogicDef& t = c.Target();
    if (c.undead) {
        Say("Undead's are Immune.");
        return;
    }
    Add32(t.HP, -int64_t{c.Amount()});
    MarkDeadBelow1(t);
    Add32(c.Caster().HP, c.Amount());
}

void DrainHP(Cast& c) {
    DrainAmount(c);
    // Limited before the absorb share and the transfer, so neither counts HP the target does not
    // have.
    if (c.Amount() > c.Target().HP) c.Amount() = c.Target().HP;
    AbsorbPayment(c);
    DrainHPPart(c);
}

void DrainMP(Cast& c) {
    DrainAmount(c);
    // The share comes from the amount before the MP limit: 80 against a target with 30 MP pays 40
    // at 50 percent, while 30 MP changes hands.
    AbsorbPayment(c);
    if (c.Amount() > c.Target().MP) c.Amount() = c.Target().MP;
    Add32(c.Target().MP, -int64_t{c.Amount()});
    Add32(c.Caster().MP, c.Amount());
}

void InstantDeath(Cast& c) {
    // Set before the checks, so even a refused attempt keeps CastSpell from writing its line about
    // a linked spell without effect.
    c.statusAttempted = true;
    BattleLogicDef& t = c.Target();
    if (BossFight == 1 || c.immune[ImmunityInstantDeath])
        Say("The Spell had no effect.");
    else if (c.undead)
        Say("Undead's are Immune.");
    else if (t.Dead == 1)
        Say("Failed, Already Dead.");
    else {
        t.HP = 0;
        t.Dead = 1;
    }
}

void Doom(Cast& c) {
    BattleLogicDef& t = c.Target();
    if (BossFight == 1)
        Say("The Spell had no effect.");
    else if (c.undead)
        Say("Undead's are Immune.");
    else if (t.Dead == 1)
        Say("Failed, Already Dead.");
    else {
        t.DeathCounted = 1;
        // A countdown already running is kept: with 2 rounds left, a new cast lasting 5 leaves it
        // at 2.
        if (t.DeathCountedRound < 1) t.DeathCountedRound = c.spell->RoundDuration;
    }
}

// The amount is the target's stored Result, not a roll, so there is no roll maximum to cap
// against. Resistance still lowers it, but elemental protection is not consulted.
void Payback(Cast& c) {
    BattleLogicDef& t = c.Target();
    c.Amount() = t.Result;
    ResistanceStep(c, false);
    StrikeMarks(c);
    PlaySound(SoundSpellDamage);
    Add32(t.HP, -int64_t{c.Amount()});
    MarkDeadBelow1(t);
}

void Revive(Cast& c, bool full) {
    BattleLogicDef& t = c.Target();
    if (c.undead) {
        Say("Undead's can not be revived.");
        return;
    }
    if (t.Dead != 1) {
        Say("%s is already alive.");
        return;
    }
    t.HP = full ? t.HPMax : 1;
    if (t.HP < 1) t.HP = 1;
    // Dead must be cleared here, since the closing step of CastSpell sets the HP of a dead target
    // back to 0.
    t.Dead = 0;
    t.Blinded = t.Confused = t.ConfusedRound = t.Silenced = 0;
    t.Stuned = t.StunedRound = t.Poisoned = t.Stoned = 0;
}

void Summon(Cast& c) {
    if (SummonBattleCount < 1)
        LoadSummonStats(c.spell->SummonID + 1);
    else
        Say("There is no room for the Summoned Beast.");
}

// The product is formed in 64 bits: 30000000 at 90 percent would overflow 32 bits before the
// division. Fractions are dropped, so 7 at 50 percent gives 3.
int32_t PercentOf(int32_t value, int percent) {
    const int64_t v = int64_t{value} * percent / 100;
    return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
}

void PercentDamage(Cast& c) {
    BattleLogicDef& t = c.Target();
    // In a boss fight only the boss in slot 5 can use this effect; other casters get the refusal
    // line.
    if (BossFight != 1 || BossCaster(c)) {
        // Taken from current HP, so repeated casts weaken: at 25 percent, 200 HP loses 50, then
        // 150 loses 37.
        c.Amount() = PercentOf(t.HP, c.spell->PercentDamageHeal);
        StrikeMarks(c);
        Add32(t.HP, c.undead ? int64_t{c.Amount()} : -int64_t{c.Amount()});
    } else {
        Say("The Spell had no effect.");
    }
    MarkDeadBelow1(t);
    PlaySound(SoundSpellDamage);
}

}  // namespace

void ApplyEffect(Cast& c) {
    const int effect = c.spell->Effect;
    if (c.effectOnly == 1) {
        // A weapon's status link: only instant death and the status fields act.
        if (effect == EffectInstantDeath) InstantDeath(c);
        return;
    }
    BattleLogicDef& t = c.Target();
    switch (effect) {
        case EffectDamage: Damage(c); break;
        case EffectHealHP: HealHP(c); break;
        case EffectHealMP: HealMP(c); break;
        case EffectHealBoth: HealBoth(c); break;
        case EffectDrainHP: DrainHP(c); break;
        case EffectDrainMP: DrainMP(c); break;
        case EffectDrainBoth:
            // DrainMP leaves the amount limited to the target's MP, and DrainHPPart reuses it: a
            // drain of 80 against 30 MP moves 30 of each.
            DrainMP(c);
            DrainHPPart(c);
            break;
        case EffectReflect:
            t.Reflected = 1;
            // This counter holds how many spells are turned back: CastSpell takes one off per
            // reflection and ends the state below 1, so 3 covers three casts.
            t.RegenedRound = c.spell->RoundDuration;
            break;
        case EffectRegenHP:
            if (c.undead)
                Say("Undead's are Immune.");
            else
                t.Regened = RegenedHP;
            break;
        // Regened holds a single kind, so a later regeneration spell replaces the earlier one
        // rather than adding to it.
        case EffectRegenMP: t.Regened = RegenedMP; break;
        case EffectRegenBoth:
            if (c.undead)
                Say("Undead's are Immune.");
            else
                t.Regened = RegenedBoth;
            break;
        case EffectReturn:
        case EffectOutside:
        case EffectRepel:
        case EffectLastSquare:
        case EffectLight: ApplyFieldEffect(c); break;
        case EffectInstantDeath: InstantDeath(c); break;
        case EffectDoom: Doom(c); break;
        case EffectPayback: Payback(c); break;
        case EffectRevive: Revive(c, false); break;
        case EffectFullRevive: Revive(c, true); break;
        case EffectSummon: Summon(c); break;
        case EffectPercentDamage: PercentDamage(c); break;
        case EffectHealPercentHP:
            // Based on maximum HP, with no cap or absorb share. At 50 percent of 200 the heal is
            // 100, or a loss of 25 for an undead target.
            c.Amount() = PercentOf(t.HPMax, c.spell->PercentDamageHeal);
            if (c.undead)
                UndeadReversal(c);
            else
                Add32(t.HP, c.Amount());
            break;
        case EffectHealPercentMP:
            c.Amount() = PercentOf(t.MPMax, c.spell->PercentDamageHeal);
            Add32(t.MP, c.Amount());
            break;
        case EffectBuff: SetupTempStats(c.id); break;
        case EffectDebuff: SetupNegTempStats(c.id); break;
        default: break;  // 0, 18 and codes no spell has: no effect part
    }
}

// Each row ties a spell field to its immunity, flag and optional round counter. Immunity blocks
// only infliction, never a cure, and values that are neither leave the flag alone.
void ApplyStatusFields(Cast& c) {
    BattleLogicDef& t = c.Target();
    const SpellDef& s = *c.spell;
    struct Field {
        int16_t value;
        int index;
        int16_t* flag;
        int16_t* rounds;
        const char* immuneText;
    };
    const Field fields[] = {
        {s.Poisons, ImmunityPoison, &t.Poisoned, nullptr, "Poison has no effect."},
        {s.Stuns, ImmunityStun, &t.Stuned, &t.StunedRound, "Stun has no effect."},
        {s.Stones, ImmunityStone, &t.Stoned, nullptr, "Stone has no effect."},
        {s.Silences, ImmunitySilence, &t.Silenced, nullptr, "Silence has no effect."},
        {s.Blinds, ImmunityBlind, &t.Blinded, nullptr, "Blind has no effect."},
        {s.Confuses, ImmunityConfuse, &t.Confused, &t.ConfusedRound, "Confusion has no effect."},
    };
    for (const Field& f : fields) {
        if (f.value == StatusInflict) {
            c.statusAttempted = true;
            if (c.immune[f.index]) {
                // Later rows overwrite this line, so with several immunities only the last one is
                // reported.
                SetText(ResultL4, f.immuneText);
                continue;
            }
            *f.flag = 1;
            // Unlike the doom countdown, a repeated stun or confusion restarts its rounds at the
            // full duration.
            if (f.rounds) *f.rounds = s.RoundDuration;
        } else if (f.value == StatusCure) {
            *f.flag = 0;
        }
    }
}

}  // namespace lnf::spell
