// The key of the field windows' state. What the painters of CheckMenu read, and where the key
// has it:
// - the windows' states, cursors and messages: the scalars below, the menu's cursors (Menu),
//   the result lines, the typed name;
// - the party: every record but its battle and field spell lists (the pages show one entry of
//   those, the link box's spell, keyed on its own) and its monster counts; the bag; the battle
//   slots (the status windows, the member lists, the acting member, targets and results); the
//   world record's return points; the difficulty and the game;
// - the place: LandID and the player's cell (the map values, the speeches of a town and the
//   cells under the player come with the map), the coordinates switch;
// - the database tables (items, spells, classes, commands, shops, return names, levels,
//   elements, monsters, encounter groups) are read with the game, GameID, and no rule changes
//   them in play; the window sheet goes by the time of day, in the key of the layers under the
//   windows (Frame.cpp), which is mixed into this key;
// - the search result is drawn on the one frame whose Searching is SearchingStarted, so what
//   it finds needs no key of its own.
#include "field/OverlayKey.h"

#include <cstddef>

#include "battle/BattleWindows.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/FrameKey.h"
#include "field/Dialogue.h"
#include "field/MenuLogic.h"

namespace lnf {

namespace {

// Negative values wrap modulo 2^64, so -1 stays distinct from 0 and 1.
unsigned long long U(long long v) { return static_cast<unsigned long long>(v); }

// The parts of a party record that the windows show: all but its battle and field spell lists
// (400 KB each) and its count of monsters slain.
struct RecordPart {
    std::size_t from, to;
};
constexpr RecordPart kShownParts[] = {
    {0, offsetof(PartyDef, BattleSpellsID)},
    {offsetof(PartyDef, BattleSpellsIDCount), offsetof(PartyDef, MapSpellsID)},
    {offsetof(PartyDef, MapSpellsIDCount), offsetof(PartyDef, MonstersDeadCount)},
    {offsetof(PartyDef, ClassesMastered), sizeof(PartyDef)},
};

void KeyPartyRecord(FrameKey& key, const PartyDef& m) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&m);
    for (const RecordPart& part : kShownParts) key.Bytes(p + part.from, part.to - part.from);
}

}  // namespace

void KeyFieldOverlays(FrameKey& key) {
    // The windows' states and cursors.
    for (long long v : {0LL + MenuStage, 0LL + ShopStage, 0LL + CurrShopID, 0LL + ShopCursor,
                        0LL + TotalBuyQty, 0LL + Talking, 0LL + CurrSpeechID, 0LL + SYesNo,
                        0LL + Searching, 0LL + DoorBool, 0LL + DoorID, 0LL + JoySwitch,
                        0LL + CantEquip, 0LL + NameChange, 0LL + RUSure, 0LL + SNumber,
                        0LL + ReturnSelected, 0LL + ReturnSquareActivate, 0LL + abc,
                        0LL + SaveYesNo, 0LL + PauseSwitch, 0LL + RTime, 0LL + CurrTurn,
                        0LL + NPCCurrent, 0LL + doh, 0LL + menu::CasterRefused,
                        0LL + SaveFailedShown})
        key.Mix(U(v));
    key.Bytes(NameLetter.data(), NameLetter.size());
    key.Table(Menu);
    key.Table(ResultL1);
    key.Table(ResultL2);
    key.Table(ResultL3);
    key.Table(ResultL4);
    // What the windows show: the party's records, bag and battle slots, the return points,
    // where the party is.
    for (const PartyDef& m : Party) KeyPartyRecord(key, m);
    if (const PartyDef* m = menu::WorkingMember())
        key.Mix(U(menu::BattleListSpell(*m, menu::Cursor(MenuStageLinkCommand),
                                        menu::Cursor(MenuStageLinkSpell))));
    key.Table(PartyItems);
    key.Table(BattleLogic);
    key.Table(SaveFiles[1].ReturnX);
    key.Table(SaveFiles[1].ReturnNameID);
    key.Mix(U(EasyMode));
    key.Mix(U(GameID));
    key.Mix(U(LandID));
    key.Mix(U(SpriteX));
    key.Mix(U(SpriteY));
    key.Mix(U(ShowCoordinates));
    KeyStatWindows(key);
    // The developer overlay.
    key.Mix(U(ZQEdit));
    key.Mix(U(ZQMode));
    if (ZQEdit == 1 && ZQMode != 0) {
        key.Mix(U(framerate.load()));
        key.Bytes(&Speed, sizeof Speed);
        key.Mix(U(SaveFiles[1].ShipOwn));
        key.Mix(U(SaveFiles[1].BirdOwn));
    }
}

}  // namespace lnf
