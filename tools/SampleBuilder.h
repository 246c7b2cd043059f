// Builds the complete data folder of the four sample games from the text sources in sample/:
// <outDir>/LNFData (record files, settings files, LNC.dat, the map files of Maps1..Maps3 and the
// five library datafiles) and, next to it, <outDir>/contact.png with every picture.
#pragma once

#include <string>

namespace lnf::sample {

// The games and the map tables they use: games 1 and 2 have their own, games 3 and 4 share
// the third; game 4 starts on map 166.
constexpr int kSampleGames = 4;
int TableOfGame(int gameId);      // 1, 2, 3, 3
int FirstMapOfGame(int gameId);   // 1, 1, 1, 166

// The whole build. The folder is made in a staging folder beside it and replaces the old one
// only when everything has been written and checked; `phases` then tells the time each phase
// took. On failure, returns false with a message that names the source file and line where it
// can.
bool BuildSample(const std::string& outDir, const std::string& sourceDir, std::string& phases,
                 std::string& error);

}  // namespace lnf::sample
