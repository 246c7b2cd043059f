// The game-end files of games 1 to 3: the world state at the moment a game was finished. A
// later game reads them only for proof of that finish (which earns its bonus item, and with all
// three the fourth game in developer mode) and for the view border; the rest of the file is
// read into a table of its own and never reaches the new game's world records.
#include <cstdio>
#include <cstring>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/SaveFiles.h"
#include "data/SaveLayout.h"
#include "engine/Host.h"

namespace lnf {

namespace {

SaveFilesDef scratch[kGameEndWorlds + 1];

// World record 1's GameEnd once the game's end was reached.
constexpr int16_t kGameEndReached = 1;

// Whether world record 1 of file n shows its game finished.
bool Finished(int file, const SaveFilesDef& world) {
    if (world.GameEnd != kGameEndReached) return false;
    switch (file) {
        case 1: return world.ShipOwn <= 0;
        case 2: return world.ShipOwn == 1;
        default: return world.ShipOwn == 1 && world.BirdOwn == 1;
    }
}

int& PlayedPrior(int file) {
    return file == 1 ? PlayedPrior1 : file == 2 ? PlayedPrior2 : PlayedPrior3;
}

void SaveGameEnd(int file) {
    Rest(100);
    std::memcpy(static_cast<void*>(scratch), SaveFiles, sizeof scratch);
    uint8_t mask = BlockMask;
    double speed = Speed;
    const std::string path = GameEndPath(file);
    if (!SaveLayout(path, GameEndLayout(file, scratch, mask, speed)))
        std::fprintf(stderr, "The game's end could not be recorded: %s\n", DataError().c_str());
}

void LoadGameEnd(int file) {
    const std::string path = GameEndPath(file);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) return;  // the game has not been finished
    std::fclose(probe);
    uint8_t mask = 0;
    double speed = 0;
    if (!LoadLayout(path, GameEndLayout(file, scratch, mask, speed))) {
        std::fprintf(stderr, "The game-end file is not used: %s\n", DataError().c_str());
        return;
    }
    Speed = 1.0;
    BlockMask = mask;
    if (Finished(file, scratch[1])) PlayedPrior(file) = PlayedPriorDone;
}

}  // namespace

void SaveFileGameEnd1() { SaveGameEnd(1); }
void SaveFileGameEnd2() { SaveGameEnd(2); }
void SaveFileGameEnd3() { SaveGameEnd(3); }
void SaveFileGameEnd4() {}

void LoadFileGameEnd1() { LoadGameEnd(1); }
void LoadFileGameEnd2() {
    Rest(100);
    LoadGameEnd(2);
}
void LoadFileGameEnd3() {
    Rest(100);
    LoadGameEnd(3);
}
void LoadFileGameEnd4() {}

int GamesOffered() {
    const bool allFinished = PlayedPrior1 == PlayedPriorDone && PlayedPrior2 == PlayedPriorDone &&
                             PlayedPrior3 == PlayedPriorDone;
    return allFinished && ZQEdit == 1 ? 4 : 3;
}

}  // namespace lnf
