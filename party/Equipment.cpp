// The equipment recomputation: every value that depends on class and equipment, worked out
// again from scratch, and the item skills of each worn piece.
#include <cstdint>
#include <cstring>

#include "data/Codes.h"
#include "data/Globals.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

using party::EquipmentSlot;
using party::ItemOf;
using party::Saturate16;
using party::Saturate32;

namespace {

// The value of each linked skill of an item, by link slot 1..8 (entry 0 unused).
void LinkedSkills(const ItemDef& item, uint8_t (&skills)[9]) {
    skills[0] = 0;
    skills[LinkedFinalAttack] = item.FinalAttack;
    skills[LinkedCounterMagic] = item.CounterMagic;
    skills[LinkedLowerSpellMP] = item.LowerSpellMP;
    skills[LinkedHPAbsorb] = item.HPAbsorbLink;
    skills[LinkedMPAbsorb] = item.MPAbsorbLink;
    skills[LinkedWeaponEffect] = item.WeaponEffect;
    skills[LinkedCounterMagicbyHP] = item.CounterMagicbyHP;
    skills[LinkedCounterMagicbyMP] = item.CounterMagicbyMP;
}

// The spell picked in the link menu for an item just put on, and who took it.
struct LinkPick {
    PartyDef* member = nullptr;
    int itemId = 0;
    int16_t spellId = 0;
};

// Reads the link menu: the member of slot CurrTurn, the item under the candidate cursor, which
// must now be worn in the chosen slot, and the spell under the command and spell cursors of
// that member's battle lists as they were shown. Anything out of place picks nothing.
LinkPick ReadLinkMenu() {
    LinkPick pick;
    if (CurrTurn < 1 || CurrTurn > party::MemberSlotCount()) return pick;
    PartyDef* m = party::MemberOfSlot(CurrTurn);
    if (!m) return pick;
    const int16_t* worn = EquipmentSlot(*m, Menu[MenuStageEquipSlot].CommandID);
    const int item = Menu[MenuStageEquipWhat].CommandID;
    if (!worn || item < 1 || *worn != item) return pick;

    const int commandPos = Menu[MenuStageLinkCommand].CommandID;
    if (commandPos < 1 || commandPos > m->BattleCommandsIDCount || commandPos >= kBattleCommands)
        return pick;
    const int command = m->BattleCommandsID[commandPos];
    if (command < 1 || command >= kBattleCommands) return pick;
    const int spellPos = Menu[MenuStageLinkSpell].CommandID;
    if (spellPos < 1 || spellPos >= kSpells) return pick;
    const int spell = m->BattleSpellsID[command][spellPos];
    if (spell < 1 || spell >= kSpells) return pick;

    pick.member = m;
    pick.itemId = item;
    pick.spellId = static_cast<int16_t>(spell);
    return pick;
}

void StoreLinkPick(const LinkPick& pick) {
    if (!pick.member) return;
    uint8_t skills[9];
    LinkedSkills(ItemOf(pick.itemId), skills);
    for (int slot = LinkedFinalAttack; slot <= LinkedCounterMagicbyMP; ++slot)
        if (skills[slot] != 0) pick.member->SkillsLinkedtoSpellID[slot] = pick.spellId;
}

void ClearDerived(PartyDef& m) {
    m.AttackPower = m.DefencePower = m.Agility2 = m.Luck2 = 0;
    m.HPMax2 = m.MPMax2 = 0;
    m.UndeadRateChange = 0;
    m.CounterAttack = m.CounterWithSpellLink = m.FinalAttackLink = m.LowerSpellLink = 0;
    m.LowerAllSpellLink = m.HPAbsorbSpellLink = m.MPAbsorbSpellLink = 0;
    m.WeaponEffect = m.WeaponElement = m.WeaponStrbyStats = m.ArmorStrbyStats = 0;
    m.GainHPbyStep = m.GainMPbyStep = 0;
    m.DamageSelf = m.DamageHPAbsorb = m.DamageMPAbsorb = 0;
    m.ImmunePoison = m.ImmuneStun = m.ImmuneStone = m.ImmuneConfuse = m.ImmuneBlind = 0;
    m.ImmuneSilence = m.ImmuneInstantDeath = 0;
    std::memset(m.ArmorElements, 0, sizeof m.ArmorElements);
    m.CounterWithSpellLinkbyHP = m.CounterWithSpellLinkbyMP = 0;
}

// Base stats plus the bonuses of every slot but the waist.
void AddStatBonuses(PartyDef& m) {
    int64_t attack = m.Strength, defence = m.Stamina, agility = m.Agility, luck = m.Luck;
    int64_t hpMax = m.HPMax, mpMax = m.MPMax;
    for (int16_t id : {m.Weapon, m.Armor, m.Shield, m.Helmet, m.RRing, m.LRing}) {
        const ItemDef& item = ItemOf(id);  // an empty slot adds nothing
        attack += item.StrBonus;
        defence += item.DefBonus;
        agility += item.AglBonus;
        luck += item.LuckBonus;
        hpMax += item.HPMaxBonus;
        mpMax += item.MPMaxBonus;
    }
    m.AttackPower = Saturate16(attack);
    m.DefencePower = Saturate16(defence);
    m.Agility2 = Saturate16(agility);
    m.Luck2 = Saturate16(luck);
    m.HPMax2 = Saturate32(hpMax);
    m.MPMax2 = Saturate32(mpMax);
}

void ApplyClassProtections(PartyDef& m, const ClassDef& c) {
    for (int e = 1; e <= 7; ++e)
        if (c.ArmorElements[e] != 0) m.ArmorElements[e] = c.ArmorElements[e];
    int16_t* const flags[] = {&m.ImmunePoison, &m.ImmuneStun,  &m.ImmuneStone,
                              &m.ImmuneSilence, &m.ImmuneBlind, &m.ImmuneConfuse};
    for (int i = 1; i <= 6; ++i)
        if (c.Immunity[i] == 1) *flags[i - 1] = 1;
}

void SetImmunity(PartyDef& m, int code) {
    switch (code) {
        case 1: m.ImmunePoison = 1; break;
        case 2: m.ImmuneStun = 1; break;
        case 3: m.ImmuneStone = 1; break;
        case 4: m.ImmuneSilence = 1; break;
        case 5: m.ImmuneBlind = 1; break;
        case 6: m.ImmuneConfuse = 1; break;
        case 7: m.ImmuneInstantDeath = 1; break;
        default: break;
    }
}

bool IsCommandId(int c) { return c >= 1 && c < kBattleCommands; }

void ApplyCommandSkill(PartyDef& m, const ItemDef& item) {
    // Item command numbers are one below the command id; ids outside the table are no command.
    const int added = item.SkillNewCommand + 1;
    const int replaced = item.SkillOldCommand + 1;
    if (item.SkillType == SkillTypeAddCommand) {
        if (!IsCommandId(added)) return;
        m.CommandsLearned[added] = 1;
        ++m.CommandsLearnedCount;
    } else if (item.SkillType == SkillTypeReplaceCommand) {
        if (!IsCommandId(added) || !IsCommandId(replaced)) return;
        if (m.CommandsLearned[replaced] != 1) return;
        m.CommandsLearned[replaced] = 0;
        m.CommandsLearned[added] = 1;
    }
}

}  // namespace

