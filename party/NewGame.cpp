// A new game: a party of one hero built from the game's set-up record, its starting gold and
// items, the bonus of a finished earlier game, and a world as at the start of a play-through.
// Nothing of an earlier play in the same run is inherited: every member record, the battle
// slots, the whole bag and every field of every world record start clean.
#include <cstring>

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/RecordFiles.h"
#include "data/SaveFiles.h"
#include "engine/Host.h"
#include "engine/NewWorld.h"
#include "engine/Walking.h"
#include "party/CharacterTemplate.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace {

template <typename T>
void Zero(T& table) {
    std::memset(static_cast<void*>(&table), 0, sizeof table);
}

// The game-end file of the game before the current one in the cycle 3, 1, 2: whether that
// game was finished, and the view border it was finished with.
void ReadPreviousGameEnd() {
    switch (GameID) {
        case 1: LoadFileGameEnd3(); break;
        case 2: LoadFileGameEnd1(); break;
        case 3: LoadFileGameEnd2(); break;
        default: break;
    }
}

// Everything an earlier play left behind: members, battle slots, bag, world records, and the
// world-state globals that only a play changes.
void ForgetEarlierPlay() {
    Zero(Party);
    Zero(BattleLogic);
    Zero(PartyItems);
    Zero(SaveFiles);
    DayTime = DayTimeDay;
    DayTimeSteps = 0;
    RepelOn = 0;
    ReturnSelected = 1;
}

void SetBag(int itemId, int16_t quantity) {
    if (itemId >= 1 && itemId < kPartyItems) PartyItems[itemId].Quanity = quantity;
}

}  // namespace

const SetupGameDef& CurrentSetupGame() {
    static const SetupGameDef kNone{};
    return GameID >= 1 && GameID < kSetupGame ? SetupGame[GameID] : kNone;
}

void PlaceShipAndBird() {
    const SetupGameDef& setup = CurrentSetupGame();
    SaveFilesDef& world = SaveFiles[1];
    // Both wait on the map the game starts on (the fourth game's is not map 1).
    world.ShipLandID = static_cast<int16_t>(StartingLandID());
    world.ShipX = setup.ShipX;
    world.ShipY = setup.ShipY;
    world.BirdLandID = world.ShipLandID;
    world.BirdX = setup.BirdX;
    world.BirdY = setup.BirdY;
    world.ShipOwn = 0;
    world.BirdOwn = 0;
}

void NewGame() {
    Dark = DarkOff;
    LoadSetupGame();
    ReadPreviousGameEnd();
    ForgetEarlierPlay();
    const SetupGameDef& setup = CurrentSetupGame();

    // The hero.
    PartyDef& hero = Party[1];
    PartyCharCount = 1;
    CharBattleCount = 1;
    BattleLogic[1].PartyMemberID = 1;
    LeadMember = 1;
    party::MemberFromCharacter(hero, setup.CharacterID + 1);
    RefreshPlayerSprite();
    PartyGold = 200;
    hero.Dead = 0;

    // Starting items; then the bonus items of the first three games are taken away (a start
    // item that is one of them too), and the current game's is given after a finished earlier
    // game.
    for (int item : {setup.GItem1, setup.GItem2, setup.GItem3, setup.GItem4}) SetBag(item, 1);
    for (int game = 1; game <= 3 && game < kSetupGame; ++game) SetBag(SetupGame[game].GItem5, 0);
    if (PlayedPrior1 == PlayedPriorDone || PlayedPrior2 == PlayedPriorDone ||
        PlayedPrior3 == PlayedPriorDone)
        SetBag(setup.GItem5, 1);

    PlaceShipAndBird();

    CalculateEquipment();
    SetBag(1, 1);
    CalculateControlSpeed();
    // The bag started empty, so no quantity above 1 is left to clean up.
}

}  // namespace lnf
