// The search of the player's own tile: the request (a button or the field menu) and the finds
// it hands to the search result on the next frame.
#include "field/Search.h"

#include <cstdint>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/WalkCells.h"
#include "field/Field.h"
#include "field/TwinMarks.h"
#include "party/Lookups.h"

namespace lnf {

int16_t Pick = 0;

namespace {

// The flags of the player's own tile that are not yet done, in flag order.
template <typename Each>
void UndoneFlagsUnderPlayer(Each each) {
    const SaveFilesDef* record = CurrentWorldRecord();
    if (record == nullptr) return;
    for (int f = 1; f <= FlagsOnMap(); ++f)
        if (PermFlags[f].X == SpriteX && PermFlags[f].Y == SpriteY && record->PermFlag[f] == 0)
            each(f);
}

}  // namespace

// Closes the other windows and starts the search; every unopened chest under the player
// sounds once. A window that was open keeps JoySwitch until the search result has been shown.
void SearchRequest() {
    MenuStage = MenuStageNone;
    DoorBool = 0;
    Talking = 0;
    Searching = SearchingStarted;
    SYesNo = SYesNoNone;
    UndoneFlagsUnderPlayer([](int f) {
        const int type = PermFlags[f].Type;
        if (type == FlagTypeGoldChest || type == FlagTypeItemChest) PlaySound(SoundFound);
    });
}

std::vector<SearchFind> ApplySearchFinds() {
    std::vector<SearchFind> finds;
    UndoneFlagsUnderPlayer([&finds](int f) {
        const PermFlagsDef& flag = PermFlags[f];
        if (flag.Type == FlagTypeHiddenItem || flag.Type == FlagTypeItemChest) {
            MarkFlagDoneWithTwin(f);
            if (flag.Amount >= 0 && flag.Amount < kPartyItems &&
                PartyItems[flag.Amount].Quanity < kMostOwned)
                ++PartyItems[flag.Amount].Quanity;
        } else if (flag.Type == FlagTypeGoldChest) {
            MarkFlagDoneWithTwin(f);
            PartyGold = party::Saturate32(static_cast<int64_t>(PartyGold) + flag.Amount);
        } else {
            return;
        }
        finds.push_back({f, flag.Type, flag.Amount});
    });
    return finds;
}

}  // namespace lnf
