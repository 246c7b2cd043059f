/*
 * Joins each record file's path to its layout, so that a table's loader and writer go through the
 * same description of the bytes. The result of LoadLayout or SaveLayout is passed back unchanged.
 * Speeches and map values have several files but a single table each in memory, so a load replaces
 * the rows of the game loaded before, and a save writes whatever rows are there at the time.
 */
#include "data/RecordFiles.h"

#include "data/FileIO.h"
#include "data/RecordLayouts.h"

namespace lnf {

bool LoadSpeeches(int gameId) { return LoadLayout(SpeechesPath(gameId), SpeechesLayout()); }
// The game id picks only the file, not the rows: after LoadSpeeches(2), SaveSpeeches(1) would
// write game 2's speeches into Speeches1.dat.
bool SaveSpeeches(int gameId) { return SaveLayout(SpeechesPath(gameId), SpeechesLayout()); }
bool LoadSpeeches1() { return LoadSpeeches(1); }
bool LoadSpeeches2() { return LoadSpeeches(2); }
bool LoadSpeeches3() { return LoadSpeeches(3); }
bool SaveSpeeches1() { return SaveSpeeches(1); }
bool SaveSpeeches2() { return SaveSpeeches(2); }
bool SaveSpeeches3() { return SaveSpeeches(3); }

// The file name is written out in both functions of a pair and has to stay the same in both, or a
// save would go to a file that the loader never opens.
bool LoadSetupGame() { return LoadLayout(RecordFilePath("SG.dat"), SetupGameLayout()); }
bool SaveSetupGame() { return SaveLayout(RecordFilePath("SG.dat"), SetupGameLayout()); }
bool LoadMonsters() { return LoadLayout(RecordFilePath("Monsters.dat"), MonstersLayout()); }
bool SaveMonsters() { return SaveLayout(RecordFilePath("Monsters.dat"), MonstersLayout()); }
bool LoadBase() { return LoadLayout(RecordFilePath("Base.dat"), BaseLayout()); }
bool SaveBase() { return SaveLayout(RecordFilePath("Base.dat"), BaseLayout()); }
bool LoadMovie() { return LoadLayout(RecordFilePath("Movies.dat"), MovieLayout()); }
bool SaveMovie() { return SaveLayout(RecordFilePath("Movies.dat"), MovieLayout()); }
bool LoadReturn() { return LoadLayout(RecordFilePath("Return.dat"), ReturnLayout()); }
bool SaveReturn() { return SaveLayout(RecordFilePath("Return.dat"), ReturnLayout()); }
bool LoadBattles() { return LoadLayout(RecordFilePath("Battles.dat"), BattlesLayout()); }
bool SaveBattles() { return SaveLayout(RecordFilePath("Battles.dat"), BattlesLayout()); }
bool LoadCharacters() { return LoadLayout(RecordFilePath("Character.dat"), CharactersLayout()); }
bool SaveCharacters() { return SaveLayout(RecordFilePath("Character.dat"), CharactersLayout()); }

bool LoadMapValues(int gameId) { return LoadLayout(MapValuesPath(gameId), MapValuesLayout()); }
bool SaveMapValues(int gameId) { return SaveLayout(MapValuesPath(gameId), MapValuesLayout()); }
bool LoadMapValues1() { return LoadMapValues(1); }
bool LoadMapValues2() { return LoadMapValues(2); }
bool LoadMapValues3() { return LoadMapValues(3); }
bool SaveMapValues1() { return SaveMapValues(1); }
bool SaveMapValues2() { return SaveMapValues(2); }
bool SaveMapValues3() { return SaveMapValues(3); }

// EquipStats is not in the layout, so a load leaves its values in memory as they were.
bool LoadItems() { return LoadLayout(RecordFilePath("Item.dat"), ItemsLayout()); }
bool SaveItems() { return SaveLayout(RecordFilePath("Item.dat"), ItemsLayout()); }
bool LoadShops() { return LoadLayout(RecordFilePath("Shops.dat"), ShopsLayout()); }
bool SaveShops() { return SaveLayout(RecordFilePath("Shops.dat"), ShopsLayout()); }
bool LoadSpells() { return LoadLayout(RecordFilePath("Spells.dat"), SpellsLayout()); }
// A MinAmount of 70000 makes this return false, because it does not fit the column's two bytes.
bool SaveSpells() { return SaveLayout(RecordFilePath("Spells.dat"), SpellsLayout()); }
bool LoadBattleCommands() {
    return LoadLayout(RecordFilePath("BattleCommands.dat"), BattleCommandsLayout());
}
bool SaveBattleCommands() {
    return SaveLayout(RecordFilePath("BattleCommands.dat"), BattleCommandsLayout());
}
bool LoadClass() { return LoadLayout(RecordFilePath("Class.dat"), ClassLayout()); }
bool SaveClass() { return SaveLayout(RecordFilePath("Class.dat"), ClassLayout()); }

}  // namespace lnf
