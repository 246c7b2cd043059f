// A minimal database in the tables: one hero of one class, a few levels of base stats, items
// 1 (a weapon) and 499, an attack command and a spell, one monster with one encounter group,
// a world map 1 and a town map 2 for every game. Tests extend it where they need more.
#pragma once

namespace lnf::test {

// ResetState() followed by the minimal database.
void FillMinimalDatabase();

// Makes `path` the working folder for the lifetime of the object (a fresh temporary folder
// holding an empty LNFData/ when path is empty), and goes back afterwards.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    const char* Path() const { return path_; }

private:
    char path_[256];
    char previous_[4096];
};

}  // namespace lnf::test
