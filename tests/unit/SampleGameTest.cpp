// The sample game as the build leaves it in ${LNF_BINARY_DIR}/sample: every file start-up
// reads loads with the game's own loaders or the library, the datafiles hold the objects the
// game takes by number, and the maps hang together (map files present, teleport targets on
// their maps, encounter groups with monsters, every sprite in use drawn).
#include <gtest/gtest.h>

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "data/RecordFiles.h"
#include "data/SettingsFiles.h"

namespace lnf {
namespace {

// Enters the built sample folder for each test, lets the loaders fill the global tables and then
// reads those tables directly. Order matters: MapValues supplies the name and size by which
// LoadMapFile finds a map, and the block records must be loaded before Walkable can judge a cell.
// There is one set of cell, people and flag tables, overwritten by each LoadMapFile call, so a
// test takes what it needs from a map before loading the next. Pictures and sounds come through
// LoadWithPassword and are freed with unload_datafile.
const std::string kSampleDir = std::string(LNF_BINARY_DIR) + "/sample";

// The built sample folder as the working folder for the lifetime of the object.
class SampleFolder {
public:
    SampleFolder() {
        // An empty string records that the old folder is unknown, and the destructor then makes no
        // attempt to go back.
        if (!::getcwd(previous_, sizeof previous_)) previous_[0] = '\0';
        entered_ = ::chdir(kSampleDir.c_str()) == 0;
    }
    ~SampleFolder() {
        // A destructor cannot report failure to its caller, and tests run later in the same
        // process would resolve relative paths from the wrong folder, so the process ends here.
        if (previous_[0] && ::chdir(previous_) != 0) std::abort();
    }
    // A copy would change the working folder a second time when destroyed.
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    char previous_[4096];
    bool entered_ = false;
};

void StartLibrary() {
    // Allegro sets system_driver once it is installed, so tests sharing a process install it just
    // once. SYSTEM_NONE needs no display.
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);
    // Bitmaps are converted to the current colour depth as a datafile loads, so this has to come
    // before any load.
    set_color_depth(16);
}

// The packfile password is global to Allegro. It is set for this one load and cleared again,
// because LoadMapFile opens its files without one. Returns null when the load fails; otherwise the
// caller owns the datafile.
DATAFILE* LoadWithPassword(const char* path) {
    packfile_password(LNF_DATAFILE_PASSWORD);
    DATAFILE* d = load_datafile(path);
    packfile_password(nullptr);
    return d;
}

// Allegro closes a datafile array with a DAT_END object, which is not counted here. The pointer
// must not be null, so callers assert that first.
int Count(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}

bool Named(const char* name) { return name[0] != '\0'; }

// Reads a map file through the packed-file layer (no password) and decodes it into the cell,
// people and flag tables.
bool LoadMapFile(int table, int map, std::string& why) {
    const MapValueDef& v = MapValues[map];
    const std::string path = MapFilePath(table, v.Name, sizeof v.Name);
    const bool world = v.Size == 0;
    const std::size_t expected = world ? kWorldMapFileSize : kTownMapFileSize;
    PACKFILE* f = pack_fopen(path.c_str(), F_READ_PACKED);
    if (!f) {
        why = path + ": cannot be opened";
        return false;
    }
    // One byte more than the layout needs, so that a file which is too long shows up: it unpacks
    // to expected + 1 bytes and fails the comparison, where an exact buffer would hide the
    // surplus.
    std::vector<uint8_t> bytes(expected + 1);
    const long got = pack_fread(bytes.data(), static_cast<long>(bytes.size()), f);
    pack_fclose(f);
    if (got != static_cast<long>(expected)) {
        why = path + ": " + std::to_string(got) + " bytes unpacked, " + std::to_string(expected) +
              " expected";
        return false;
    }
    // Decoding waits until the size matches, since the layout is applied to the buffer without
    // being told its length.
    layout::Decode(world ? WorldMapLayout() : TownMapLayout(), bytes.data());
    return true;
}

// The cell of the loaded map (column, row) as the field walks it: enterable on foot.
bool Walkable(bool world, int column, int row) {
    // Columns and rows count from 1, and the highest valid index is one below the size constant.
    // Anything outside is refused before the cell tables are indexed.
    const int last = world ? kWorldSize - 1 : kTownSize - 1;
    if (column < 1 || row < 1 || column > last || row > last) return false;
    const int id1 = world ? MapBlocks[column][row].ID1 : NMapBlocks[column][row].ID1;
    const int id2 = world ? MapBlocks[column][row].ID2 : NMapBlocks[column][row].ID2;
    // Layer 1 needs a real block, numbered from 1, whereas 0 on layer 2 means nothing lies on top.
    // The upper bounds protect the Blocks1 and Blocks2 lookups below.
    if (id1 < 1 || id1 >= kBlocks || id2 < 0 || id2 >= kBlocks) return false;
    // The two layers use different rules: a layer-1 block stops the walker when Passable is
    // exactly 1 or ShipPassable is not 0, a layer-2 block when Passable is anything but 0.
    return Blocks1[id1].Passable != 1 && Blocks1[id1].ShipPassable == 0 &&
           (id2 == 0 || Blocks2[id2].Passable == 0);
}

class SampleGame : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        ASSERT_TRUE(folder_.Entered()) << kSampleDir << " is missing: build the sample_data target";
    }
    // Constructed with the fixture, so the folder is already entered when SetUp runs, and left
    // again when the fixture is destroyed, even after a failed assertion.
    SampleFolder folder_;
};

