#include "engine/SavedGame.h"

#include <cstdio>
#include <string>

#include "battle/Battle.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"
#include "data/SettingsFiles.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Maps.h"
#include "engine/Startup.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"

namespace lnf {

namespace {

// The learned commands of every member in the party are the class's start commands again.
void RelearnStartCommands() {
    for (int b = 1; b <= PartyCharCount; ++b) {
        PartyDef& m = Party[BattleLogic[b].PartyMemberID];
        const ClassDef& c = Class[m.ClassID];
        m.CommandsLearnedCount = 0;
        for (int id = 1; id <= 100; ++id) {
            m.CommandsLearned[id] = 0;
            if (c.CommandsStartWith[id] == 1) {
                m.CommandsLearned[id] = 1;
                ++m.CommandsLearnedCount;
            }
        }
    }
}

// Reads the save and rebuilds the running game from it; false (with everything as it was)
// when it is refused.
bool TakeSave(const std::string& path) {
    if (!ReadSaveFile(path)) return false;

    SaveFilesDef& world = SaveFiles[1];
    world.InBird = 0;  // a flight is not stored: the party loads on foot
    SpriteX = world.SpriteX;
    SpriteY = world.SpriteY;
    LandID = world.LandID;
    CheckSpeed();
    DayTime = world.DayTime;
    if (LeadMember < 1 || LeadMember > PartyCharCount) LeadMember = 1;
    RefreshPlayerSprite();  // a save made in the ship shows the ship
    RelearnStartCommands();

    const std::string name = TextOf(MapValues[LandID].Name);
    const bool world500 = MapValues[LandID].Size == 0;
    if (!(world500 ? LoadMap(name.c_str()) : LoadNMap(name.c_str())))
        return RefuseSave(path + ": its map cannot be loaded (" + DataError() + ")");
    return true;
}

}  // namespace

bool SaveFile1() {
    const std::string path = SaveFilePath(GameID);
    // A buff cast in the field is a change of the member's stats for the next battle at most;
    // it ends here rather than become part of the stats saved.
    if (BattleBool == 0) EraseTempStats();
    Rest(100);
    TMus = LastMusic;
    SaveFilesDef& world = SaveFiles[1];
    world.SpriteX = static_cast<int16_t>(SpriteX);
    world.SpriteY = static_cast<int16_t>(SpriteY);
    world.LandID = static_cast<int16_t>(LandID);
    world.MusicID = static_cast<int16_t>(TMus);
    world.DayTime = DayTime;
    if (!WriteSaveFile(path)) {
        TellRefusal("The game could not be saved: " + DataError());
        return false;
    }
    NoRepeat = 1;
    PlayMusic(MusicSave);
    Hold(6500);
    PlayMusic(TMus);
    return true;
}

void LoadFile1() {
    const std::string path = SaveFilePath(GameID);
    ClearLoadRefusal();
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) {
        GameStart = GameStartTitle;  // no save yet: the title screen stays
    } else {
        std::fclose(probe);
        if (TakeSave(path)) {
            GameStart = GameStartPlay;
            Hold(250);
            LoadConfig();
            if (MapValues[LandID].Outside == 0 && Dark == DarkOff) Dark = DarkOn;
        } else {
            GameStart = GameStartTitle;
        }
    }
    CalculateControlSpeed();
}

}  // namespace lnf
