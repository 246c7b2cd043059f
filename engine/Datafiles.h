// The five library datafiles of LNFData: reading them with the packed-file password, and
// checking that the objects the game takes by number are there and of the right kind.
#pragma once

#include <string>

struct DATAFILE;

namespace lnf {

constexpr const char* kMusicDatafile = "LNFData/Music.dat";
constexpr const char* kSoundDatafile = "LNFData/Sound.dat";
constexpr const char* kMonsterDatafile = "LNFData/Monbit.dat";
constexpr const char* kGraphicsDatafile = "LNFData/Graphics.dat";
constexpr const char* kScreenDatafile = "LNFData/Screenbmp.dat";

// Object numbers of the screen datafile; the ending, story and title pictures come one per
// game, games 1..4 from the first number on.
enum ScreenObject {
    ScreenRepel = 0,
    ScreenCursor = 1,
    ScreenDark = 2,
    ScreenDark2 = 3,
    ScreenECursor = 4,
    ScreenEndFirst = 5,     // 5..8
    ScreenMainTitle = 9,
    ScreenStoryFirst = 10,  // 10..13
    ScreenTitleFirst = 14,  // 14..17
};

// Object counts the game relies on.
constexpr int kScreenObjects = 18;
constexpr int kGraphicsObjects = 15;
constexpr int kMusicObjects = 61;
constexpr int kSoundObjects = 22;

// Number of objects before the end marker (0 for nullptr).
int DatafileCount(const DATAFILE* data);

// True when objects first..first+count-1 exist and all have the library type `kind`
// (DAT_BITMAP, DAT_MIDI, DAT_SAMPLE). Otherwise records a message naming `path` (DataError()).
bool CheckDatafileObjects(const DATAFILE* data, const char* path, int count, int kind);

// Reads a datafile with the password set for this read only, in one pass that checks every
// object's data for what its kind needs before the object is made from it (pictures of 16
// bits, tunes and samples; a file holding other objects is then loaded by the library), then
// checks its first `count` objects for kind `kind`. On failure nothing is kept, the message
// naming the file is in DataError(), and the result is nullptr. The result is freed with the
// library's unload_datafile.
DATAFILE* LoadCheckedDatafile(const char* path, int count, int kind);

// Monster pictures taken: Monsters[1].MonsterCount, at most the objects of the monster
// datafile and the 1999 entries of Mon.
constexpr int kMonsterPictures = 2000;
int MonsterPictureCount();

// Loads Music.dat and Sound.dat into MusicData and SoundData (audio on only).
bool LoadAudioDatafiles();
// Loads Monbit.dat, Graphics.dat and Screenbmp.dat into BMPData, MiscData and ScreenData.
bool LoadPictureDatafiles();
// Unloads every datafile that is loaded (the pictures, tunes and samples in them go too).
void UnloadDatafiles();

}  // namespace lnf
