/*
 * Fills the global tables with a small set of linked records, and gives tests a scratch folder.
 * FillMinimalDatabase resets the state and then writes records that refer to each other by id:
 * hero 1 has class 1 and weapon 1, encounter group 1 holds monster 1. Call it before a test's own
 * changes to the tables, because it would overwrite them. TempWorkDir moves the whole process into
 * a new folder, so relative paths resolve there while the object lives.
 */
#include "tests/support/DbFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf::test {

namespace {
// N is deduced from the field itself, so a text that is too long is cut to N - 1 characters and
// still ends in a zero.
template <std::size_t N>
void SetText(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

void FillMinimalDatabase() {
    ResetState();

    for (int g = 1; g <= 4; ++g) {
        SetupGameDef& s = SetupGame[g];
        s.StartingX = 250;
        s.StartingY = 250;
        s.ShipX = 260;
        s.ShipY = 250;
        s.GItem1 = 1;
        s.CharacterID = 0;
        s.MaxLevel = 50;
        s.BirdX = 270;
        s.BirdY = 250;
    }

    CharacterDef& hero = Characters[1];
    SetText(hero.Name, "Hero");
    hero.ClassID = 1;
    hero.WeaponID = 1;
    hero.Level = 1;
    hero.SpriteID = 1;

    ClassDef& fighter = Class[1];
    SetText(fighter.Name, "Fighter");
    SetText(fighter.Nick, "Ftr");
    fighter.ClassCount = 1;
    fighter.CommandsStartWith[1] = 1;
    fighter.EquipableItemID[1] = 1;
    fighter.StrPercent = fighter.DefPercent = fighter.AglPercent = fighter.LuckPercent = 20;
    fighter.IntPercent = fighter.HastePercent = fighter.HPPercent = fighter.MPPercent = 20;
    fighter.MagDefPercent = 10;

    for (int level = 1; level <= 10; ++level) {
        BaseDef& b = Base[level];
        b.HPMin = 20;
        b.HPMax = 30;
        b.MPMin = 5;
        b.MPMax = 10;
        b.StrengthMin = b.DefenceMin = b.AgilityMin = b.IntMin = b.LuckMin = 3;
        b.StrengthMax = b.DefenceMax = b.AgilityMax = b.IntMax = b.LuckMax = 6;
        b.HasteMin = 5;
        b.HasteMax = 8;
        // The threshold grows with the square of the level: 0 at level 1, 10 at 2, 40 at 3 and 810
        // at 10.
        b.XP = level == 1 ? 0 : 10 * (level - 1) * (level - 1);
    }

    // The table's count is kept in record 1, and 499 is the id of the last item filled below.
    Items[1].ItemCount = 499;
    SetText(Items[1].Name, "Sword");
    Items[1].EquipmentType = 1;
    Items[1].StrBonus = 5;
    Items[1].BuyPrice = 50;
    Items[1].SellPrice = 25;
    SetText(Items[499].Name, "Map");
    Items[499].ItemType = 5;

    BattleCommands[1].Type = 1;
    SetText(BattleCommands[1].Name, "Attack");
    BattleCommands[2].Type = 2;
    SetText(BattleCommands[2].Name, "Magic");
    BattleCommands[2].SpellsEnabled[1] = 1;

    Spells[1].SpellCount = 1;
    SetText(Spells[1].Name, "Heal");
    Spells[1].MPCost = 3;
    Spells[1].UsedWhere = 2;
    Spells[1].LevelLearnedAt = 1;
    Spells[1].Effect = 2;
    Spells[1].MinAmount = 10;
    Spells[1].MaxAmount = 20;

    Monsters[1].MonsterCount = 1;
    SetText(Monsters[1].Name, "Slime");
    Monsters[1].Strength = 4;
    Monsters[1].Defence = 2;
    Monsters[1].Agility = 3;
    Monsters[1].HPMax = 15;
    Monsters[1].XP = 5;
    Monsters[1].Gold = 3;
    Monsters[1].Haste = 5;
    Monsters[1].Level = 1;
    Battles[1].MonID[1] = 1;

    SetText(MapValues[1].Name, "World");
    MapValues[1].Outside = 1;
    MapValues[1].Size = 0;
    MapValues[1].MusicID = 10;
    SetText(MapValues[2].Name, "Town");
    MapValues[2].Outside = 1;
    MapValues[2].Size = 1;
    MapValues[2].MusicID = 11;

    SetText(Speeches[1].Lines[1], "Long ago...");
    SetText(Speeches[4].Lines[1], "Welcome to town.");

    // Distinct joystick slot values, so each role has its own logical button.
    const int slots[kJoystickSetup] = {0, 0, 1, 2, 4, 5, 6, 7, 3, 4, 5, 6, 7};
    for (int s = 0; s < kJoystickSetup; ++s) JoystickSetup[s].ID = slots[s];
}

TempWorkDir::TempWorkDir() {
    // An empty previous_ means the old folder is unknown; the destructor then has nothing to
    // return to.
    if (!::getcwd(previous_, sizeof previous_)) previous_[0] = '\0';
    const char* tmp = std::getenv("TMPDIR");
    std::snprintf(path_, sizeof path_, "%s/lnfXXXXXX", tmp && *tmp ? tmp : "/tmp");
    // mkdtemp replaces the X's in path_ itself, so path_ holds the real name from here on. Going
    // on after a failure would leave the test writing in the folder it was started from, hence the
    // abort.
    if (!::mkdtemp(path_)) std::abort();
    if (::chdir(path_) != 0) std::abort();
    ::mkdir("LNFData", 0755);
}

TempWorkDir::~TempWorkDir() {
    // A known old folder is entered again before the temporary one is removed. If that fails, the
    // temporary folder stays.
    if (previous_[0] && ::chdir(previous_) != 0) return;
    const std::string command = std::string("rm -rf '") + path_ + "'";
    if (std::system(command.c_str()) != 0) return;
}

}  // namespace lnf::test
