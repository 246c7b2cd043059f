// Party and character rules: the copies between the party records and the battle slots, the
// stat roll, a new game, recruiting and class change, the equipment recomputation with the item
// skills, the command and spell lists, equipment optimisation and the equipment texts.
#pragma once

#include <cstdint>

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf {

// --- Party records and battle slots -------------------------------------------------------

void PartyToBattleStats();  // party records -> battle slots 1..4
void BattleToPartyStats();  // battle slots 1..CharBattleCount -> party records

// --- The stat roll ------------------------------------------------------------------------

// A random value in min..max plus percent - 20, never below 0. One generator value per call.
int32_t RollStat(int32_t min, int32_t max, int32_t percent);

// A member's first stats: the eight rolls on base record 1 with the percents of class
// `classId`, then HP and MP full.
void RollFirstStats(PartyDef& member, int classId);

// The gains of one level-up, by stat.
struct StatGains {
    int32_t HPMax, MPMax, Strength, Stamina, Int, Luck, Agility, Haste;
};

// Growth for reaching `level`: the eight rolls on base record `level` with the member's class,
// each added to its stat (HP and MP are not raised). A level past the base table gives nothing.
StatGains RollStatGrowth(PartyDef& member, int level);

// The base record of `level` (its growth ranges and the experience it needs), or nullptr when
// the table has no such level (past the last level, or below 0).
const BaseDef* BaseForLevel(int level);

// --- New game, recruiting, class change ---------------------------------------------------

void NewGame();  // a fresh party and world for the current game
// The set-up record of the current GameID; an empty record for a GameID outside 1..4.
const SetupGameDef& CurrentSetupGame();
// The ship and the bird wait at the current game's places on the map the game starts on,
// neither owned.
void PlaceShipAndBird();
void SetupPartyMember(int32_t PartyID);  // character PartyID joins as the last member
void ChangeClass(int32_t ID, int32_t NewClass, int32_t ResetLevel);

// --- Equipment recomputation --------------------------------------------------------------

// Whether a recomputation stores the spell chosen in the link menu.
enum class LinkSpells {
    Keep,          // every member keeps its linked spells (every caller but one)
    FromLinkMenu,  // the equipment menu has just put a linked item on: the spell under the
                   // link-menu cursors goes to that item's link slots of the member in CurrTurn
};

// Rebuilds every member's commands, derived stats, protections and item skills, then refills
// the battle slots and the command and spell lists.
void CalculateEquipment(LinkSpells links = LinkSpells::Keep);

// Applies the skills of item `ID` (0 = empty slot) to the member of battle slot
// `BattleLogicID`. Called by CalculateEquipment.
void CalculateCommands(int32_t ID, int32_t BattleLogicID);

// --- Command and spell lists --------------------------------------------------------------

void SetupCommands();  // every member's battle and field command lists
void SetupSpells();    // every member's battle and field spell lists, per command

// --- Equipment optimisation and texts -----------------------------------------------------

// True when class `classId` may wear item `itemId`; false for ids outside the tables
// (item ids above 500 are equipable by no class).
bool CanEquip(int classId, int itemId);

void OptimizeEquipment();  // the member of Menu[MenuStageEquipWho] puts on the strongest pieces
void GetWhoCanEquip();     // EquipStats, EquipBy and Priceless of every item

}  // namespace lnf