TEST_F(SampleGame, EveryRecordAndSettingsFileLoadsAtItsExactSize) {
    const struct {
        const char* what;
        bool (*load)();
    } files[] = {
        {"Speeches1", LoadSpeeches1},   {"Speeches2", LoadSpeeches2},
        {"Speeches3", LoadSpeeches3},   {"SG", LoadSetupGame},
        {"Monsters", LoadMonsters},     {"Base", LoadBase},
        {"Movies", LoadMovie},          {"Return", LoadReturn},
        {"Battles", LoadBattles},       {"Character", LoadCharacters},
        {"Maps1", LoadMapValues1},      {"Maps2", LoadMapValues2},
        {"Maps3", LoadMapValues3},      {"Item", LoadItems},
        {"Shops", LoadShops},           {"Spells", LoadSpells},
        {"BattleCommands", LoadBattleCommands}, {"Class", LoadClass},
        {"LNFCfg", LoadConfig},         {"Joystick", LoadJoystick},
        {"LNC", [] { return LoadLayout(kBlockFilePath, BlockFileLayout()); }},
    };
    // EXPECT rather than ASSERT, so one run names every file that fails to load.
    for (const auto& f : files) EXPECT_TRUE(f.load()) << f.what << ": " << DataError();

    // Audio on and a window; every role has its own joystick button.
    EXPECT_EQ(0, KeysSetup[KeysSetupMenu].SoundSupport);
    EXPECT_EQ(1, KeysSetup[KeysSetupCancel].SoundSupport);
    std::set<int> buttons;
    for (int slot = ButtonCancel; slot <= ButtonMenu; ++slot) {
        EXPECT_TRUE(JoystickSetup[slot].ID >= 0 && JoystickSetup[slot].ID < 32) << slot;
        buttons.insert(JoystickSetup[slot].ID);
    }
    // The set drops duplicates, so two roles sharing a button would leave fewer than eight
    // entries.
    EXPECT_EQ(8u, buttons.size());

    // What a new game and the story screen need.
    EXPECT_TRUE(Named(Items[1].Name) && Named(Items[499].Name));
    // Record 1 carries the count for its whole table; monsters, people and flags are counted the
    // same way further down.
    EXPECT_GE(Items[1].ItemCount, 499);
    for (int g = 1; g <= 4; ++g) {
        // CharacterID is stored one below the record index: a stored 0 means Characters[1].
        const int hero = SetupGame[g].CharacterID + 1;
        EXPECT_TRUE(Named(Characters[hero].Name)) << "hero of game " << g;
        EXPECT_TRUE(Named(Class[Characters[hero].ClassID].Name)) << "class of the hero of game " << g;
    }
    // Each level must need strictly more than the one before; two equal neighbours fail too.
    for (int level = 2; level <= 99; ++level) EXPECT_GT(Base[level].XP, Base[level - 1].XP) << level;
}

