// A member record made from a recruitable character: what the hero of a new game and a
// recruit both take from their character template.
#pragma once

#include "data/LNFMaps.h"

namespace lnf::party {

// Member record `m` becomes character `characterId` (an empty template for an id outside the
// character table): its class, name and sprite, its first stats (one generator value per stat:
// the generator is never reseeded here), level, experience, magic defence and equipment, and the
// level spells up to its level. The bag is not touched.
void MemberFromCharacter(PartyDef& m, int characterId);

}  // namespace lnf::party
