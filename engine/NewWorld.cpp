/*
 * Fills the tables a new game starts from and points the global picture, tune and sound variables
 * at objects inside the loaded datafiles. Those pointers are borrowed, so nothing here copies or
 * destroys a bitmap, and they hold only while the datafiles stay loaded. GameID steers the
 * starting map and the ending, story and title pictures, so it has to be set before LoadData and
 * TakeGamePictures run.
 */
#include "engine/NewWorld.h"

#include <allegro.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/Audio.h"
#include "engine/Datafiles.h"
#include "engine/KeptPictures.h"
#include "engine/Pictures.h"
#include "party/Party.h"

namespace lnf {

namespace {

// The index is checked before the object is read; an object out of range or of another type gives
// null.
BITMAP* Picture(DATAFILE* data, int object) {
    if (object < 0 || object >= DatafileCount(data) || data[object].type != DAT_BITMAP)
        return nullptr;
    return static_cast<BITMAP*>(data[object].dat);
}

}  // namespace

void SetupSheetCells() {
    // Sheets are 25 cells wide and n is raised before use, so cell 0 is skipped: sprite 1 frame 1
    // is cell (1, 0), and sprite 4 frame 1, with n = 25, is (0, 1).
    int n = 0;
    for (int s = 1; s <= SpriteMax; ++s) {
        for (int f = 1; f <= 8; ++f) {
            ++n;
            SpriteBlocks[s][f].IDX = n % 25;
            SpriteBlocks[s][f].IDY = n / 25;
        }
    }
    for (int b = 1; b <= BlockMax1; ++b) {
        Blocks1[b].X = static_cast<int16_t>(b % 25);
        Blocks1[b].Y = static_cast<int16_t>(b / 25);
    }
    for (int k = 1; k <= 10; ++k) {
        DWindow[k].IDX = static_cast<int16_t>(k - 1);
        DWindow[k].IDY = 0;
    }
    // Doors 1 to 7 are cells 10 to 16 of the top row; the map view picks one by the door's key.
    for (int k = 1; k <= 7; ++k) {
        Door[k].X = static_cast<int16_t>(9 + k);
        Door[k].Y = 0;
    }
}

int StartingLandID() { return GameID == 4 ? 166 : 1; }

// Sets only the map number and position; loading the map is left to the caller.
void PlaceAtGameStart() {
    LandID = StartingLandID();
    const SetupGameDef& setup = CurrentSetupGame();
    SpriteX = setup.StartingX;
    SpriteY = setup.StartingY;
}

bool LoadData() {
    // Must come before PlaceAtGameStart, which reads the set-up record. A failure doesn't stop the
    // rest; it is only returned at the end.
    const bool setupRead = LoadSetupGame();
    PlaceAtGameStart();
    PlaceShipAndBird();

    Face = 1;
    SetupSheetCells();

    Menu[MenuStageMain].CommandIDCount = 6;
    Menu[2].CommandIDCount = 6;
    Menu[MenuStageStatus].CommandIDCount = 6;
    Menu[MenuStageStatusSpells].CommandIDCount = 50;

    if (DisSound == 0) {
        // Datafile objects count from 0 and the tables from 1, so object 0 lands in slot 1.
        for (int n = 0; n < kTunes; ++n)
            MusicFx[n + 1] = (n < DatafileCount(MusicData) && MusicData[n].type == DAT_MIDI)
                                 ? static_cast<MIDI*>(MusicData[n].dat)
                                 : nullptr;
        for (int n = 0; n < kSounds; ++n)
            SoundFx[n + 1] = (n < DatafileCount(SoundData) && SoundData[n].type == DAT_SAMPLE)
                                 ? static_cast<SAMPLE*>(SoundData[n].dat)
                                 : nullptr;
    }

    PartyToBattleStats();
    SetupCommands();
    SetupSpells();

    Face = 1;
    Faceing = FaceingDown;
    DirectBool = DirectBoolNone;
    DirectBX = DirectBY = 0.0;
    BattleBool = 0;
    BattleStage = 0;
    ReturnSelected = 1;
    RepelOn = 0;

    Menu[MenuStageStatusWho].CommandIDCount = CharBattleCount;
    return setupRead;
}

void TakeGamePictures() {
    // Without a valid game or screen data the three pictures stay as they were.
    if (GameID < 1 || GameID > 4 || ScreenData == nullptr) return;
    IEnd = Picture(ScreenData, ScreenEndFirst + GameID - 1);
    IStory = Picture(ScreenData, ScreenStoryFirst + GameID - 1);
    ITitle = Picture(ScreenData, ScreenTitleFirst + GameID - 1);
}

void TakePictures() {
    ForgetKeptPictures();
    CursorBMP = Picture(ScreenData, ScreenCursor);
    ECursorBMP = Picture(ScreenData, ScreenECursor);
    // Cleared first so that slots past the new count don't keep old pointers.
    for (BITMAP*& m : Mon) m = nullptr;
    const int monsters = MonsterPictureCount();
    for (int k = 1; k <= monsters; ++k) Mon[k] = Picture(BMPData, k - 1);
    IDark = Picture(ScreenData, ScreenDark);
    IDark2 = Picture(ScreenData, ScreenDark2);
    IRepel = Picture(ScreenData, ScreenRepel);
    IMainTitle = Picture(ScreenData, ScreenMainTitle);
    TakeGamePictures();

    // Position in this list is the object's index in MiscData, so the order matters, and every
    // index below kGraphicsObjects needs an entry, since the loop dereferences each one.
    BITMAP** const sheets[kGraphicsObjects] = {
        &ISprites1,      &ISprites2,      &ISprites3,      &IFirstBlocks1, &IFirstBlocks2,
        &IFirstBlocks3,  &ISecondBlocks1, &ISecondBlocks2, &ISecondBlocks3, &IMisc1,
        &IMisc2,         &IMisc3,         &ISprites1B,     &ISprites2B,    &ISprites3B};
    for (int i = 0; i < kGraphicsObjects; ++i) *sheets[i] = Picture(MiscData, i);
}

void ReleasePictures() {
    BITMAP** const order[] = {
        &IDark,          &IRepel,         &ITitle,         &IStory,        &IEnd,
        &ISprites1,      &ISprites2,      &ISprites3,      &ISecondBlocks1, &ISecondBlocks2,
        &ISecondBlocks3, &IFirstBlocks1,  &IFirstBlocks2,  &IFirstBlocks3, &IMisc1,
        &IMisc2,         &IMisc3,         &CursorBMP,      &ECursorBMP,    &IDark2,
        &IMainTitle,     &ISprites1B,     &ISprites2B,     &ISprites3B};
    for (BITMAP** p : order) *p = nullptr;
    for (BITMAP*& m : Mon) m = nullptr;
    ForgetKeptPictures();
}

}  // namespace lnf
