// One cast of a spell on one target: the cost, silence, reflection, the success roll, then the
// effect and the status fields, and the same closing steps on every path. Battle and field
// casts alike: in the field the member stands in its battle slot as CurrTurn.
#include <cstdint>

#include "battle/Battle.h"
#include "battle/SpellRules.h"
#include "battle/Spells.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "party/Party.h"

namespace lnf {

SpellCastRecord LastSpellCast;

namespace spell {

bool IsMemberSlot(int slot) { return slot >= 1 && slot <= 4; }
bool IsMonsterSlot(int slot) { return slot >= 5 && slot <= 11; }
bool IsSummonSlot(int slot) { return slot == 12 || slot == 13; }

PartyDef* MemberOf(int slot) {
    if (!IsMemberSlot(slot)) return nullptr;
    const int id = BattleLogic[slot].PartyMemberID;
    return id >= 1 && id < kParty ? &Party[id] : nullptr;
}

MonsterDef& MonsterOf(int slot) {
    const int id = slot >= 1 && slot < kBattleLogic ? BattleLogic[slot].MonID : 0;
    return Monsters[id >= 0 && id < kMonsters ? id : 0];
}

bool BossCaster(const Cast& c) { return BossFight == 1 && c.caster == 5; }

void Add32(int32_t& field, int64_t amount) {
    int64_t v = int64_t{field} + amount;
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    field = static_cast<int32_t>(v);
}

namespace {

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
}

const ClassDef& ClassOfMember(const PartyDef& m) {
    static const ClassDef kNone{};
    return m.ClassID >= 0 && m.ClassID < kClass ? Class[m.ClassID] : kNone;
}

// The protection entry for a spell element: only the seven elements have one.
int ProtectionFor(const int16_t* entries, int element) {
    return element >= 1 && element <= 7 ? entries[element] : 0;
}

// Step 5: undead and immune.
void TargetProperties(Cast& c) {
    if (PartyDef* m = MemberOf(c.target)) {
        c.undead = ClassOfMember(*m).Undead == 1 && c.spell->AffectsUndead == 0;
        c.immune[ImmunityPoison] = m->ImmunePoison == 1;
        c.immune[ImmunityStun] = m->ImmuneStun == 1;
        c.immune[ImmunityStone] = m->ImmuneStone == 1;
        c.immune[ImmunitySilence] = m->ImmuneSilence == 1;
        c.immune[ImmunityBlind] = m->ImmuneBlind == 1;
        c.immune[ImmunityConfuse] = m->ImmuneConfuse == 1;
        c.immune[ImmunityInstantDeath] = m->ImmuneInstantDeath == 1;
    } else if (!IsMemberSlot(c.target)) {
        const MonsterDef& e = MonsterOf(c.target);
        c.undead = e.Undead == 1;
        for (int k = 1; k <= 7; ++k) c.immune[k] = e.Immunity[k] == 1;
    }
}

// Step 9: resistance factor and protection.
void ResistanceAndProtection(Cast& c) {
    const int element = c.spell->Element;
    if (IsMemberSlot(c.target)) {
        if (PartyDef* m = MemberOf(c.target)) {
            c.f = 100 - ClassOfMember(*m).MagDefPercent;
            c.protection = ProtectionFor(m->ArmorElements, element);
        }
        return;
    }
    const MonsterDef& e = MonsterOf(c.target);
    c.f = IsSummonSlot(c.target) ? 100 - 2 * e.MagDef : 100 - e.MagDef;
    c.protection = ProtectionFor(e.Elements, element);
}

// Step 11: the caster's absorb link for this spell.
void AbsorbLink(Cast& c) {
    const PartyDef* m = MemberOf(c.caster);
    if (!m || c.Target().Reflected != 0) return;
    const int16_t* links = m->SkillsLinkedtoSpellID;
    const int hp = m->HPAbsorbSpellLink, mp = m->MPAbsorbSpellLink;
    if (links[LinkedMPAbsorb] == c.id && hp > 0 && mp > 0) {
        c.absorb = AbsorbKind::Both;
        c.absorbPercent = mp;
    } else if (links[LinkedHPAbsorb] == c.id && hp > 0) {
        c.absorb = AbsorbKind::HP;
        c.absorbPercent = hp;
    } else if (links[LinkedMPAbsorb] == c.id && mp > 0) {
        c.absorb = AbsorbKind::MP;
        c.absorbPercent = mp;
    }
}

void ClampToMax(BattleLogicDef& b) {
    if (b.HP > b.HPMax) b.HP = b.HPMax;
    if (b.MP > b.MPMax) b.MP = b.MPMax;
}

// Step 14, on every path.
void Close(int target, int caster) {
    if (target >= 1 && target < kBattleLogic) ClampToMax(BattleLogic[target]);
    ClampToMax(BattleLogic[caster]);
    if (target >= 1 && target < kBattleLogic && BattleLogic[target].Dead == 1)
        BattleLogic[target].HP = 0;
    CheckSummonLoss();
    BattleToPartyStats();
}

}  // namespace

// --- The shared amount rules ----------------------------------------------------------------

void AmountRoll(Cast& c) { AmountRoll(c, c.spell->MinAmount, c.spell->MaxAmount); }

void AmountRoll(Cast& c, int32_t min, int32_t max) {
    if (min < 1) min = 1;
    if (max < 2) max = 2;
    if (min > max) max = min;  // a range given upside down rolls its lower end
    c.rollMax = max;
    c.Amount() = Clamp32(int64_t{RandRange(min, max)} + P1 + P2);
}

void ResistanceStep(Cast& c, bool alwaysAtLeast1) {
    int32_t& r = c.Amount();
    if (c.spell->IgnoreMagDef == 0) {
        int64_t v = int64_t{r} - Vs;
        if (c.spell->SpellCount == CalculationMagDef) v = v * c.f / 100;
        r = Clamp32(v);
        if (r < 1) r = 1;
    } else if (alwaysAtLeast1 && r < 1) {
        r = 1;
    }
}

void Cap(Cast& c, int k) {
    const int64_t top = int64_t{k} * c.rollMax;
    if (c.Amount() > top) c.Amount() = Clamp32(top);
}

void AbsorbPayment(Cast& c) {
    if (c.absorb == AbsorbKind::None) return;
    const double share = static_cast<double>(c.Amount()) * c.absorbPercent / 100.0;
    TResult = Clamp32(static_cast<int64_t>(share));
    BattleLogicDef& self = c.Caster();
    if (c.absorb == AbsorbKind::HP || c.absorb == AbsorbKind::Both) Add32(self.HP, TResult);
    if (c.absorb == AbsorbKind::MP || c.absorb == AbsorbKind::Both) Add32(self.MP, TResult);
}

void ApplyProtection(Cast& c) {
    int32_t& r = c.Amount();
    BattleLogicDef& t = c.Target();
    switch (c.protection) {
        case ProtectionWeak:
            r = Clamp32(int64_t{r} + r / 2);
            Add32(t.HP, -int64_t{r});
            break;
        case ProtectionHalf:
            r /= 2;
            Add32(t.HP, -int64_t{r});
            break;
        case ProtectionImmune:
            r = 0;
            break;
        case ProtectionAbsorb:
            Add32(t.HP, r);
            SetText(ResultL3, "The %s absorbs the %i damage into HP.");
            break;
        default:
            Add32(t.HP, -int64_t{r});
            break;
    }
}

void MarkDeadBelow1(BattleLogicDef& b) {
    if (b.HP < 1) b.Dead = 1;
}

void UndeadReversal(Cast& c) {
    int32_t& r = c.Amount();
    r = -(r / 4);
    BattleLogicDef& t = c.Target();
    Add32(t.HP, r);
    if (t.HP < 1) {
        t.Dead = 1;
        if (PartyDef* m = MemberOf(c.target)) m->UndeadRevive = 0;
    }
}

void StrikeMarks(Cast& c) {
    c.Target().Blink = 1;
    // The hit blink belongs to the battle screen; a field cast leaves no blink behind.
    if (BattleBool == 1) TurnEnd = 1;
}

}  // namespace spell