TEST_F(SampleGame, DatafilesHoldTheObjectsTheGameTakesByNumber) {
    StartLibrary();
    // The monster count read here becomes the expected number of pictures in Monbit.dat, and the
    // block records give the cells checked against the sheets.
    ASSERT_TRUE(LoadMonsters()) << DataError();
    ASSERT_TRUE(LoadLayout(kBlockFilePath, BlockFileLayout())) << DataError();

    EXPECT_EQ(nullptr, load_datafile("LNFData/Graphics.dat")) << "datafiles are packed with the password";

    const struct {
        const char* path;
        int count;
        int type;
    } files[] = {
        {"LNFData/Music.dat", 61, DAT_MIDI},
        {"LNFData/Sound.dat", 22, DAT_SAMPLE},
        {"LNFData/Monbit.dat", Monsters[1].MonsterCount, DAT_BITMAP},
        {"LNFData/Graphics.dat", 15, DAT_BITMAP},
        {"LNFData/Screenbmp.dat", 18, DAT_BITMAP},
    };
    for (const auto& f : files) {
        DATAFILE* d = LoadWithPassword(f.path);
        ASSERT_NE(nullptr, d) << f.path;
        EXPECT_EQ(f.count, Count(d)) << f.path;
        for (int i = 0; i < Count(d); ++i) EXPECT_EQ(f.type, d[i].type) << f.path << " object " << i;
        unload_datafile(d);
    }

    DATAFILE* monsters = LoadWithPassword("LNFData/Monbit.dat");
    ASSERT_NE(nullptr, monsters);
    for (int i = 0; i < Count(monsters); ++i) {
        const BITMAP* b = static_cast<const BITMAP*>(monsters[i].dat);
        EXPECT_TRUE(b->w <= 80 && b->h <= 80) << "monster picture " << i;
    }
    unload_datafile(monsters);

    // Graphics: sprites 800x832, blocks (every block's cell on the sheet), misc, sprites B.
    DATAFILE* g = LoadWithPassword("LNFData/Graphics.dat");
    ASSERT_NE(nullptr, g);
    ASSERT_EQ(15, Count(g));
    // Sheets come in threes, one for each light, so an index is 3 * kind + set: 0 to 2 sprites, 3
    // to 5 layer 1, 6 to 8 layer 2, 9 to 11 misc, 12 to 14 sprites B. The count asserted above
    // keeps these indices in range.
    auto sheet = [g](int i) { return static_cast<BITMAP*>(g[i].dat); };
    for (int set = 0; set < 3; ++set) {
        EXPECT_TRUE(sheet(set)->w == 800 && sheet(set)->h == 832) << "sprite sheet " << set;
        EXPECT_TRUE(sheet(12 + set)->w == 800 && sheet(12 + set)->h == 1184) << "sprite sheet B " << set;
        EXPECT_TRUE(sheet(9 + set)->w >= 608 && sheet(9 + set)->h >= 32) << "misc sheet " << set;
        for (int b = 1; b < kBlocks; ++b) {
            // X and Y count cells of 32 pixels. A block with X = 3 covers pixel columns 96 to 127,
            // so its sheet must be at least 128 wide.
            EXPECT_TRUE(32 * Blocks1[b].X + 31 < sheet(3 + set)->w &&
                        32 * Blocks1[b].Y + 31 < sheet(3 + set)->h)
                << "layer-1 block " << b;
            EXPECT_TRUE(32 * Blocks2[b].X + 31 < sheet(6 + set)->w &&
                        32 * Blocks2[b].Y + 31 < sheet(6 + set)->h)
                << "layer-2 block " << b;
        }
    }
    // Day, dusk and night differ in light.
    for (int kind = 0; kind < 5; ++kind) {
        BITMAP* day = sheet(3 * kind);
        BITMAP* night = sheet(3 * kind + 2);
        bool differs = false;
        // Samples every second row and column and stops at the first difference, since one
        // differing pixel is enough.
        for (int y = 0; y < day->h && !differs; y += 2)
            for (int x = 0; x < day->w && !differs; x += 2)
                differs = getpixel(day, x, y) != getpixel(night, x, y);
        EXPECT_TRUE(differs) << "sheet kind " << kind << " looks the same by day and by night";
    }
    unload_datafile(g);

    DATAFILE* s = LoadWithPassword("LNFData/Screenbmp.dat");
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(18, Count(s));
    const struct {
        // Both ends are included: {5, 8, 650, 320} covers pictures 5, 6, 7 and 8.
        int first, last, w, h;
    } sizes[] = {{0, 0, 80, 80},   {1, 1, 16, 16},    {2, 3, 640, 480}, {4, 4, 16, 16},
                 {5, 8, 650, 320}, {9, 9, 500, 600}, {10, 13, 650, 320}, {14, 17, 500, 600}};
    for (const auto& size : sizes)
        for (int i = size.first; i <= size.last; ++i) {
            const BITMAP* b = static_cast<const BITMAP*>(s[i].dat);
            EXPECT_TRUE(b->w == size.w && b->h == size.h)
                << "screen picture " << i << " is " << b->w << "x" << b->h;
        }
    unload_datafile(s);
}

