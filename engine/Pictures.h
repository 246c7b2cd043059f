// The library objects held for the whole run: the datafiles, the two pages and the map canvas,
// and the pictures taken out of the datafiles by their fixed object numbers.
#pragma once

struct BITMAP;
struct DATAFILE;

namespace lnf {

extern DATAFILE* MusicData;   // tunes, only when audio is on
extern DATAFILE* SoundData;   // samples, only when audio is on
extern DATAFILE* BMPData;     // monster pictures
extern DATAFILE* MiscData;    // sprite, block and window sheets
extern DATAFILE* ScreenData;  // title, story, ending, darkness, repel, cursors

extern BITMAP* page[2];       // the two 640 x 480 pages; page[page_num] is the back page
extern int page_num;          // 1
extern BITMAP* vimage;        // the 702 x 542 map canvas

extern BITMAP* Mon[2000];     // monster pictures by monster id 1..MonsterCount
extern BITMAP *CursorBMP, *ECursorBMP;
extern BITMAP *IDark, *IDark2, *IRepel;
extern BITMAP *IMainTitle, *ITitle, *IStory, *IEnd;
extern BITMAP *IFirstBlocks1, *IFirstBlocks2, *IFirstBlocks3;
extern BITMAP *ISecondBlocks1, *ISecondBlocks2, *ISecondBlocks3;
extern BITMAP *IMisc1, *IMisc2, *IMisc3;
extern BITMAP *ISprites1, *ISprites2, *ISprites3;
extern BITMAP *ISprites1B, *ISprites2B, *ISprites3B;

}  // namespace lnf
