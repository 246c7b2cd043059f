// Composes a field frame, shows it and swaps the pages.
#pragma once

namespace lnf {

void PaintPicture();

}  // namespace lnf
