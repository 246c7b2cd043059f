// Datafiles in memory and the library without a display, for the tests of the new-world
// tables and of the datafile checks.
#pragma once

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace lnf::test {

inline void StartHeadless() {
    static bool started = false;
    if (started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(16);
    started = true;
}

// A datafile in memory: `count` objects of `kind`, then the end marker.
struct FakeDatafile {
    std::vector<DATAFILE> objects;
    std::vector<char> handles;
    FakeDatafile(int count, int kind) : objects(static_cast<std::size_t>(count) + 1), handles(count + 1) {
        for (int i = 0; i < count; ++i) {
            objects[i].dat = &handles[i];
            objects[i].type = kind;
            objects[i].size = 1;
            objects[i].prop = nullptr;
        }
        objects[count].type = DAT_END;
        objects[count].dat = nullptr;
    }
    DATAFILE* data() { return objects.data(); }
};

}  // namespace lnf::test