void CalculateCommands(int32_t ID, int32_t BattleLogicID) {
    PartyDef* member = party::MemberOfSlot(BattleLogicID);
    if (!member) return;
    PartyDef& m = *member;
    const ItemDef& item = ItemOf(ID);  // an empty slot has no skill

    // Each skill applies only when not 0, so a later piece with the same skill wins.
    ApplyCommandSkill(m, item);
    if (item.GoldUp) PartyGoldUp = item.GoldUp;
    if (item.XYOn) ShowCoordinates = 5;
    if (item.XPUp) PartyXPUp = item.XPUp;
    if (item.FinalAttack) m.FinalAttackLink = item.FinalAttack;
    if (item.CounterAttack) m.CounterAttack = item.CounterAttack;
    if (item.CounterMagic) m.CounterWithSpellLink = item.CounterMagic;
    if (item.LowerSpellMP) m.LowerSpellLink = item.LowerSpellMP;
    if (item.LowerAllSpellMP) m.LowerAllSpellLink = item.LowerAllSpellMP;
    if (item.WalkHP) m.GainHPbyStep = item.WalkHP;
    if (item.WalkMP) m.GainMPbyStep = item.WalkMP;
    if (item.HPAbsorbLink) m.HPAbsorbSpellLink = item.HPAbsorbLink;
    if (item.MPAbsorbLink) m.MPAbsorbSpellLink = item.MPAbsorbLink;
    if (item.WeaponEffect) m.WeaponEffect = item.WeaponEffect;
    if (item.WeaponElement) m.WeaponElement = item.WeaponElement;
    if (item.CounterMagicbyHP) m.CounterWithSpellLinkbyHP = item.CounterMagicbyHP;
    if (item.CounterMagicbyMP) m.CounterWithSpellLinkbyMP = item.CounterMagicbyMP;
    if (item.WeaponStrbyStats) m.WeaponStrbyStats = item.WeaponStrbyStats;
    if (item.ArmorDefbyStats) m.ArmorStrbyStats = item.ArmorDefbyStats;
    if (item.EncounterRateChange) PartyEncounterRateChange = item.EncounterRateChange;
    if (item.UndeadStepReviveChange) m.UndeadRateChange = item.UndeadStepReviveChange;
    if (item.DamageSelf) m.DamageSelf = item.DamageSelf;
    if (item.DamageAbsorbHP) m.DamageHPAbsorb = item.DamageAbsorbHP;
    if (item.DamageAbsorbMP) m.DamageMPAbsorb = item.DamageAbsorbMP;
    for (int e = 1; e <= 7; ++e)
        if (item.ArmorElements[e]) m.ArmorElements[e] = item.ArmorElements[e];
    if (item.Immunities) SetImmunity(m, item.Immunities);
}

