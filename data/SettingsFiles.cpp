/*
 * Reads and writes the key and joystick tables through byte layouts, with defaults to fall back
 * on. A load that fails fills its table with the defaults and prints DataError() through WarnOnce,
 * so the error text has to be set before that call. LoadJoystick also keeps a stamp of the file
 * and a copy of the table, which let it skip needless reads.
 */
#include "data/SettingsFiles.h"
#include "data/SettingsLayouts.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "data/FileIO.h"
#include "data/LNFMaps.h"

namespace lnf {

layout::FileLayout ConfigLayout() {
    layout::FileLayout l;
    l.Add(layout::Rows(KeysSetup, 0, kKeysSetup - 1,
                       {LNF_FIELD(KeysSetupDef, ID), LNF_FIELD(KeysSetupDef, SoundSupport)}));
    return l;
}

layout::FileLayout JoystickLayout() {
    layout::FileLayout l;
    l.Add(layout::Rows(JoystickSetup, 0, kJoystickSetup - 1, {LNF_FIELD(JoystickSetupDef, ID)}));
    return l;
}

namespace {

bool configWarned = false;
bool joystickWarned = false;

void WarnOnce(bool& warned) {
    if (warned) return;
    warned = true;
    std::fprintf(stderr, "%s; using the default settings\n", DataError().c_str());
}

// What identifies one version of the joystick file, and the table as it was read from it.
struct JoystickStamp {
    bool valid = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {}, ctime = {};
    JoystickSetupDef table[kJoystickSetup] = {};
};
JoystickStamp joystickStamp;

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

void DefaultConfig() {
    const int keys[kKeysSetup] = {0,      KEY_M,     KEY_X,    KEY_ENTER, KEY_UP,
                                  KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_S};
    for (int k = 0; k < kKeysSetup; ++k) {
        KeysSetup[k].ID = keys[k];
        KeysSetup[k].SoundSupport = 0;
    }
    KeysSetup[KeysSetupMenu].SoundSupport = 0;    // audio on
    KeysSetup[KeysSetupCancel].SoundSupport = 1;  // WindowedMode: windowed
}

void DefaultJoystick() {
    // Thirteen slots are listed; the language sets the rest, 13 to 19, to 0.
    const int slots[kJoystickSetup] = {0, 0, 1, 2, 4, 5, 6, 7, 3, 4, 5, 6, 7};
    for (int s = 0; s < kJoystickSetup; ++s) JoystickSetup[s].ID = slots[s];
}

bool LoadConfig() {
    if (LoadLayout(kConfigPath, ConfigLayout())) return true;
    DefaultConfig();
    WarnOnce(configWarned);
    return false;
}

bool LoadJoystick() {
    struct stat st;
    const bool found = ::stat(kJoystickPath, &st) == 0;
    // Copied at once, since a later library call may overwrite errno before the message is built.
    const int statErrno = errno;
    JoystickStamp& last = joystickStamp;
    // The table is compared as well as the stamp, so a table that was reset or changed in memory
    // is read again though the file is the same. Device and inode catch a file replaced by another
    // of equal size.
    if (found && last.valid && st.st_dev == last.dev && st.st_ino == last.ino &&
        st.st_size == last.size && SameTime(st.st_mtim, last.mtime) &&
        SameTime(st.st_ctim, last.ctime) &&
        std::memcmp(JoystickSetup, last.table, sizeof JoystickSetup) == 0)
        return true;

    if (found && LoadLayout(kJoystickPath, JoystickLayout())) {
        last.valid = true;
        last.dev = st.st_dev;
        last.ino = st.st_ino;
        last.size = st.st_size;
        last.mtime = st.st_mtim;
        last.ctime = st.st_ctim;
        std::memcpy(last.table, JoystickSetup, sizeof JoystickSetup);
        return true;
    }
    // Without a valid stamp the next call tries the file again, so a joystick file that appears
    // later is picked up.
    last.valid = false;
    // LoadLayout was not called in this case, so the message for WarnOnce is set here.
    if (!found)
        SetDataError(std::string(kJoystickPath) + ": cannot be opened (" + std::strerror(statErrno) +
                     ")");
    DefaultJoystick();
    WarnOnce(joystickWarned);
    return false;
}

bool SaveConfig() { return SaveLayout(kConfigPath, ConfigLayout()); }
bool SaveJoystick() { return SaveLayout(kJoystickPath, JoystickLayout()); }

void ResetSettingsWarnings() {
    configWarned = false;
    joystickWarned = false;
}

}  // namespace lnf
