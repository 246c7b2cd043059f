/*
 * Mixes the state that the field's windows are drawn from into a frame key. A value that an
 * overlay newly reads has to be mixed in here too, or a change in it alone would leave the key as
 * it was.
 */
#include "field/OverlayKey.h"

#include "battle/BattleWindows.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/FrameKey.h"

namespace lnf {

namespace {

// Negative values wrap modulo 2^64, so -1 stays distinct from 0 and 1.
unsigned long long U(long long v) { return static_cast<unsigned long long>(v); }

}  // namespace

// Adding to 0LL gives the listed values one type, which a braced list in a range for needs.
void KeyFieldOverlays(FrameKey& key) {
    // The windows' states and cursors.
    for (long long v : {0LL + MenuStage, 0LL + ShopStage, 0LL + CurrShopID, 0LL + ShopCursor,
                        0LL + TotalBuyQty, 0LL + Talking, 0LL + CurrSpeechID, 0LL + SYesNo,
                        0LL + Searching, 0LL + DoorBool, 0LL + DoorID, 0LL + JoySwitch,
                        0LL + CantEquip, 0LL + NameChange, 0LL + RUSure, 0LL + SNumber,
                        0LL + ReturnSelected, 0LL + ReturnSquareActivate, 0LL + abc,
                        0LL + SaveYesNo, 0LL + PauseSwitch, 0LL + RTime, 0LL + CurrTurn,
                        0LL + NPCCurrent})
        key.Mix(U(v));
    key.Bytes(NameLetter.data(), NameLetter.size());
    key.Table(Menu);
    key.Table(ResultL1);
    key.Table(ResultL2);
    key.Table(ResultL3);
    key.Table(ResultL4);
    // What the windows show: the party's gold, bag and battle slots, where the party is.
    key.Mix(U(PartyGold));
    key.Mix(U(PartyCharCount));
    key.Mix(U(LeadMember));
    key.Table(PartyItems);
    key.Table(BattleLogic);
    key.Mix(U(LandID));
    key.Mix(U(SpriteX));
    key.Mix(U(SpriteY));
    key.Mix(U(ShowCoordinates));
    KeyStatWindows(key);
    // The developer overlay.
    key.Mix(U(ZQEdit));
    key.Mix(U(ZQMode));
    // Mixed in just while the developer overlay is painted; otherwise a changing frame rate would
    // alter the key with nothing new to see.
    if (ZQEdit == 1 && ZQMode != 0) {
        key.Mix(U(framerate.load()));
        // Speed counts in whole thousandths: 2.0625 gives 2062.
        key.Mix(U(static_cast<long long>(Speed * 1000.0)));
        key.Mix(U(SaveFiles[1].ShipOwn));
        key.Mix(U(SaveFiles[1].BirdOwn));
    }
}

}  // namespace lnf
