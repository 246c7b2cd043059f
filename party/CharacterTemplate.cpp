/*
 * Copies a character's template into a member record in an order that matters: the class comes
 * before the stat roll and magic defence that use it, the level before the spells it unlocks.
 */
#include "party/CharacterTemplate.h"

#include <cstdint>

#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf::party {

void MemberFromCharacter(PartyDef& m, int characterId) {
    const CharacterDef& t = CharacterOf(characterId);
    m.CharacterID = static_cast<int16_t>(characterId);
    m.ClassID = t.ClassID;
    CopyText(m.Name, sizeof m.Name, t.Name, sizeof t.Name);
    m.SpriteID = t.SpriteID;
    RollFirstStats(m, m.ClassID);
    m.Level = t.Level;
    m.XP = t.XP;
    m.MagDef = ClassOf(m.ClassID).MagDefPercent;
    m.Weapon = t.WeaponID;
    m.Armor = t.ArmorID;
    m.Shield = t.ShieldID;
    m.Helmet = t.HelmetID;
    m.Waist = t.WaistID;
    m.RRing = t.RRingID;
    m.LRing = t.LRingID;

    // This loop only sets learned marks, so one already set stays.
    for (int s = 1; s <= SpellCount(); ++s)
        if (Spells[s].LevelLearnedAt <= m.Level && Spells[s].AutoLearnedatLvl == 0)
            m.SpellsLearned[s] = 1;
}

}  // namespace lnf::party
