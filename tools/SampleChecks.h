// Cross-checks of the sample game's records before they are written: table-wide counts, and
// every id one record gives another (items, spells, commands, classes, characters, monsters,
// encounter groups, speeches, map table entries) naming something that exists.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace lnf::sample {

// A record's name is set (its first character is not 0).
bool Named(const char* name);
bool ItemNamed(int id);
bool SpeechHasText(int id);

// Sets the table-wide counts kept in record 1 (ItemCount, SpellCount, ClassCount,
// MonsterCount) from the highest named record, and refuses gaps where the game walks every id
// up to the count (spells, classes, monsters) and a missing item 1 or 499.
bool SetTableCounts(std::string& error);

// The shared records: base stats, classes, commands, items, characters, monsters (each with a
// picture look), the set-up records of the four games.
bool CheckSharedRecords(const std::vector<std::string>& monsterLooks, std::string& error);

// An encounter group that can be drawn from: it flags at least one named monster.
bool GroupHasMonster(int group);

// The speeches and map table entries of one map table (Speeches and MapValues hold them).
bool CheckTableRecords(int table, std::string& error);

// Every sprite id the data uses: characters, sprite speeches, the ship, bird and undead sprites
// (people are added by the map code).
void CollectRecordSprites(std::set<int>& sprites);

}  // namespace lnf::sample
