// The new-world tables: set-up of the current game, the sheet cells of windows, doors and
// sprites, the default block cells, and the tune and sample slots; and the pictures taken out
// of the datafiles by their fixed object numbers.
#pragma once

namespace lnf {

constexpr int SpriteMax = 195;  // sprites with cells in SpriteBlocks
constexpr int BlockMax1 = 300;  // layer-1 blocks with default cells

// Set-up of the current GameID. False (with the message in DataError()) when the game set-up
// file could not be read; everything else is set up all the same.
bool LoadData();

// The cell tables alone (steps of LoadData).
void SetupSheetCells();
// The map a play of the current game starts on: 166 for the fourth game, 1 for the others.
int StartingLandID();
// The player on that map at the starting position of the current game's set-up.
void PlaceAtGameStart();

// Takes every picture out of the screen, monster and graphics datafiles (which must be loaded
// and checked): cursors, monster pictures 1..MonsterPictureCount(), darkness and repel
// overlays, the main title, the pictures of the current game and the fifteen sheets.
void TakePictures();
// The title, story and ending pictures of the current GameID (kept as they are while no
// screen datafile is loaded).
void TakeGamePictures();
// Lets go of every picture global, in the order of the shutdown (the datafiles own them).
void ReleasePictures();

}  // namespace lnf
