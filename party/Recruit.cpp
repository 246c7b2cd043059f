// A character joins the party as its last member.
#include "data/Globals.h"
#include "data/RecordFiles.h"
#include "engine/Host.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

void SetupPartyMember(int32_t PartyID) {
    // No one joins a full party, and a character id outside the table is no one.
    if (PartyID < 1 || PartyID >= kCharacters) return;
    if (PartyCharCount >= party::kMemberSlots) return;

    ReseedFromClock();
    LoadCharacters();
    BattleToPartyStats();

    const int n = PartyCharCount < 0 ? 1 : PartyCharCount + 1;
    PartyCharCount = static_cast<int16_t>(n);
    CharBattleCount = static_cast<int16_t>(n);
    BattleLogic[n].PartyMemberID = static_cast<int16_t>(n);

    const CharacterDef& t = Characters[PartyID];
    PartyDef& m = Party[n];
    m.CharacterID = static_cast<int16_t>(PartyID);
    m.ClassID = t.ClassID;
    party::CopyText(m.Name, sizeof m.Name, t.Name, sizeof t.Name);
    m.SpriteID = t.SpriteID;
    RollFirstStats(m, m.ClassID);
    m.Level = t.Level;
    m.XP = t.XP;
    m.MagDef = party::ClassOf(m.ClassID).MagDefPercent;
    // The character brings its own equipment; the bag is not touched.
    m.Weapon = t.WeaponID;
    m.Armor = t.ArmorID;
    m.Shield = t.ShieldID;
    m.Helmet = t.HelmetID;
    m.Waist = t.WaistID;
    m.RRing = t.RRingID;
    m.LRing = t.LRingID;

    for (int s = 1; s <= party::SpellCount(); ++s)
        if (Spells[s].LevelLearnedAt <= m.Level && Spells[s].AutoLearnedatLvl == 0)
            m.SpellsLearned[s] = 1;

    CalculateEquipment();
    PartyToBattleStats();
}

}  // namespace lnf
