/*
 * Builds the whole data folder in a staging folder inside the output folder and moves it into
 * place once everything has succeeded. BuildSample prepares the library and the paths, and BuildIn
 * then runs the phases: shared records, one pass per game table, saving, pictures, contact sheet
 * and datafiles. The record phases work through global tables such as Speeches, MapValues,
 * Monsters and SetupGame, so their order matters: a table's maps need the resolved blocks, and the
 * game setup is saved after the table passes have filled it. Failures travel up as false with a
 * message in the error string, while file system exceptions are caught in BuildSample.
 */
#include "tools/SampleBuilder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <system_error>

#include <allegro.h>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "data/RecordFiles.h"
#include "data/SettingsFiles.h"
#include "engine/Audio.h"
#include "engine/Datafiles.h"
#include "tools/SampleArt.h"
#include "tools/SampleChecks.h"
#include "tools/SampleContactSheet.h"
#include "tools/SampleDatafile.h"
#include "tools/SampleFields.h"
#include "tools/SampleMaps.h"
#include "tools/SampleSheets.h"
#include "tools/SampleShops.h"
#include "tools/SampleSources.h"
#include "tools/SampleSpeechLinks.h"
#include "tools/SampleTextFit.h"

namespace lnf::sample {

namespace fs = std::filesystem;

namespace {

// Tables count from 1, so the folder list below has an unused entry 0. Games 3 and 4 share the
// last table.
constexpr int kTables = 3;
const char* const kTableFolders[kTables + 1] = {"", "game1", "game2", "game34"};

// The constant false lets a caller report and leave in one statement.
bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

// For failures of the Save functions, whose message is fetched from DataError.
bool DataFail(std::string& error) {
    error = DataError();
    return false;
}

// Goes back to the working folder it found, however the build ends.
struct WorkingFolder {
    // Initialised before the constructor body changes folder, so it holds the folder to return to.
    fs::path previous;
    explicit WorkingFolder(const fs::path& to) : previous(fs::current_path()) { fs::current_path(to); }
    // Takes the error code form because this may run while an exception unwinds, when a second one
    // would end the program.
    ~WorkingFolder() {
        std::error_code ec;
        fs::current_path(previous, ec);
    }
    // A copy would switch the folder back a second time, at the end of its own life.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
};

// Record sources of a folder, in name order, leaving out the given files.
std::vector<fs::path> RecordSources(const fs::path& dir, const std::set<std::string>& skip) {
    // A missing folder makes the directory iterator throw, which ends in BuildSample's handler.
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt" &&
            !skip.count(e.path().filename().string()))
            files.push_back(e.path());
    // Directory iteration has no fixed order. Sorting makes the records apply in the same
    // sequence, and the first error reported the same, on different machines.
    std::sort(files.begin(), files.end());
    return files;
}

// Reads one source file and applies its sections to the global tables in file order. It stops at
// the first bad section, with the earlier ones already applied. monsterLooks may be null, in which
// case Picture lines are not looked at.
bool ApplyRecordFile(const fs::path& path, bool tableFile, std::vector<std::string>* monsterLooks,
                     std::vector<ShownText>& shownTexts, std::string& error) {
    std::vector<Section> sections;
    if (!ReadRecordSource(path.string(), sections, error)) return false;
    for (const Section& s : sections) {
        // Speech and map records differ per table, the rest is shared. A speech section in the
        // shared folder is refused, and so is an item section in a game folder.
        const bool perTable = s.kind == "speech" || s.kind == "map";
        if (perTable != tableFile)
            return Fail(error, s.where + ": " + s.kind + " records belong in " +
                                   (perTable ? "a game folder" : "sample/shared"));
        if (!ApplySection(s, error)) return false;
        CollectShownTexts(s, shownTexts);
        if (s.kind != "monster" || !monsterLooks) continue;
        for (const Assignment& a : s.lines) {
            if (a.key != "Picture") continue;
            const std::vector<std::string> looks = MonsterLooks();
            if (std::find(looks.begin(), looks.end(), a.value) == looks.end())
                return Fail(error, a.where + ": no monster picture \"" + a.value + "\"");
            // Ids count from 1 and the list from 0: a section for monster 5 fills entry 4 and
            // grows the list to 5 if needed. Entries skipped that way stay empty, and a later
            // section for the same id replaces the look.
            for (int id : s.ids) {
                if (static_cast<int>(monsterLooks->size()) < id) monsterLooks->resize(id);
                (*monsterLooks)[id - 1] = a.value;
            }
        }
    }
    return true;
}

// What the table passes and the picture phase need from the shared sources besides the global
// records.
struct Shared {
    BlockTable blocks;
    std::vector<SpriteSource> sprites;
    std::vector<std::string> monsterLooks;
};

// Resolves the blocks, checks the sprites, then applies the remaining record files. The
// cross-checks wait until all files are in, since records may refer to others from a later file.
bool ReadShared(const fs::path& dir, Shared& shared, std::string& error) {
    std::vector<BlockSource> blocks;
    if (!ReadBlockSource((dir / "blocks.txt").string(), blocks, error) ||
        !ResolveBlocks(blocks, shared.blocks, error))
        return false;
    if (!ReadSpriteSource((dir / "sprites.txt").string(), shared.sprites, error) ||
        !CheckSprites(shared.sprites, error))
        return false;
    std::vector<ShownText> shownTexts;
    // These two have readers of their own and must not go through the record reader.
    for (const fs::path& p : RecordSources(dir, {"blocks.txt", "sprites.txt"}))
        if (!ApplyRecordFile(p, false, &shared.monsterLooks, shownTexts, error)) return false;
    if (!SetTableCounts(error) || !CheckShownTexts(shownTexts, error)) return false;
    // Gives the list one entry per monster. Monsters after the last one with a Picture line gain
    // empty entries, which the check below then gets to see.
    shared.monsterLooks.resize(Monsters[1].MonsterCount);
    return CheckSharedRecords(shared.monsterLooks, error) && CheckShopRecords(error);
}

bool SpriteDrawn(const Shared& shared, int id) {
    for (const SpriteSource& s : shared.sprites)
        if (s.id == id) return true;
    return false;
}

// Places a game's start, ship and bird from the markers of its first map.
bool PlaceGame(int game, const SampleMap& first, const BlockTable& blocks, std::string& error) {
    // Everything is checked before SetupGame is touched, so a refused map leaves the game's entry
    // as it was.
    const MapSource& s = first.source;
    const std::string at = first.source.path;
    if (!s.hasStart || !s.hasShip || !s.hasBird)
        return Fail(error, at + ": the first map of game " + std::to_string(game) +
                               " needs \"start\", \"ship\" and \"bird\"");
    int sc = 0, sr = 0, hc = 0, hr = 0, bc = 0, br = 0;
    if (!Locate(first, s.start, s.startWhere, sc, sr, error) ||
        !Locate(first, s.ship, s.shipWhere, hc, hr, error) ||
        !Locate(first, s.bird, s.birdWhere, bc, br, error))
        return false;
    for (const TeleportSource& t : s.teleports) {
        int c = 0, r = 0;
        if (Locate(first, t.at, t.where, c, r, error) && c == sc && r == sr)
            return Fail(error, s.startWhere + ": the start is a teleport square");
    }
    if (!OnFoot(first, blocks, sc, sr)) return Fail(error, s.startWhere + ": the start cannot be walked on");
    if (!Sailable(first, blocks, hc, hr)) return Fail(error, s.shipWhere + ": the ship must lie on water");
    // One walkable neighbour to the left, right, above or below is enough; diagonal ones do not
    // count.
    const bool shore = OnFoot(first, blocks, hc - 1, hr) || OnFoot(first, blocks, hc + 1, hr) ||
                       OnFoot(first, blocks, hc, hr - 1) || OnFoot(first, blocks, hc, hr + 1);
    if (!shore) return Fail(error, s.shipWhere + ": the ship must lie next to land to be boarded");
    if (!OnFoot(first, blocks, bc, br) || first.At(bc, br).id2 != 0)
        return Fail(error, s.birdWhere + ": the bird must sit on open ground");
    // The column shift applies to all three markers: a start at column 12, row 7 is stored as 11,
    // 7.
    SetupGameDef& g = SetupGame[game];
    // Stored the player's way: column - 1, row.
    g.StartingX = static_cast<int16_t>(sc - 1);
    g.StartingY = static_cast<int16_t>(sr);
    g.ShipX = static_cast<int16_t>(hc - 1);
    g.ShipY = static_cast<int16_t>(hr);
    g.BirdX = static_cast<int16_t>(bc - 1);
    g.BirdY = static_cast<int16_t>(br);
    return true;
}

// Handles one table from sources to saved files: read records, load all maps, check them against
// each other, place the games, then write. Loading and checking are separate loops because
// CheckMap is given the full list of maps.
bool BuildTable(int table, const fs::path& folder, const Shared& shared, std::string& error) {
    // Both arrays are reused for each table. Without clearing, records of the table before would
    // remain in slots this one does not fill.
    std::memset(Speeches, 0, sizeof Speeches);
    std::memset(MapValues, 0, sizeof MapValues);
    std::vector<ShownText> shownTexts;
    for (const fs::path& p : RecordSources(folder, {}))
        if (!ApplyRecordFile(p, true, nullptr, shownTexts, error)) return false;
    if (!CheckShownTexts(shownTexts, error) || !CheckTableRecords(table, error) ||
        !CheckSpeechLinks(table, error))
        return false;

    std::vector<SampleMap> maps;
    for (int m = 1; m < kMapValues; ++m) {
        // Unnamed slots are skipped, so map numbers may have gaps and a map's place in the list is
        // not its number.
        if (!Named(MapValues[m].Name)) continue;
        // The name field has a fixed size and may fill it without a closing zero, hence the
        // bounded length.
        const std::string name(MapValues[m].Name, strnlen(MapValues[m].Name, sizeof MapValues[m].Name));
        if (MapFilePath(table, name.c_str(), name.size()).empty())
            return Fail(error, "map " + std::to_string(m) + " of " + folder.string() +
                                   ": the name \"" + name + "\" cannot be a file name");
        maps.emplace_back();
        if (!LoadSampleMap(m, name, (folder / (name + ".map")).string(), shared.blocks, maps.back(), error))
            return false;
        // A Size other than 0 has to go with a town map, and 0 with a world map.
        if (maps.back().Town() != (MapValues[m].Size != 0))
            return Fail(error, maps.back().source.path + ": map " + std::to_string(m) +
                                   " has Size " + std::to_string(MapValues[m].Size) +
                                   ", which does not match its kind");
    }
    // Collects sprite numbers from the records and from the people on the maps. The set drops
    // duplicates and is ordered, so the lowest undrawn number is the one reported.
    std::set<int> sprites;
    CollectRecordSprites(sprites);
    for (const SampleMap& m : maps) {
        if (!CheckMap(m, maps, shared.blocks, error)) return false;
        for (const PersonSource& p : m.source.people) {
            if (!SpeechHasText(p.speech))
                return Fail(error, p.where + ": speech " + std::to_string(p.speech) + " has no text");
            sprites.insert(p.sprite);
        }
        for (const auto& entry : m.legend)
            if (entry.second.battle > 0 && !GroupHasMonster(entry.second.battle))
                return Fail(error, m.source.path + ": encounter group " +
                                       std::to_string(entry.second.battle) + " has no monster");
    }
    for (int id : sprites)
        if (!SpriteDrawn(shared, id))
            return Fail(error, "sprite " + std::to_string(id) + " is used by the data of " +
                                   folder.string() + " but has no look in sprites.txt");

    // Table 3 passes twice, for game 3 starting on map 1 and game 4 starting on map 166.
    for (int game = 1; game <= kSampleGames; ++game) {
        if (TableOfGame(game) != table) continue;
        const int first = FirstMapOfGame(game);
        // Stays null when the start map has no name and so was never loaded; the test below turns
        // that into an error.
        const SampleMap* map = nullptr;
        for (const SampleMap& m : maps)
            if (m.id == first) map = &m;
        if (!map || map->Town())
            return Fail(error, folder.string() + ": map " + std::to_string(first) +
                                   ", where game " + std::to_string(game) + " starts, must be a world map");
        if (!PlaceGame(game, *map, shared.blocks, error)) return false;
    }

    // Nothing of this table is written before this point, so a failed check leaves no map files
    // for it.
    fs::create_directories(MapFolder(table));
    for (const SampleMap& m : maps)
        if (!WriteMapFile(m, maps, MapFilePath(table, m.name.c_str(), m.name.size()), error)) return false;
    // Has to happen in this pass, as the next table clears both arrays.
    if (!SaveSpeeches(table) || !SaveMapValues(table)) return DataFail(error);
    return true;
}

// Must follow the table passes, because PlaceGame fills in the start, ship and bird positions that
// SaveSetupGame stores. The chain stops at the first save that fails.
bool SaveSharedRecords(std::string& error) {
    const bool ok = SaveItems() && SaveBattleCommands() && SaveShops() && SaveMonsters() &&
                    SaveSpells() && SaveBattles() && SaveReturn() && SaveCharacters() && SaveClass() &&
                    SaveBase() && SaveMovie() && SaveSetupGame();
    if (!ok) return DataFail(error);
    DefaultConfig();  // audio on, windowed
    DefaultJoystick();
    if (!SaveConfig() || !SaveJoystick()) return DataFail(error);
    return true;
}

struct Datafile {
    const char* path;
    std::vector<DatafileObject> objects;
};

// Gathers the objects of all five datafiles in memory, writes the files, then verifies them. An
// object's number is its place in the list, so the order of the loops and of the picture lists is
// part of the format.
bool WriteDatafiles(const std::vector<Picture>& graphics,
                    const std::vector<Picture>& screens, const std::vector<Picture>& monsters,
                    std::string& error) {
    std::vector<Datafile> files(5);
    files[0].path = kMusicDatafile;
    for (int n = 0; n < kTunes; ++n) {
        DatafileObject o;
        // The new message is put together before Fail overwrites error, so the reason given by
        // MidiObject is kept.
        if (!MidiObject(MakeTune(n), o, error)) return Fail(error, "tune " + std::to_string(n) + ": " + error);
        files[0].objects.push_back(std::move(o));
    }
    files[1].path = kSoundDatafile;
    for (int n = 0; n < kSounds; ++n) {
        const Pcm pcm = MakeSound(n);
        // The upper limit is the largest number that fits in 16 bits.
        if (pcm.samples.empty() || pcm.freq <= 0 || pcm.freq > 65535)
            return Fail(error, "sound " + std::to_string(n) + " is empty or has no valid rate");
        files[1].objects.push_back(SampleObject(pcm));
    }
    files[2].path = kMonsterDatafile;
    for (const Picture& p : monsters) files[2].objects.push_back(BitmapObject(p.get()));
    files[3].path = kGraphicsDatafile;
    for (const Picture& p : graphics) files[3].objects.push_back(BitmapObject(p.get()));
    files[4].path = kScreenDatafile;
    for (const Picture& p : screens) files[4].objects.push_back(BitmapObject(p.get()));
    for (const Datafile& f : files)
        if (!WriteDatafile(f.path, LNF_DATAFILE_PASSWORD, f.objects, error)) return false;
    // Verification gets the same objects that were written, so they must stay alive and unchanged
    // until here.
    for (const Datafile& f : files)
        if (!VerifyDatafile(f.path, LNF_DATAFILE_PASSWORD, f.objects, error)) return false;
    return true;
}

// Labels the pictures and hands them on. The entries hold plain pointers, so the three lists must
// outlive the call.
bool ComposeContact(const std::string& path, const std::vector<Picture>& graphics,
                  const std::vector<Picture>& screens, const std::vector<Picture>& monsters,
                  std::string& error) {
    static const char* const kinds[] = {"sprites", "layer-1 blocks", "layer-2 blocks", "misc",
                                        "sprites B"};
    static const char* const lights[] = {"day", "dusk", "night"};
    static const char* const screenNames[] = {
        "repel", "target cursor", "darkness", "lit darkness", "monster cursor", "ending 1",
        "ending 2", "ending 3", "ending 4", "game selection", "story 1", "story 2", "story 3",
        "story 4", "title 1", "title 2", "title 3", "title 4"};
    std::vector<LabelledPicture> all;
    // Sheets come in threes, one per light: sheet 7 gives 7 / 3 = 2, the layer-2 blocks, and 7 % 3
    // = 1, dusk. The label tables cover 15 sheets and 18 screens, so a further picture needs a
    // label too.
    for (std::size_t i = 0; i < graphics.size(); ++i)
        all.push_back({"Graphics " + std::to_string(i) + ": " + kinds[i / 3] + ", " + lights[i % 3],
                       graphics[i].get(), i % 3 == 0 ? 1 : 2});
    for (std::size_t i = 0; i < screens.size(); ++i)
        all.push_back({"Screenbmp " + std::to_string(i) + ": " + screenNames[i], screens[i].get(), 1});
    // Picture 0 belongs to monster 1, hence the i + 1.
    for (std::size_t i = 0; i < monsters.size(); ++i)
        all.push_back({"Monbit " + std::to_string(i) + ": " +
                           std::string(Monsters[i + 1].Name,
                                       strnlen(Monsters[i + 1].Name, sizeof Monsters[i + 1].Name)),
                       monsters[i].get(), 1});
    return ComposeContactSheet(path, all, error);
}

// Seconds spent in each phase, for the builder's closing line.
struct PhaseClock {
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::string report;
    // Adds the time since the previous mark, so phases must be marked in the order they run. The
    // report grows like "records and maps 1.20 s, pictures 0.85 s".
    void Mark(const char* phase) {
        const auto now = std::chrono::steady_clock::now();
        char text[64];
        std::snprintf(text, sizeof text, "%s%s %.2f s", report.empty() ? "" : ", ", phase,
                      std::chrono::duration<double>(now - last).count());
        report += text;
        last = now;
    }
};

bool BuildIn(const fs::path& staging, const fs::path& sources, std::string& phases, std::string& error) {
    // Relative names such as LNFData and contact.bmp now land in the staging folder. Leaving this
    // function switches back, before BuildSample moves and deletes that folder.
    WorkingFolder here(staging);
    PhaseClock clock;
    fs::create_directories("LNFData");
    // Clears the global state before the first source is read, so nothing from an earlier run in
    // the same process gets in.
    ResetState();
    Shared shared;
    if (!ReadShared(sources / "shared", shared, error)) return false;
    if (!WriteBlockFile(shared.blocks, error)) return false;
    for (int t = 1; t <= kTables; ++t)
        if (!BuildTable(t, sources / kTableFolders[t], shared, error)) return false;
    if (!SaveSharedRecords(error)) return false;
    clock.Mark("records and maps");

    std::vector<Picture> graphics, screens, monsters;
    if (!DrawGraphics(shared.blocks, shared.sprites, graphics, error) ||
        !DrawScreens(screens, error) || !DrawMonsters(shared.monsterLooks, monsters, error))
        return false;
    clock.Mark("pictures");
    // The bitmap must be complete before the converter starts, as that reads it from another
    // thread.
    if (!ComposeContact("contact.bmp", graphics, screens, monsters, error)) return false;
    clock.Mark("contact sheet");
    // The converter runs beside the datafile writing.
    std::string convertError;
    // The task writes convertError by reference, so that string is declared first and outlives the
    // future. If the datafile writing throws, the future's destructor still waits for the task.
    std::future<bool> converted = std::async(std::launch::async, [&convertError] {
        return ConvertContactSheet("contact.bmp", "contact.png", convertError);
    });
    const bool written = WriteDatafiles(graphics, screens, monsters, error);
    // Waits even if the writing failed; after this convertError can be read. When both fail, the
    // datafile error is the one reported.
    const bool png = converted.get();
    if (!written) return false;
    if (!png) return Fail(error, convertError);
    clock.Mark("datafiles and PNG");
    phases = clock.report;
    return true;
}

}  // namespace

