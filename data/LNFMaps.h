// Run-time state records: the party, the battle slots, the world state of every map, the bag,
// the field-menu levels, the map cells, the solidity grid, the block definitions, the sheet
// cells, the encounter candidates and the two settings tables. Shared with LNFConfig, which
// uses only the settings tables.
#pragma once

#include <cstdint>

#include "data/LNCStructs.h"

namespace lnf {

// One party record. Some fields of records 1 and 5 double as globals through the references
// further down, so clearing, copying or swapping a whole record also changes those globals.
struct PartyDef {
    // Longer than CharacterDef::Name (100), so a character's name fits with its terminator.
    char Name[256];
    int16_t CharacterID;
    int16_t ClassID;
    int16_t SpriteID;
    int16_t AI;  // record 5: LeadMember
    int16_t StaringCharID;
    int16_t PartyCharCount;  // record 1: members 1..4
    int16_t Strength, Stamina, Agility, Luck, Int, Haste, MagDef;
    int32_t HP, MP;
    int32_t HPMax, MPMax;
    int16_t AttackPower, DefencePower, Agility2, Luck2;
    int32_t HPMax2, MPMax2;
    int16_t AttackPower3, DefencePower3, Agility3, Luck3;
    int32_t HPMax3, MPMax3;
    int16_t Level;
    int32_t XP;
    int32_t Gold;  // record 1: PartyGold
    int16_t SummonedBattleLogicID;
    int16_t CommandsLearned[101];
    int16_t CommandsLearnedCount;
    int16_t BattleCommandsID[101];
    int16_t BattleCommandsIDCount;
    int16_t TBattleCommandsID[101];
    int16_t TBattleCommandsIDCount;
    int16_t UBattleCommandsID[101];
    int16_t UBattleCommandsIDCount;
    int16_t MapCommandsID[101];
    int16_t MapCommandsIDCount;
    // As many entries as the Spells table, so the highest spell id, 2000, is still a valid index.
    int16_t SpellsLearned[2001];
    int16_t SpellsLearnedCount;
    // Each of the 101 rows has its own counter in BattleSpellsIDCount. One such table takes 101 *
    // 2001 * 2 = 404,402 bytes and MapSpellsID takes as much again, so a PartyDef exceeds 800 KB:
    // pass it by reference and keep it off the stack.
    int16_t BattleSpellsID[101][2001];
    int16_t BattleSpellsIDCount[101];
    int16_t MapSpellsID[101][2001];
    int16_t MapSpellsIDCount[101];
    int16_t SkillsLinkedtoSpellID[9];
    int16_t ReplaceCommand[101];
    int16_t Weapon, Armor, Shield, Helmet, Waist, RRing, LRing;
    int16_t GoldUp, XPUp;  // record 1: PartyGoldUp, PartyXPUp
    int16_t EncounterRateChange;  // record 1: PartyEncounterRateChange
    int16_t UndeadRateChange;
    int16_t CounterAttack, CounterWithSpellLink, FinalAttackLink, LowerSpellLink,
        LowerAllSpellLink, HPAbsorbSpellLink, MPAbsorbSpellLink;
    int16_t WeaponEffect, WeaponElement;
    int16_t ArmorElements[11];
    int16_t CounterWithSpellLinkbyHP, CounterWithSpellLinkbyMP;
    int16_t WeaponStrbyStats;
    int16_t ArmorStrbyStats;
    int16_t GainHPbyStep, GainMPbyStep;
    int16_t DamageSelf, DamageMPAbsorb, DamageHPAbsorb;
    int16_t ImmunePoison, ImmuneStun, ImmuneStone, ImmuneConfuse, ImmuneBlind, ImmuneSilence,
        ImmuneInstantDeath;
    int16_t Poisoned, Stoned, Dead;
    int16_t UndeadRevive;
    int16_t MonstersDeadCount[1001];
    int16_t ClassesMastered[18];
};

// One battle slot. Slot 1 also carries the battle-wide counts that the references below expose, so
// resetting that slot as a whole zeroes them too.
struct BattleLogicDef {
    int16_t CharorMon;
    int16_t ReadTurn;
    int16_t MonID;
    int16_t PartyMemberID;
    int16_t TPartyMemberID;
    int16_t UPartyMemberID;
    int16_t UPartyMemberIDCount;
    int16_t AI;
    int32_t HP, HPMax, MP, MPMax;
    int16_t Level;
    int16_t HasteGage;
    int16_t Haste;
    int16_t SelectedCommandID;
    int16_t TargetID;
    int16_t SelectedSpellID;
    int16_t Dead;
    int16_t NoOneHere;
    int16_t CharBattleCount, TCharBattleCount, MonsterBattleCount, SummonBattleCount;
    int32_t Result;
    int32_t TempInt;
    int16_t CritcalHit;
    int16_t FinalSpellsID;
    int16_t Stuned, StunedRound;
    int16_t Poisoned, Stoned;
    int16_t Blinded;
    int16_t Confused, ConfusedRound;
    int16_t Silenced, Reflected;
    int16_t DeathCounted, DeathCountedRound;
    int16_t AIResult;
    int16_t Stolen;
    int16_t ItemStolenID;
    int16_t AttackNumber, SpellNumber;
    int16_t Mug;
    int16_t Blink;
    int16_t Regened, RegenedRound;
    int16_t SpendMPCost;
    int16_t SpellFailed;
    int16_t SummonActivated;
    int16_t SummonDead[1001];
    int16_t TurnReset;
};

// The world state of one map. The game-end code copies the leading records with memcpy, so the
// struct must stay free of members that own memory, such as std::string. It holds only 16-bit
// values, 10,860 bytes in all, which makes the full table nearly 11 MB.
struct SaveFilesDef {
    int16_t ShipX, ShipY;
    // Part of the proof that a game was finished: the check on a game-end file wants 0 or less for
    // game 1 and exactly 1 for games 2 and 3.
    int16_t ShipOwn;
    int16_t InShip;
    int16_t ShipFace;
    int16_t ShipLandID;
    int16_t BirdX, BirdY;
    // Must be 1, together with ShipOwn, for a game-end file of game 3 to count as finished.
    int16_t BirdOwn;
    int16_t InBird;
    int16_t BirdFace;
    int16_t BirdLandID;
    int16_t OutsideLandID, OutsideX, OutsideY;
    // Four parallel arrays: an entry is spread over the same index in each, so moving or removing
    // one has to touch all four.
    int16_t ReturnLandID[101], ReturnX[101], ReturnY[101], ReturnNameID[101];
    int16_t ReturnCount;
    int16_t SpriteX, SpriteY, LandID, MusicID, DayTime;
    int16_t NPCDead[1001];
    int16_t NPCVisable[1001];
    int16_t NPCGiveItem[1001];
    int16_t PermFlag[2001];
    // Must be 1 in record 1 before the game-end file is saved; with any other value a later load
    // does not mark that game as finished.
    int16_t GameEnd;
};

struct PartyItemsDef {
    // Signed 16 bits, so a count can go no higher than 32767.
    int16_t Quanity;
};

struct MenuDef {
    int32_t CommandID;
    int32_t CommandIDCount;
};

struct MapDef {
    int16_t ID1, ID2, BattleID;
};

struct NMapDef {
    int16_t NPCUnWalkable;
    int16_t ID1, ID2;
    int16_t TeleportToMapID, TeleportX, TeleportY, OverFlow;
    int16_t BattleID;
};

struct SolidsDef {
    // One byte per cell keeps the 500 x 500 grid at 250,000 bytes.
    uint8_t Passable;
};

struct BlocksDef {
    int16_t X, Y;
    int16_t Passable;
    int16_t ShipPassable;
    int16_t AnimateID;
    int16_t HPMPType;
    int16_t HPMPAmount;
};

struct DoorDef {
    int16_t X, Y;
    // As wide as the global DoorID, which holds the key id of the door faced. A single byte would
    // turn key 300 into 44.
    int16_t KeyItemID;
};

struct DWindowDef {
    int16_t IDX, IDY;
};

struct SpriteBlocksDef {
    int32_t IDX, IDY;
};

struct BattleSetupDef {
    int32_t MonID;
};

struct JoystickSetupDef {
    int32_t ID;
};

struct KeysSetupDef {
    int32_t ID;
    int32_t SoundSupport;
};

// Sizes count entry 0, so kParty = 11 allows indexes 0..10. kPartyItems equals kItems, which lets
// an item id index the bag directly, and kKeysSetup = 9 just covers the highest key entry, 8.
// Raise a size together with the table or enum it mirrors.
constexpr int kParty = 11, kBattleLogic = 14, kSaveFiles = 1001, kPartyItems = 1001, kMenu = 900,
              kWorldSize = 500, kTownSize = 100, kBlocks = 501, kDoor = 9, kDWindow = 11,
              kSpriteBlocks = 500, kSpriteFrames = 9, kBattleSetup = 8, kJoystickSetup = 20,
              kKeysSetup = 9;

extern PartyDef Party[kParty];
extern BattleLogicDef BattleLogic[kBattleLogic];
extern SaveFilesDef SaveFiles[kSaveFiles];
extern PartyItemsDef PartyItems[kPartyItems];
extern MenuDef Menu[kMenu];
// The column comes first, so the cells of one column lie next to each other in memory; a scan runs
// fastest with the row in the inner loop.
extern MapDef MapBlocks[kWorldSize][kWorldSize];   // [column][row]
extern NMapDef NMapBlocks[kTownSize][kTownSize];   // [column][row]
// Sized for the largest map. On a town map only the first 100 columns and rows correspond to cells
// of NMapBlocks.
extern SolidsDef Solids[kWorldSize][kWorldSize];   // [column][row] of the current map
extern BlocksDef Blocks1[kBlocks];
extern BlocksDef Blocks2[kBlocks];
extern DoorDef Door[kDoor];
extern DWindowDef DWindow[kDWindow];
extern SpriteBlocksDef SpriteBlocks[kSpriteBlocks][kSpriteFrames];
extern BattleSetupDef BattleSetup[kBattleSetup];
extern JoystickSetupDef JoystickSetup[kJoystickSetup];
extern KeysSetupDef KeysSetup[kKeysSetup];

// Record fields that serve as globals.
inline int16_t& PartyCharCount = Party[1].PartyCharCount;
// These are references, not copies: writing PartyGold writes Party[1].Gold at once, and whatever
// replaces record 1 replaces the gold with it.
inline int32_t& PartyGold = Party[1].Gold;
inline int16_t& PartyGoldUp = Party[1].GoldUp;
inline int16_t& PartyXPUp = Party[1].XPUp;
inline int16_t& PartyEncounterRateChange = Party[1].EncounterRateChange;
// Lives in record 5, outside members 1..4, so a loop over the members alone neither clears nor
// moves it.
inline int16_t& LeadMember = Party[5].AI;
inline int16_t& CharBattleCount = BattleLogic[1].CharBattleCount;
inline int16_t& MonsterBattleCount = BattleLogic[1].MonsterBattleCount;
inline int16_t& SummonBattleCount = BattleLogic[1].SummonBattleCount;
inline int16_t& SummonActivated = BattleLogic[1].SummonActivated;
inline int16_t& TCharBattleCount = BattleLogic[1].TCharBattleCount;
// Shares the Count field with FlagsCount's stored value in record 1; record 2 must therefore keep
// its own Count when flags are rewritten.
inline int16_t& TwinLandID = PermFlags[2].Count;
// Occupies the SpriteX of world record 2, so code that stores a position in that record would
// switch this setting.
inline int16_t& ShowCoordinates = SaveFiles[2].SpriteX;
// Sits in the same record as the cancel key (entry 2). Rebinding that key must change ID alone and
// leave SoundSupport as it is.
inline int32_t& WindowedMode = KeysSetup[2].SoundSupport;
// StatItemResult: BattleLogic[1].Result (amount), .TempInt (item id), .TargetID (member).
// LastReturnSquare: SaveFiles[2].OutsideLandID, .OutsideX (0 = none), .OutsideY.

// Key entries of the key settings file and joystick slots (the two numberings differ).
enum KeysSetupEntry {
    // Values are indexes into KeysSetup, starting at 1.
    KeysSetupMenu = 1,
    KeysSetupCancel = 2,
    KeysSetupConfirm = 3,
    KeysSetupUp = 4,
    KeysSetupRight = 5,
    KeysSetupDown = 6,
    KeysSetupLeft = 7,
    KeysSetupSearch = 8,
};
// Indexes into JoystickSetup. Only the four directions, 4..7, agree with the key entries: confirm
// is 3 there but 2 here, and menu is 1 there but 8 here, so an index from one enum must not be
// used on the other table.
enum JoystickSlot {
    ButtonCancel = 1,
    ButtonConfirm = 2,
    ButtonSearch = 3,
    ButtonUp = 4,
    ButtonRight = 5,
    ButtonDown = 6,
    ButtonLeft = 7,
    ButtonMenu = 8,
    ButtonJoyUp = 9,
    ButtonJoyRight = 10,
    ButtonJoyDown = 11,
    ButtonJoyLeft = 12,
};

// Text positions of the message window, in pixels.
constexpr int LineX = 145;
constexpr int LineY1 = 335, LineY2 = 350, LineY3 = 365, LineY4 = 380, LineY5 = 395, LineY6 = 410,
              LineY7 = 425, LineY8 = 440, LineY9 = 455;

}  // namespace lnf
