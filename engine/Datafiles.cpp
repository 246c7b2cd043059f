#include "engine/Datafiles.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/FileIO.h"
#include "data/LNCStructs.h"
#include "engine/Pictures.h"

namespace lnf {

namespace {

const char* KindName(int kind) {
    switch (kind) {
        case DAT_BITMAP: return "a picture";
        case DAT_MIDI: return "a tune";
        case DAT_SAMPLE: return "a sound";
        default: return "an object";
    }
}

// Limits of a sane datafile of this game.
constexpr long kMaxObjects = 100000;
constexpr long kMaxChunk = 64L * 1024 * 1024;
constexpr int kMaxPictureSide = 16384;

long Word(const std::vector<unsigned char>& b, std::size_t at) {  // big-endian 16 bits
    return at + 2 <= b.size() ? static_cast<long>((b[at] << 8) | b[at + 1]) : -1;
}
long Long(const std::vector<unsigned char>& b, std::size_t at) {  // big-endian 32 bits
    if (at + 4 > b.size()) return -1;
    const unsigned long v = (static_cast<unsigned long>(b[at]) << 24) |
                            (static_cast<unsigned long>(b[at + 1]) << 16) |
                            (static_cast<unsigned long>(b[at + 2]) << 8) | b[at + 3];
    return static_cast<long>(static_cast<int32_t>(v));
}
long Signed16(long w) { return w >= 0x8000 ? w - 0x10000 : w; }

// Whether the data of one object holds what its kind needs.
bool ObjectDataFits(int type, const std::vector<unsigned char>& d) {
    const long size = static_cast<long>(d.size());
    switch (type) {
        case DAT_BITMAP: {
            const long bits = Signed16(Word(d, 0)), w = Word(d, 2), h = Word(d, 4);
            long bytes;
            switch (bits) {
                case 8: bytes = 1; break;
                case 15: case 16: bytes = 2; break;
                case 24: bytes = 3; break;
                case 32: case -32: bytes = 4; break;
                default: return false;
            }
            if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
            return 6 + w * h * bytes <= size;
        }
        case DAT_MIDI: {
            std::size_t at = 2;
            if (Word(d, 0) < 0) return false;
            for (int track = 0; track < 32; ++track) {
                const long len = Long(d, at);
                if (len < 0 || len > size) return false;
                at += 4 + static_cast<std::size_t>(len);
                if (at > d.size()) return false;
            }
            return true;
        }
        case DAT_SAMPLE: {
            long bits = Signed16(Word(d, 0));
            const long len = Long(d, 4);
            const long channels = bits < 0 ? 2 : 1;
            if (bits < 0) bits = -bits;
            if ((bits != 8 && bits != 16) || len < 0) return false;
            return 8 + len * (bits / 8) * channels <= size;
        }
        case DAT_FILE:
            return false;  // the game's datafiles hold no nested datafiles
        default:
            return true;
    }
}

// Walks the whole datafile (read with the password in force) before the library loads it: the
// library's loader does not survive a file that ends early or whose objects are short.
bool DatafileIntact(const char* path, std::string& why) {
    PACKFILE* f = pack_fopen(path, F_READ_PACKED);
    if (f == nullptr) {
        why = "is not a datafile of this game (damaged, or packed with another password)";
        return false;
    }
    bool ok = pack_mgetl(f) == DAT_MAGIC;
    if (!ok) why = "is not a datafile of this game (damaged, or packed with another password)";
    const long count = ok ? pack_mgetl(f) : 0;
    if (ok && (count < 0 || count > kMaxObjects)) {
        ok = false;
        why = "is damaged (object count " + std::to_string(count) + ")";
    }
    std::vector<unsigned char> data;
    for (long object = 0; ok && object < count; ++object) {
        long type = 0;
        for (;;) {
            if (pack_feof(f)) {
                ok = false;
                break;
            }
            type = pack_mgetl(f);
            if (type != DAT_PROPERTY) break;
            pack_mgetl(f);  // the property's kind
            const long size = pack_mgetl(f);
            if (size < 0 || size > kMaxChunk || pack_fseek(f, static_cast<int>(size)) != 0) {
                ok = false;
                break;
            }
        }
        PACKFILE* chunk = ok ? pack_fopen_chunk(f, FALSE) : nullptr;
        if (chunk == nullptr) {
            ok = false;
        } else {
            data.clear();
            unsigned char buf[8192];
            long got;
            while ((got = pack_fread(buf, sizeof buf, chunk)) > 0 &&
                   static_cast<long>(data.size()) <= kMaxChunk)
                data.insert(data.end(), buf, buf + got);
            const bool chunkOk = !pack_ferror(chunk);
            f = pack_fclose_chunk(chunk);
            ok = chunkOk && f != nullptr && !pack_ferror(f) &&
                 static_cast<long>(data.size()) <= kMaxChunk &&
                 ObjectDataFits(static_cast<int>(type), data);
        }
        if (!ok) why = "is damaged or cut short (object " + std::to_string(object) + ")";
    }
    if (f) pack_fclose(f);
    return ok;
}

void Unload(DATAFILE*& data) {
    if (data) unload_datafile(data);
    data = nullptr;
}

}  // namespace

int DatafileCount(const DATAFILE* data) {
    if (data == nullptr) return 0;
    int n = 0;
    while (data[n].type != DAT_END) ++n;
    return n;
}

bool CheckDatafileObjects(const DATAFILE* data, const char* path, int count, int kind) {
    const int present = DatafileCount(data);
    if (present < count) {
        SetDataError(std::string(path) + ": holds " + std::to_string(present) +
                     " objects, the game needs " + std::to_string(count));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (data[i].type != kind || data[i].dat == nullptr) {
            SetDataError(std::string(path) + ": object " + std::to_string(i) + " is not " +
                         KindName(kind));
            return false;
        }
    }
    return true;
}

DATAFILE* LoadCheckedDatafile(const char* path, int count, int kind) {
    if (std::FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
    } else {
        SetDataError(std::string(path) + ": cannot be opened (" + std::strerror(errno) + ")");
        return nullptr;
    }
    // The password applies to every packed-file read while it is set: only around this one.
    packfile_password(LNF_DATAFILE_PASSWORD);
    std::string why;
    const bool intact = DatafileIntact(path, why);
    DATAFILE* data = intact ? load_datafile(path) : nullptr;
    packfile_password(nullptr);
    if (!intact) {
        SetDataError(std::string(path) + ": " + why);
        return nullptr;
    }
    if (data == nullptr) {
        SetDataError(std::string(path) +
                     ": is not a datafile of this game (damaged, or packed with another password)");
        return nullptr;
    }
    if (!CheckDatafileObjects(data, path, count, kind)) {
        unload_datafile(data);
        return nullptr;
    }
    return data;
}

int MonsterPictureCount() {
    int count = Monsters[1].MonsterCount;
    const int present = DatafileCount(BMPData);
    if (count > present) count = present;
    if (count > kMonsterPictures - 1) count = kMonsterPictures - 1;
    return count < 0 ? 0 : count;
}

bool LoadAudioDatafiles() {
    Unload(MusicData);
    Unload(SoundData);
    MusicData = LoadCheckedDatafile(kMusicDatafile, kMusicObjects, DAT_MIDI);
    if (MusicData == nullptr) return false;
    SoundData = LoadCheckedDatafile(kSoundDatafile, kSoundObjects, DAT_SAMPLE);
    return SoundData != nullptr;
}

bool LoadPictureDatafiles() {
    Unload(BMPData);
    Unload(MiscData);
    Unload(ScreenData);
    // Monster pictures: the count taken is clamped to the objects present, and every one of
    // those must be a picture.
    BMPData = LoadCheckedDatafile(kMonsterDatafile, 0, DAT_BITMAP);
    if (BMPData == nullptr) return false;
    if (!CheckDatafileObjects(BMPData, kMonsterDatafile, MonsterPictureCount(), DAT_BITMAP)) {
        Unload(BMPData);
        return false;
    }
    MiscData = LoadCheckedDatafile(kGraphicsDatafile, kGraphicsObjects, DAT_BITMAP);
    if (MiscData == nullptr) return false;
    ScreenData = LoadCheckedDatafile(kScreenDatafile, kScreenObjects, DAT_BITMAP);
    return ScreenData != nullptr;
}

void UnloadDatafiles() {
    Unload(MusicData);
    Unload(SoundData);
    Unload(BMPData);
    Unload(MiscData);
    Unload(ScreenData);
}

}  // namespace lnf
