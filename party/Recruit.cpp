// A character joins the party as its last member.
#include "data/Globals.h"
#include "data/RecordFiles.h"
#include "engine/Host.h"
#include "party/CharacterTemplate.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

void SetupPartyMember(int32_t PartyID) {
    // No one joins a full party, and a character id outside the table is no one.
    if (PartyID < 1 || PartyID >= kCharacters) return;
    if (PartyCharCount >= party::kMemberSlots) return;

    LoadCharacters();
    BattleToPartyStats();

    const int n = PartyCharCount < 0 ? 1 : PartyCharCount + 1;
    PartyCharCount = static_cast<int16_t>(n);
    CharBattleCount = static_cast<int16_t>(n);
    BattleLogic[n].PartyMemberID = static_cast<int16_t>(n);

    // The character brings its own equipment; the bag is not touched.
    party::MemberFromCharacter(Party[n], PartyID);

    CalculateEquipment();
    PartyToBattleStats();
}

}  // namespace lnf
