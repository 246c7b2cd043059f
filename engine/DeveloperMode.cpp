/*
 * Turns the marker file's presence into the ZQEdit flag.
 */
#include "engine/DeveloperMode.h"

#include <cstdio>

#include "data/Globals.h"

namespace lnf {

void LookForDeveloperMarker() {
    std::FILE* f = std::fopen(kDeveloperMarker, "r");
    ZQEdit = f != nullptr ? 1 : 0;
    // fclose must not be given a null stream.
    if (f != nullptr) std::fclose(f);
}

}  // namespace lnf