TEST_F(SampleGame, MapsTeleportsEncountersAndSpritesHangTogether) {
    StartLibrary();
    for (auto load : {LoadSetupGame, LoadMonsters, LoadBattles, LoadCharacters})
        ASSERT_TRUE(load()) << DataError();
    ASSERT_TRUE(LoadLayout(kBlockFilePath, BlockFileLayout())) << DataError();

    std::set<int> sprites = {22, 56, 82};  // the ship, an undead lead, the bird
    for (int c = 1; c < kCharacters; ++c)
        if (Named(Characters[c].Name)) sprites.insert(Characters[c].SpriteID);

    // The null entry lets the table number serve as the index; the loop starts at 1 and never
    // calls it.
    bool (*const loadTable[])() = {nullptr, LoadMapValues1, LoadMapValues2, LoadMapValues3};
    for (int table = 1; table <= 3; ++table) {
        ASSERT_TRUE(loadTable[table]()) << DataError();
        ASSERT_TRUE(Named(MapValues[1].Name) && MapValues[1].Size == 0)
            << "map 1 of table " << table << " is a world map";
        if (table == 3) {
            ASSERT_TRUE(Named(MapValues[166].Name) && MapValues[166].Size == 0)
                << "game 4 starts on map 166, a world map";
        }

        struct Teleport {
            int from, target, tx, ty;
        };
        // Teleports are gathered first and followed after the map loop, because loading a target
        // map would overwrite the PermFlags being walked.
        std::vector<Teleport> teleports;
        for (int m = 1; m < kMapValues; ++m) {
            if (!Named(MapValues[m].Name)) continue;
            std::string why;
            ASSERT_TRUE(LoadMapFile(table, m, why)) << why;
            const bool world = MapValues[m].Size == 0;
            const int last = world ? kWorldSize - 1 : kTownSize - 1;
            for (int c = 1; c <= last; ++c)
                for (int r = 1; r <= last; ++r) {
                    const int group = world ? MapBlocks[c][r].BattleID : NMapBlocks[c][r].BattleID;
                    if (group == 0) continue;
                    bool monster = false;
                    // MonID is indexed by monster number and holds a mark, not a list of numbers:
                    // MonID[7] == 1 puts monster 7 in the group.
                    for (int id = 1; id <= Monsters[1].MonsterCount; ++id) monster |= Battles[group].MonID[id] == 1;
                    ASSERT_TRUE(monster) << "map " << m << " of table " << table << ": group " << group
                                         << " names no monster";
                }
            for (int n = 1; n <= NPC[1].NPCCount; ++n) {
                sprites.insert(NPC[n].SpriteID);
                // People are stored with their true column, so no 1 is added as there is for
                // teleports and starting squares.
                EXPECT_TRUE(Walkable(world, NPC[n].X, NPC[n].Y)) << "person " << n << " of map " << m;
            }
            for (int f = 1; f <= PermFlags[1].Count; ++f)
                if (PermFlags[f].Type == 1)
                    teleports.push_back({m, PermFlags[f].Amount, PermFlags[f].TX, PermFlags[f].TY});
        }
        for (const Teleport& t : teleports) {
            // The range test comes first because the name lookup indexes MapValues with the
            // target. With TX 9 and TY 20, the landing cell checked below is column 10, row 20.
            ASSERT_TRUE(t.target >= 1 && t.target < kMapValues && Named(MapValues[t.target].Name))
                << "teleport of map " << t.from << " leads to map " << t.target;
            std::string why;
            ASSERT_TRUE(LoadMapFile(table, t.target, why)) << why;
            // Flags keep their target the player's way: the cell is column TX + 1, row TY.
            EXPECT_TRUE(Walkable(MapValues[t.target].Size == 0, t.tx + 1, t.ty))
                << "teleport of map " << t.from << " of table " << table << " lands off map "
                << t.target << " at (" << t.tx << ", " << t.ty << ")";
        }
        for (int game = 1; game <= 4; ++game) {
            // Games 1 and 2 use the map table of their own number, and games 3 and 4 share table
            // 3.
            if ((game >= 3 ? 3 : game) != table) continue;
            const int first = game == 4 ? 166 : 1;
            std::string why;
            ASSERT_TRUE(LoadMapFile(table, first, why)) << why;
            const SetupGameDef& s = SetupGame[game];
            // The first map can be treated as a world map because map 1, and map 166 for table 3,
            // were asserted to be one above.
            EXPECT_TRUE(Walkable(true, s.StartingX + 1, s.StartingY)) << "start of game " << game;
            EXPECT_TRUE(s.StartingX >= 15 && s.StartingX <= 484 && s.StartingY >= 15 &&
                        s.StartingY <= 484)
                << "game " << game << " starts within the world wrap";
        }
    }

    // Every sprite in use has its eight frames drawn.
    DATAFILE* g = LoadWithPassword("LNFData/Graphics.dat");
    ASSERT_NE(nullptr, g);
    BITMAP* main = static_cast<BITMAP*>(g[0].dat);
    BITMAP* second = static_cast<BITMAP*>(g[12].dat);
    for (int sprite : sprites) {
        // Keeps the frames on the sheets: frame 8 of sprite 195 is cell 1560, row 62, which is row
        // 36 of the second sheet and ends at pixel row 1183 of 1184.
        ASSERT_TRUE(sprite >= 1 && sprite <= 195) << sprite;
        for (int frame = 1; frame <= 8; ++frame) {
            // Frames run on from sprite to sprite, 25 cells to a row, and the main sheet holds
            // rows 0 to 25. Sprite 82 crosses over: its frame 1 is cell 649, column 24 of row 25,
            // and its frame 2 is cell 650, column 0 of row 26, drawn at the top of the second
            // sheet.
            const int n = (sprite - 1) * 8 + frame, column = n % 25, row = n / 25;
            BITMAP* sheet = row <= 25 ? main : second;
            const int y0 = 32 * (row <= 25 ? row : row - 26);
            bool drawn = false;
            // One pixel that is not the mask colour counts as drawn; a cell filled with the mask
            // colour would be invisible.
            for (int y = y0; y < y0 + 32 && !drawn; ++y)
                for (int x = 32 * column; x < 32 * column + 32 && !drawn; ++x)
                    drawn = getpixel(sheet, x, y) != bitmap_mask_color(sheet);
            EXPECT_TRUE(drawn) << "sprite " << sprite << " frame " << frame << " is not drawn";
        }
    }
    unload_datafile(g);
}

