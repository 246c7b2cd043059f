// A contact sheet of every picture of the sample game, for review: each picture at its own
// size over a checkerboard (so transparency shows), labelled, written as a PNG.
#pragma once

#include <string>
#include <vector>

struct BITMAP;

namespace lnf::sample {

struct LabelledPicture {
    std::string label;
    BITMAP* bmp = nullptr;
    int scale = 1;  // 1 full size, 2 half size
};

// Lays the pictures out in rows and saves the sheet as a BMP.
bool ComposeContactSheet(const std::string& bmpPath, const std::vector<LabelledPicture>& pictures,
                         std::string& error);
// Turns that BMP into pngPath with the ImageMagick converter, without time stamps (so the same
// pictures give the same file), and removes the BMP. Runs an outside program and touches no
// library state, so it may run beside other work.
bool ConvertContactSheet(const std::string& bmpPath, const std::string& pngPath, std::string& error);

}  // namespace lnf::sample