void CalculateEquipment(LinkSpells links) {
    // The link menu's choice is read from the lists the player saw, before they are rebuilt.
    const LinkPick pick = links == LinkSpells::FromLinkMenu ? ReadLinkMenu() : LinkPick{};

    ShowCoordinates = 0;
    PartyGoldUp = 0;
    PartyXPUp = 0;
    PartyEncounterRateChange = 0;

    for (int slot = 1; slot <= party::MemberSlotCount(); ++slot) {
        PartyDef* member = party::MemberOfSlot(slot);
        if (!member) continue;
        PartyDef& m = *member;
        const ClassDef& c = party::ClassOf(m.ClassID);

        m.CommandsLearnedCount = 0;
        for (int cmd = 1; cmd < kBattleCommands; ++cmd) {
            m.TBattleCommandsID[cmd] = m.BattleCommandsID[cmd];
            m.CommandsLearned[cmd] = 0;
            if (c.CommandsStartWith[cmd] == 1) {
                m.CommandsLearned[cmd] = 1;
                ++m.CommandsLearnedCount;
            }
        }

        ClearDerived(m);
        Items[0].StrBonus = Items[0].DefBonus = Items[0].AglBonus = 0;
        Items[0].LuckBonus = Items[0].HPMaxBonus = Items[0].MPMaxBonus = 0;
        AddStatBonuses(m);
        ApplyClassProtections(m, c);

        for (int16_t id : {m.Weapon, m.Armor, m.Shield, m.Helmet, m.Waist, m.RRing, m.LRing})
            CalculateCommands(id, slot);

        for (int cmd = 1; cmd < kBattleCommands; ++cmd) {
            if (m.CommandsLearned[cmd] == 1 && party::IsEmptyText(BattleCommands[cmd].Name)) {
                m.CommandsLearned[cmd] = 0;
                --m.CommandsLearnedCount;
            }
        }
    }

    // Linked spells are kept as they were chosen; only an item just put on through the
    // equipment menu takes the spell picked for it in the link menu.
    StoreLinkPick(pick);

    PartyToBattleStats();
    SetupCommands();
    SetupSpells();
}

}  // namespace lnf