// The field menu has something to work on in game 1: a better weapon and a seed at the start,
// and on its maps a cursed piece, a spell book teaching a field spell of return, a key with the
// spot it opens, and return squares naming return points.
TEST_F(SampleGame, GameOneGivesTheMenuSomethingForEveryPage) {
    StartLibrary();
    for (auto load : {LoadSetupGame, LoadItems, LoadSpells, LoadReturn, LoadClass,
                      LoadBattleCommands, LoadCharacters, LoadMapValues1})
        ASSERT_TRUE(load()) << DataError();
    ASSERT_TRUE(LoadLayout(kBlockFilePath, BlockFileLayout())) << DataError();
    const SetupGameDef& g = SetupGame[1];
    const CharacterDef& hero = Characters[g.CharacterID + 1];
    // Starts with the four items given at the start; the map loop adds what can be found, and the
    // set keeps each item number once.
    std::set<int> found = {g.GItem1, g.GItem2, g.GItem3, g.GItem4};
    std::set<int> keySpots, returnPoints;
    for (int m = 1; m < kMapValues; ++m) {
        if (!Named(MapValues[m].Name)) continue;
        std::string why;
        ASSERT_TRUE(LoadMapFile(1, m, why)) << why;
        for (int f = 1; f <= PermFlags[1].Count; ++f) {
            const PermFlagsDef& flag = PermFlags[f];
            if (flag.Type == 2 || flag.Type == 4) found.insert(flag.Amount);
            if (flag.Type == 8) returnPoints.insert(flag.Amount);
            // Types 2, 4 and 8 are dealt with above, so just key spots reach the block checks.
            if (flag.Type != 10) continue;
            keySpots.insert(flag.Amount);
            // Flags store the column one too low, so a flag with X 4 lies in column 5; the row is
            // used as it stands.
            const int id1 = NMapBlocks[flag.X + 1][flag.Y].ID1;
            EXPECT_EQ(1, Blocks1[id1].Passable) << "the key spot of map " << m << " is shut";
            EXPECT_EQ(0, Blocks1[Items[flag.Amount].NewBlockID].Passable) << "its key opens it";
        }
    }
    // Each mark may be met by a different item. Once set, none is cleared by a later item.
    bool better = false, cursed = false, seed = false, book = false, key = false;
    for (int i : found) {
        const ItemDef& it = Items[i];
        // A single item must meet all of this at once: an uncursed weapon, stronger than the one
        // the hero carries and allowed to the hero's class.
        if (it.ItemType == 0 && it.EquipmentType == 1 && it.Cursed == 0 &&
            it.StrBonus > Items[hero.WeaponID].StrBonus && Class[hero.ClassID].EquipableItemID[i] == 1)
            better = true;
        cursed |= it.ItemType == 0 && it.Cursed == 1 && Class[hero.ClassID].EquipableItemID[i] == 1;
        seed |= it.ItemType == 3 && it.MinAmount <= it.MaxAmount;
        if (it.ItemType == 2) {
            // SpellID is stored one below the spell's record, and the same + 1 is needed to look
            // the spell up under BattleCommands[2].
            const SpellDef& s = Spells[it.SpellID + 1];
            book |= s.AutoLearnedatLvl == 1 && s.Effect == 12 && s.UsedWhere != 0 &&
                    BattleCommands[2].SpellsEnabled[it.SpellID + 1] == 1;
        }
        // A key counts only if some map has a spot naming that same item. Spots were collected
        // from all maps first, so the two may lie on different maps.
        key |= it.ItemType == 4 && keySpots.count(i) == 1;
    }
    EXPECT_TRUE(better) << "a better weapon for the hero";
    EXPECT_TRUE(cursed) << "a cursed piece the hero can put on";
    EXPECT_TRUE(seed) << "a stat seed";
    EXPECT_TRUE(book) << "a spell book teaching a field spell of return";
    EXPECT_TRUE(key) << "a key item and its spot";
    EXPECT_FALSE(returnPoints.empty()) << "return squares";
    // The range is tested before the point indexes Return. The name is wrapped in std::string so
    // that text is compared, not addresses.
    for (int p : returnPoints)
        EXPECT_TRUE(p >= 1 && p < kReturn && std::string(Return[p].Name) != "None") << p;
}

}  // namespace
}  // namespace lnf
