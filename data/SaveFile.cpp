// The save file of each game: written whole or not at all, and read only when it has its exact
// size and every value that picks a map, a member, a class or a sprite lies inside its table.
// Everything a load changes is kept before the read, so that a refused save leaves the game as
// it was. What a load rebuilds in the running game is engine/SavedGame.cpp.
#include <cstdio>
#include <cstring>
#include <memory>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"

namespace lnf {

namespace {

std::string refusal;

// Difficulties: 0 hard, 1 normal, 2 easy.
constexpr int kHardest = 0, kEasiest = 2;

// Everything a load changes, so that a refused load can put it back.
struct SavedState {
    PartyDef party[kParty];
    PartyItemsDef bag[kPartyItems];
    BattleLogicDef slots[kBattleLogic];
    SaveFilesDef worlds[kSaveFiles];
    uint8_t battMsg;
    double speed;
    int8_t easyMode, dark;
    int spriteX, spriteY, landId, playerSprite;
    int16_t dayTime, gameStart;
};

SavedState& Backup() {
    static std::unique_ptr<SavedState> state(new SavedState);
    return *state;
}

void Keep(SavedState& s) {
    std::memcpy(static_cast<void*>(s.party), Party, sizeof Party);
    std::memcpy(static_cast<void*>(s.bag), PartyItems, sizeof PartyItems);
    std::memcpy(static_cast<void*>(s.slots), BattleLogic, sizeof BattleLogic);
    std::memcpy(static_cast<void*>(s.worlds), SaveFiles, sizeof SaveFiles);
    s.battMsg = BattMsg;
    s.speed = Speed;
    s.easyMode = EasyMode;
    s.dark = Dark;
    s.spriteX = SpriteX;
    s.spriteY = SpriteY;
    s.landId = LandID;
    s.playerSprite = PlayerSprite;
    s.dayTime = DayTime;
    s.gameStart = GameStart;
}

void PutBack(const SavedState& s) {
    std::memcpy(static_cast<void*>(Party), s.party, sizeof Party);
    std::memcpy(static_cast<void*>(PartyItems), s.bag, sizeof PartyItems);
    std::memcpy(static_cast<void*>(BattleLogic), s.slots, sizeof BattleLogic);
    std::memcpy(static_cast<void*>(SaveFiles), s.worlds, sizeof SaveFiles);
    BattMsg = s.battMsg;
    Speed = s.speed;
    EasyMode = s.easyMode;
    Dark = s.dark;
    SpriteX = s.spriteX;
    SpriteY = s.spriteY;
    LandID = s.landId;
    PlayerSprite = s.playerSprite;
    DayTime = s.dayTime;
    GameStart = s.gameStart;
}

std::string Outside(const char* what, long value, long lo, long hi) {
    return std::string(what) + " is " + std::to_string(value) + ", outside " + std::to_string(lo) +
           ".." + std::to_string(hi);
}

bool In(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The first value of a freshly read save that lies outside its table, or "" when all fit.
std::string FirstValueOutside() {
    const SaveFilesDef& world = SaveFiles[1];
    const int lastMap = kMapValues - 1;
    if (!In(world.LandID, 1, lastMap)) return Outside("the map (LandID)", world.LandID, 1, lastMap);
    const int last = MapValues[world.LandID].Size == 0 ? kWorldSize - 1 : kTownSize - 1;
    // A position stands on cell [x + 1][y].
    if (!In(world.SpriteX, 0, last - 1)) return Outside("the position (SpriteX)", world.SpriteX, 0, last - 1);
    if (!In(world.SpriteY, 1, last)) return Outside("the position (SpriteY)", world.SpriteY, 1, last);
    if (!In(world.DayTime, DayTimeDawn, DayTimeDay))
        return Outside("the time of day (DayTime)", world.DayTime, DayTimeDawn, DayTimeDay);
    for (const auto& [what, id] : {std::pair<const char*, int>{"the outside map (OutsideLandID)", world.OutsideLandID},
                                   {"the ship's map (ShipLandID)", world.ShipLandID},
                                   {"the bird's map (BirdLandID)", world.BirdLandID}})
        if (!In(id, 0, lastMap)) return Outside(what, id, 0, lastMap);
    if (!In(world.ReturnCount, 0, kReturn - 1))
        return Outside("the return list (ReturnCount)", world.ReturnCount, 0, kReturn - 1);
    for (int e = 1; e <= world.ReturnCount; ++e) {
        if (!In(world.ReturnLandID[e], 0, lastMap))
            return Outside("a return map (ReturnLandID)", world.ReturnLandID[e], 0, lastMap);
        if (!In(world.ReturnNameID[e], 0, kReturn - 1))
            return Outside("a return point (ReturnNameID)", world.ReturnNameID[e], 0, kReturn - 1);
    }
    if (!In(PartyCharCount, 1, 4)) return Outside("the party size (PartyCharCount)", PartyCharCount, 1, 4);
    for (int b = 1; b <= PartyCharCount; ++b) {
        const int id = BattleLogic[b].PartyMemberID;
        if (!In(id, 1, kParty - 1)) return Outside("a member (PartyMemberID)", id, 1, kParty - 1);
        const PartyDef& m = Party[id];
        if (!In(m.ClassID, 1, kClass - 1)) return Outside("a member's class (ClassID)", m.ClassID, 1, kClass - 1);
        if (!In(m.SpriteID, 1, kSpriteBlocks - 1))
            return Outside("a member's sprite (SpriteID)", m.SpriteID, 1, kSpriteBlocks - 1);
    }
    if (!In(BattMsg, 0, 6)) return Outside("the message speed (BattMsg)", BattMsg, 0, 6);
    if (!In(EasyMode, kHardest, kEasiest))
        return Outside("the difficulty (EasyMode)", EasyMode, kHardest, kEasiest);
    return "";
}

bool Refuse(const std::string& message) {
    refusal = message;
    std::fprintf(stderr, "The saved game cannot be loaded: %s\n", message.c_str());
    return false;
}

}  // namespace

const std::string& LoadRefusal() { return refusal; }

void ClearLoadRefusal() { refusal.clear(); }

bool RefuseSave(const std::string& message) {
    PutBack(Backup());
    return Refuse(message);
}

bool ReadSaveFile(const std::string& path) {
    Keep(Backup());
    if (!LoadLayout(path, SaveFileLayout())) return RefuseSave(DataError());
    const std::string outside = FirstValueOutside();
    if (!outside.empty()) return RefuseSave(path + ": " + outside);
    if (BattMsg == 0) BattMsg = 3;
    return true;
}

bool WriteSaveFile(const std::string& path) { return SaveLayout(path, SaveFileLayout()); }

}  // namespace lnf
