// Loading world and town maps and the block definitions.
//
// A load first reads the whole map file and LNFData/LNC.dat and checks their sizes; only when
// both are good are the tables touched, so a missing or damaged file leaves the map that was
// loaded before in place; a refusal is noted in DataError() for the caller to tell, once. Values
// that would index past a table (block and animation ids, encounter groups, sprite frames,
// counts, teleport targets, people off the map) are mapped to nothing right after decoding, so
// every later user can trust them.
#include <allegro.h>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "data/RecordFiles.h"
#include "data/RecordLayouts.h"
#include "engine/Audio.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/Pages.h"
#include "engine/Startup.h"
#include "engine/Walking.h"

namespace lnf {

int16_t PlaceID1;

namespace {

constexpr int kMaxBlockId = kBlocks - 1;          // 500
constexpr int kMaxBattleId = kBattles - 1;        // 1000
constexpr int kMaxPeople = kNPC - 1;              // 50
constexpr int kMaxFlags = kPermFlags - 1;         // 300
constexpr int kMaxMapId = kMapValues - 1;         // 1000
constexpr int kMaxSpriteId = kSpriteBlocks - 1;   // 499

// The map whose cells are in the tables (0 before the first load).
int loadedLandID = 0;

// Reads the unpacked stream of a file of the packed-file layer; true when it holds exactly
// `expected` bytes.
bool ReadPacked(const std::string& path, std::size_t expected, std::vector<uint8_t>& bytes) {
    packfile_password(nullptr);  // map files are never encrypted
    if (::access(path.c_str(), F_OK) != 0) {
        SetDataError(path + ": no such map file");
        return false;
    }
    PACKFILE* f = pack_fopen(path.c_str(), F_READ_PACKED);
    if (!f) {
        SetDataError(path + ": cannot be opened as a packed file");
        return false;
    }
    bytes.resize(expected + 1);
    const long got = pack_fread(bytes.data(), static_cast<long>(expected + 1), f);
    const bool failed = pack_ferror(f) != 0;
    pack_fclose(f);
    if (failed || got < 0) {
        SetDataError(path + ": read error");
        return false;
    }
    if (static_cast<std::size_t>(got) != expected) {
        // The sizes unpacked say little to someone looking at the file: its size on disk too.
        struct stat st {};
        const std::string onDisk = ::stat(path.c_str(), &st) == 0
                                       ? " (" + std::to_string(st.st_size) + " bytes on disk)"
                                       : "";
        const std::string unpacked = static_cast<std::size_t>(got) > expected
                                         ? "more than " + std::to_string(expected)
                                         : std::to_string(got);
        SetDataError(path + (static_cast<std::size_t>(got) > expected
                                 ? ": the packed contents are too long"
                                 : ": the packed contents are cut short") +
                     ": they unpack to " + unpacked + " bytes, expected " +
                     std::to_string(expected) + onDisk);
        return false;
    }
    bytes.resize(expected);
    return true;
}

bool ReadBlockFile(std::vector<uint8_t>& bytes) {
    return ReadExact(kBlockFilePath, kBlockFileSize, bytes);
}

int16_t InRangeOr0(int16_t v, int max) { return v >= 0 && v <= max ? v : 0; }

void DecodeBlocks(const std::vector<uint8_t>& bytes) {
    layout::Decode(BlockFileLayout(), bytes.data());
    for (int b = 1; b <= kMaxBlockId; ++b) {
        Blocks1[b].AnimateID = InRangeOr0(Blocks1[b].AnimateID, kMaxBlockId);
        Blocks2[b].AnimateID = InRangeOr0(Blocks2[b].AnimateID, kMaxBlockId);
    }
}

template <typename Cell, std::size_t N>
void SanitizeCells(Cell (&cells)[N][N]) {
    for (std::size_t x = 1; x < N; ++x)
        for (std::size_t y = 1; y < N; ++y) {
            Cell& c = cells[x][y];
            c.ID1 = InRangeOr0(c.ID1, kMaxBlockId);
            c.ID2 = InRangeOr0(c.ID2, kMaxBlockId);
            c.BattleID = InRangeOr0(c.BattleID, kMaxBattleId);
        }
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// People and flag squares straight from the file: counts within the tables, sprite frames
// within the sheet table, teleports only to a map of the table and a cell of that map.
void SanitizePeopleAndFlags() {
    NPC[1].NPCCount = static_cast<int16_t>(Clamp(NPC[1].NPCCount, 0, kMaxPeople));
    PermFlags[1].Count = static_cast<int16_t>(Clamp(PermFlags[1].Count, 0, kMaxFlags));
    NPCCount = NPC[1].NPCCount;
    FlagsCount = PermFlags[1].Count;
    for (int n = 1; n <= kMaxPeople; ++n) {
        NPCDef& p = NPC[n];
        p.SpriteID = InRangeOr0(p.SpriteID, kMaxSpriteId);
        if (p.Face < 1 || p.Face >= kSpriteFrames) p.Face = 1;
    }
    for (int f = 1; f <= kMaxFlags; ++f) {
        PermFlagsDef& flag = PermFlags[f];
        if (flag.Type != FlagTypeTeleport) continue;
        bool ok = flag.Amount >= 1 && flag.Amount <= kMaxMapId;
        if (ok) {
            const int last = MapValues[flag.Amount].Size == 0 ? kWorldSize - 1 : kTownSize - 1;
            const int column = ColumnOfStored(flag.TX);
            ok = column >= 1 && column <= last && flag.TY >= 1 && flag.TY <= last;
        }
        if (!ok) flag.Type = 0;  // leads nowhere: an ordinary square
    }
}

// Re-applies map LandID's saved state: its locked doors close again, hidden people stay hidden.
void ApplySavedState() {
    SaveFilesDef& saved = SaveFiles[LandID];
    for (int f = 1; f <= FlagsCount; ++f)
        if (PermFlags[f].Type == FlagTypeDoor) saved.PermFlag[f] = 0;
    for (int n = 1; n <= kMaxPeople; ++n) {
        NPCDef& p = NPC[n];
        p.DX = p.DY = 0;
        p.MovingD = DirectBoolNone;
        if (saved.NPCVisable[n] == 1) p.IsDead = 0;
        if (saved.NPCDead[n] == 1) p.IsDead = 1;
        // A person whose cell is not on the map is never drawn, moved or in the way.
        if (!CellOnCurrentMap(p.X, p.Y)) p.IsDead = 1;
    }
}

bool LandIDInTable() {
    if (LandID >= 1 && LandID <= kMaxMapId) return true;
    SetDataError("map number " + std::to_string(LandID) + " is outside the map table");
    return false;
}

bool LoadAnyMap(const char* MapName, bool world) {
    const std::size_t nameSize = sizeof(MapValueDef::Name);
    const std::string name(MapName ? MapName : "", MapName ? strnlen(MapName, nameSize) : 0);
    std::vector<uint8_t> mapBytes, blockBytes;
    const std::size_t mapSize = world ? kWorldMapFileSize : kTownMapFileSize;
    bool ok = LandIDInTable();
    if (ok) {
        const std::string path = MapFilePath(GameID, name.c_str(), nameSize);
        if (path.empty()) {
            // Named by the map table's file and entry, as every refused file is.
            SetDataError(MapValuesPath(GameID) + ": entry " + std::to_string(LandID) +
                         ", map name \"" + name +
                         "\": refused, as it is empty or leaves the map folder");
            ok = false;
        } else {
            ok = ReadPacked(path, mapSize, mapBytes) && ReadBlockFile(blockBytes);
        }
    }
    if (!ok) {
        if (loadedLandID != 0) LandID = loadedLandID;
        return false;
    }

    NPC[1].NPCCount = 0;
    PermFlags[1].Count = 0;
    if (world) {
        layout::Decode(WorldMapLayout(), mapBytes.data());
        SanitizeCells(MapBlocks);
        MapSize = 500;
    } else {
        layout::Decode(TownMapLayout(), mapBytes.data());
        SanitizeCells(NMapBlocks);
        MapSize = 100;
    }
    SanitizePeopleAndFlags();
    loadedLandID = LandID;

    ApplySavedState();
    DecodeBlocks(blockBytes);
    EnableSolidBlocks();
    if (!world) ClearCanvas();

    const MapValueDef& m = MapValues[LandID];
    PlayMusic(m.MusicID);
    if (m.DayNightRotation == 2) DayTime = DayTimeDay;
    if (m.DayNightRotation == 3) DayTime = DayTimeNight;
    // A town brings its people's speeches: the current game's speech file is read again (the
    // map stays loaded when it cannot be; the speeches keep what they held).
    if (!world && !LoadSpeeches(GameID)) TellRefusal(DataError());
    CheckSpeed();
    return true;
}

}  // namespace

bool LoadMap(const char* MapName) { return LoadAnyMap(MapName, true); }

bool LoadNMap(const char* MapName) { return LoadAnyMap(MapName, false); }

bool Loaddat() {
    std::vector<uint8_t> bytes;
    if (!ReadBlockFile(bytes)) return false;
    DecodeBlocks(bytes);
    return true;
}

void ClearMap() {
    const int16_t id = InRangeOr0(PlaceID1, kMaxBlockId);
    for (int x = 1; x < kWorldSize; ++x)
        for (int y = 1; y < kWorldSize; ++y) {
            MapBlocks[x][y].ID1 = id;
            MapBlocks[x][y].ID2 = 0;
        }
}

bool LoadMapRecord(int target) {
    // The name may fill its array without a terminator, so it is copied into one that has one.
    const MapValueDef& map = MapValues[target];
    char name[sizeof map.Name + 1];
    for (std::size_t i = 0; i < sizeof map.Name; ++i) name[i] = map.Name[i];
    name[sizeof map.Name] = '\0';
    const int before = LandID;
    LandID = target;
    const bool loaded = map.Size == 0 ? LoadMap(name) : LoadNMap(name);
    if (!loaded) {
        LandID = before;
        TellRefusal(DataError());  // the party stays where it is
    }
    return loaded;
}

}  // namespace lnf