int SpellMPCost(int SpellID, int casterSlot) {
    if (SpellID < 1 || SpellID >= kSpells) return 0;
    int64_t cost = Spells[SpellID].MPCost;
    if (const PartyDef* m = spell::MemberOf(casterSlot)) {
        // The links are percentages: anything above 100 takes the whole cost, never more.
        auto lowered = [&](int percent) {
            if (percent > 100) percent = 100;
            return cost * (100 - percent) / 100;
        };
        if (m->LowerAllSpellLink > 0)
            cost = lowered(m->LowerAllSpellLink);
        else if (m->LowerSpellLink > 0 && m->SkillsLinkedtoSpellID[LinkedLowerSpellMP] == SpellID)
            cost = lowered(m->LowerSpellLink);
    }
    return cost < 0 ? 0 : static_cast<int>(cost);
}

void CastSpell(int SpellID, int SilenceMatters, int AlreadySpentMP, int EffectOnly) {
    using namespace spell;
    LastSpellCast = SpellCastRecord{};
    LastSpellCast.spell = SpellID;
    const int caster = CurrTurn;
    if (caster < 1 || caster >= kBattleLogic || SpellID < 1 || SpellID >= kSpells) {
        // No spell: no lines of its own, and none of the last cast's either.
        TResult = 0;
        YHit = 0;
        SetText(ResultL2, "");
        SetText(ResultL3, "");
        SetText(ResultL4, "");
        return;
    }
    Cast c;
    c.spell = &Spells[SpellID];
    c.id = SpellID;
    c.caster = caster;
    c.effectOnly = EffectOnly;
    BattleLogicDef& self = BattleLogic[caster];
    LastSpellCast.caster = caster;

    // 1-3. The generator, the cast sound, the result lines.
    const int cost = SpellMPCost(SpellID, caster);
    const int due = AlreadySpentMP == 1 ? 0 : cost;
    if (self.Silenced == 0 && self.MP >= due) PlaySound(SoundSpellCast);
    TResult = 0;
    YHit = 0;
    SetText(ResultL2, c.spell->SText2);
    SetText(ResultL3, c.spell->SText3);
    SetText(ResultL4, "");

    if (self.TargetID < 1 || self.TargetID >= kBattleLogic) {
        // No one to cast on: nothing happens, and nothing is paid.
        SetText(ResultL3, "The Spell had no effect.");
        Close(0, caster);
        return;
    }

    // 4. Reflection: the spell turns back on its caster.
    BattleLogicDef& first = BattleLogic[self.TargetID];
    if (first.Reflected == 1) {
        --first.RegenedRound;
        TempTarget = static_cast<uint8_t>(self.TargetID);
        LastSpellCast.reflectedBy = self.TargetID;
        self.TargetID = static_cast<int16_t>(caster);
        SetText(ResultL2, "%s's spell was reflected back.");
        if (first.RegenedRound < 1) first.Reflected = 0;
    }
    c.target = self.TargetID;
    LastSpellCast.target = c.target;

    // 5. What the target is.
    TargetProperties(c);

    // 6. Silence.
    if (SilenceMatters == 1 && self.Silenced == 1) {
        SetText(ResultL3, "The spell can not be spoken.");
        LastSpellCast.outcome = CastOutcome::Silenced;
        Close(c.target, caster);
        return;
    }
    // 7. Too little MP: nothing is paid; a member in battle chooses again.
    if (self.MP < cost && AlreadySpentMP != 1) {
        SetText(ResultL3, "There is not enought MP for this action.");
        self.SpellNumber = 0;
        self.SpellFailed = 0;
        if (IsMemberSlot(caster) && BattleBool == 1) self.TurnReset = 1;
        LastSpellCast.outcome = CastOutcome::NoMP;
        Close(c.target, caster);
        return;
    }
    // 8. The cost is paid.
    if (AlreadySpentMP == 0) {
        self.MP -= cost;
        LastSpellCast.cost = cost;
    }
    // 9. Resistance and protection.
    ResistanceAndProtection(c);

    // 10. The success roll: 1..99 against the spell's chance.
    P1 = P2 = 0;
    self.TempInt = RandRange(1, 99);
    if (self.TempInt > 100 - c.spell->PercentWork) {
        SetText(ResultL3, "It Failed.");
        LastSpellCast.outcome = CastOutcome::Failed;
        Close(c.target, caster);
        return;
    }

    // 11. The spell takes effect: the caster's power, the absorb link.
    YHit = 1;
    LastSpellCast.outcome = CastOutcome::Cast;
    if (IsMemberSlot(caster))
        SpellCharCalculations(SpellID);
    else if (IsMonsterSlot(caster))
        SpellMonCalculations(SpellID);
    else
        SpellSummonCalculations(SpellID);
    AbsorbLink(c);

    // 12-13. The effect and the status fields.
    ApplyEffect(c);
    ApplyStatusFields(c);
    if (EffectOnly == 1 && !c.statusAttempted) SetText(ResultL4, "Linked Spell has no Effect.");

    // 14.
    Close(c.target, caster);
}

}  // namespace lnf
