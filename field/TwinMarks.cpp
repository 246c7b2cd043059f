#include "field/TwinMarks.h"

#include <allegro.h>

#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "engine/Startup.h"

namespace lnf {

namespace {

PermFlagsDef twinFlags[kPermFlags];

// Reads the flags of map `land` from its file into the copy above, leaving the loaded map
// alone. False when the map's file cannot be read whole.
bool ReadFlags(int land) {
    if (land < 1 || land >= kMapValues) return false;
    const MapValueDef& m = MapValues[land];
    const std::string path = MapFilePath(GameID, m.Name, sizeof m.Name);
    if (path.empty()) return false;

    // The cells and the people are skipped; the flags, the last part of a map file, go to the
    // copy.
    layout::FileLayout l = m.Size == 0 ? WorldMapLayout() : TownMapLayout();
    const std::size_t parts = l.segments.size();
    if (parts < 2) return false;
    for (std::size_t i = 0; i + 1 < parts; ++i) l.segments[i] = layout::Skipped(l.segments[i].Size());
    l.segments[parts - 1].base = reinterpret_cast<char*>(&twinFlags[0]);

    const std::size_t expected = l.Size();
    std::vector<uint8_t> bytes(expected + 1);
    packfile_password(nullptr);
    PACKFILE* f = pack_fopen(path.c_str(), F_READ_PACKED);
    if (f == nullptr) return false;
    const long got = pack_fread(bytes.data(), static_cast<long>(bytes.size()), f);
    const bool failed = pack_ferror(f) != 0;
    pack_fclose(f);
    if (failed || got != static_cast<long>(expected)) {
        TellRefusal(path + ": the twin map's file cannot be read; no twin marks");
        return false;
    }
    layout::Decode(l, bytes.data());
    return true;
}

int TwinFlagCount() { return twinFlags[1].Count < kPermFlags ? twinFlags[1].Count : kPermFlags - 1; }

}  // namespace

int TwinMapID() {
    const int twin = TwinLandID;
    return twin >= 1 && twin < kSaveFiles && twin < kMapValues && twin != LandID ? twin : 0;
}

bool TwinHasSameFlag(int f) {
    const int twin = TwinMapID();
    if (twin == 0 || f < 1 || f >= kPermFlags || !ReadFlags(twin)) return false;
    const PermFlagsDef &here = PermFlags[f], &there = twinFlags[f];
    return f <= TwinFlagCount() && there.Type == here.Type && there.X == here.X &&
           there.Y == here.Y;
}

void MarkFlagDoneWithTwin(int f) {
    if (f < 1 || f >= kPermFlags || LandID < 0 || LandID >= kSaveFiles) return;
    SaveFiles[LandID].PermFlag[f] = 1;
    if (TwinHasSameFlag(f)) SaveFiles[TwinMapID()].PermFlag[f] = 1;
}

void MarkPersonGoneWithTwin(int n) {
    if (n < 1 || n >= kNPC || LandID < 0 || LandID >= kSaveFiles) return;
    SaveFiles[LandID].NPCDead[n] = 1;
    if (const int twin = TwinMapID()) SaveFiles[twin].NPCDead[n] = 1;
}

}  // namespace lnf