// Games 1 and 2 have tables of their own; 3 and above share table 3.
int TableOfGame(int gameId) { return gameId >= 3 ? 3 : gameId; }
int FirstMapOfGame(int gameId) { return gameId == 4 ? 166 : 1; }

bool BuildSample(const std::string& outDir, const std::string& sourceDir, std::string& phases,
                 std::string& error) {
    // Starts Allegro without a screen driver, and only if it is not already running in this
    // process.
    if (!system_driver && install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return Fail(error, "the game library cannot start");
    // Set before any picture is made, since new bitmaps and colour values follow this depth.
    set_color_depth(16);
    // Clears any packfile password still set, so plain files are read and written unencrypted.
    packfile_password(nullptr);

    std::error_code ec;
    // Both paths are made absolute now, because BuildIn changes the working folder and relative
    // ones would then point elsewhere.
    const fs::path out = fs::absolute(outDir, ec);
    const fs::path sources = fs::absolute(sourceDir, ec);
    if (!fs::is_directory(sources / "shared", ec))
        return Fail(error, sources.string() + ": no sample sources here (shared/ is missing)");
    // Lies inside the output folder, so the final renames stay within one folder tree.
    const fs::path staging = out / ".staging";
    fs::remove_all(staging, ec);
    // Also false when the folder already exists, so leftovers that could not be removed stop the
    // build here.
    if (!fs::create_directories(staging, ec))
        return Fail(error, staging.string() + ": cannot be made (" + ec.message() + ")");
    bool ok = false;
    try {
        ok = BuildIn(staging, sources, phases, error);
        if (ok) {
            // The old data folder survives until the new one is complete. It has to go first,
            // because a rename cannot replace a folder that has files in it.
            fs::remove_all(out / "LNFData");
            fs::rename(staging / "LNFData", out / "LNFData");
            fs::rename(staging / "contact.png", out / "contact.png");
        }
    } catch (const fs::filesystem_error& e) {
        ok = Fail(error, e.what());
    }
    // Runs after success and failure alike. The error code form keeps a failed clean-up from
    // changing the result.
    fs::remove_all(staging, ec);
    return ok;
}

}  // namespace lnf::sample
