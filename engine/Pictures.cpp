/*
 * Gives the shared library pointers their one definition; as globals without initialisers they
 * start out null until other code assigns them.
 */
#include "engine/Pictures.h"

namespace lnf {

DATAFILE* MusicData;
DATAFILE* SoundData;
DATAFILE* BMPData;
DATAFILE* MiscData;
DATAFILE* ScreenData;

BITMAP* page[2];
int page_num = 1;
BITMAP* vimage;

// Monster ids index this directly, so the highest id that fits is 1999.
BITMAP* Mon[2000];
BITMAP *CursorBMP, *ECursorBMP;
BITMAP *IDark, *IDark2, *IRepel;
BITMAP *IMainTitle, *ITitle, *IStory, *IEnd;
BITMAP *IFirstBlocks1, *IFirstBlocks2, *IFirstBlocks3;
BITMAP *ISecondBlocks1, *ISecondBlocks2, *ISecondBlocks3;
BITMAP *IMisc1, *IMisc2, *IMisc3;
BITMAP *ISprites1, *ISprites2, *ISprites3;
BITMAP *ISprites1B, *ISprites2B, *ISprites3B;

}  // namespace lnf
