#include "engine/Datafiles.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The objects of one datafile as they are read. Pictures of the game's colour depth, tunes and
// samples are built here from the bytes already read and checked, so that the file is read
// and unpacked once; a file holding anything else is read again by the library's own loader,
// after the same checks.
struct Reading {
    std::vector<DATAFILE> objects;
    bool needsLibrary = false;

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() { Discard(); }

    void Discard() {
        for (DATAFILE& o : objects) DestroyObject(o);
        objects.clear();
    }

    static void DestroyObject(DATAFILE& o) {
        if (o.dat == nullptr) return;
        switch (o.type) {
            case DAT_BITMAP: destroy_bitmap(static_cast<BITMAP*>(o.dat)); break;
            case DAT_MIDI: destroy_midi(static_cast<MIDI*>(o.dat)); break;
            case DAT_SAMPLE: destroy_sample(static_cast<SAMPLE*>(o.dat)); break;
            default: std::free(o.dat); break;
        }
        o.dat = nullptr;
    }

    // The objects with the end marker, in one block from the C heap: the library's
    // unload_datafile frees the block and destroys every object by its kind (its allocator is
    // the C heap's malloc and free). Nothing is kept on failure.
    DATAFILE* Release() {
        auto* block = static_cast<DATAFILE*>(std::calloc(objects.size() + 1, sizeof(DATAFILE)));
        if (block == nullptr) return nullptr;
        for (std::size_t i = 0; i < objects.size(); ++i) block[i] = objects[i];
        block[objects.size()].type = DAT_END;
        objects.clear();
        return block;
    }
};

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// A picture of 16 bits per pixel stored as red 5, green 6, blue 5 bits from the top, made
// into a bitmap of the current 16-bit pixel layout (as the library's loader does).
BITMAP* MakePicture16(const std::vector<unsigned char>& d) {
    const int w = static_cast<int>(Word(d, 2)), h = static_cast<int>(Word(d, 4));
    BITMAP* b = create_bitmap_ex(16, w, h);
    if (b == nullptr) return nullptr;
    const unsigned char* in = d.data() + 6;
    const bool sameLayout = _rgb_r_shift_16 == 11 && _rgb_g_shift_16 == 5 && _rgb_b_shift_16 == 0;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(b->line[y]);
        if (sameLayout && kLittleEndian) {
            std::memcpy(line, in, static_cast<std::size_t>(w) * 2);
            in += static_cast<std::size_t>(w) * 2;
            continue;
        }
        for (int x = 0; x < w; ++x, in += 2) {
            const unsigned c = static_cast<unsigned>(in[0]) | (static_cast<unsigned>(in[1]) << 8);
            line[x] = static_cast<uint16_t>(
                sameLayout ? c
                           : ((c >> 11) << _rgb_r_shift_16) | (((c >> 5) & 0x3f) << _rgb_g_shift_16) |
                                 ((c & 0x1f) << _rgb_b_shift_16));
        }
    }
    return b;
}

// A tune: the beat division, then 32 tracks, each its length and its bytes (checked before).
MIDI* MakeTune(const std::vector<unsigned char>& d) {
    auto* m = static_cast<MIDI*>(std::calloc(1, sizeof(MIDI)));
    if (m == nullptr) return nullptr;
    m->divisions = static_cast<int>(Word(d, 0));
    std::size_t at = 2;
    for (int track = 0; track < MIDI_TRACKS; ++track) {
        const long len = Long(d, at);
        at += 4;
        if (len > 0) {
            m->track[track].data = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(len)));
            if (m->track[track].data == nullptr) {
                destroy_midi(m);
                return nullptr;
            }
            std::memcpy(m->track[track].data, d.data() + at, static_cast<std::size_t>(len));
            m->track[track].len = static_cast<int>(len);
        }
        at += static_cast<std::size_t>(len);
    }
    return m;
}

// A sample: bits (negative for stereo), frequency, length in samples, then the samples
// (16-bit ones unsigned little-endian).
SAMPLE* MakeSample(const std::vector<unsigned char>& d) {
    const long bits = Signed16(Word(d, 0));
    const bool stereo = bits < 0;
    const int depth = static_cast<int>(stereo ? -bits : bits);
    const long len = Long(d, 4);
    SAMPLE* s = create_sample(depth, stereo ? TRUE : FALSE, static_cast<int>(Word(d, 2)),
                              static_cast<int>(len));
    if (s == nullptr) return nullptr;
    const std::size_t values = static_cast<std::size_t>(len) * (stereo ? 2 : 1);
    const unsigned char* in = d.data() + 8;
    if (depth == 8) {
        std::memcpy(s->data, in, values);
    } else {
        auto* out = static_cast<uint16_t*>(s->data);
        for (std::size_t i = 0; i < values; ++i, in += 2)
            out[i] = static_cast<uint16_t>(in[0] | (in[1] << 8));
    }
    return s;
}

// Makes the library object of one checked object; false when this loader does not build its
// kind (the file then goes to the library's loader).
bool MakeObject(int type, const std::vector<unsigned char>& d, DATAFILE& o) {
    o = DATAFILE{};
    o.type = type;
    o.size = static_cast<long>(d.size());
    switch (type) {
        case DAT_BITMAP:
            if (Signed16(Word(d, 0)) != 16 || get_color_depth() != 16) return false;
            o.dat = MakePicture16(d);
            break;
        case DAT_MIDI: o.dat = MakeTune(d); break;
        case DAT_SAMPLE: o.dat = MakeSample(d); break;
        default: return false;
    }
    return o.dat != nullptr;
}

// The data of the next object of an open datafile, read whole into `data`. Plain objects (as
// the game's builder writes them: stored size equal to the unpacked size) are read straight
// from the file; with `viaChunks`, every object goes through the library's chunk reader, which
// also unpacks objects packed on their own. Plain is false when an object is not plain.
bool ReadObjectData(PACKFILE*& f, bool viaChunks, std::vector<unsigned char>& data, bool& plain) {
    plain = true;
    if (!viaChunks) {
        const long stored = pack_mgetl(f), unpacked = pack_mgetl(f);
        if (pack_feof(f) || pack_ferror(f)) return false;
        if (stored != unpacked || stored < 0) {
            plain = false;
            return false;
        }
        if (stored > kMaxChunk) return false;
        data.resize(static_cast<std::size_t>(stored));
        return stored == 0 || pack_fread(data.data(), stored, f) == stored;
    }
    PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
    if (chunk == nullptr) return false;
    data.clear();
    constexpr long kPiece = 256 * 1024;
    long got = 0;
    do {
        const std::size_t at = data.size();
        data.resize(at + kPiece);
        got = pack_fread(data.data() + at, kPiece, chunk);
        data.resize(at + static_cast<std::size_t>(got > 0 ? got : 0));
    } while (got == kPiece && static_cast<long>(data.size()) <= kMaxChunk);
    const bool chunkOk = !pack_ferror(chunk);
    f = pack_fclose_chunk(chunk);
    return chunkOk && f != nullptr && !pack_ferror(f) && static_cast<long>(data.size()) <= kMaxChunk;
}

enum class ReadResult { Read, Refused, NotPlain };

// Reads the whole datafile (the password in force) in one pass: every object is checked for
// what its kind needs before anything is made from it, since the library's loader does not
// survive a file that ends early or whose objects are short. Without `viaChunks`, a file with
// an object that is not plain gives NotPlain and nothing is kept; with it, only the checks are
// made and the objects are left to the library's loader.
ReadResult ReadDatafile(const char* path, bool viaChunks, Reading& reading, std::string& why) {
    const char* const foreign =
        "is not a datafile of this game (damaged, or packed with another password)";
    PACKFILE* f = pack_fopen(path, F_READ_PACKED);
    if (f == nullptr) {
        why = foreign;
        return ReadResult::Refused;
    }
    bool ok = pack_mgetl(f) == DAT_MAGIC;
    if (!ok) why = foreign;
    const long count = ok ? pack_mgetl(f) : 0;
    if (ok && (count < 0 || count > kMaxObjects)) {
        ok = false;
        why = "is damaged (object count " + std::to_string(count) + ")";
    }
    reading.needsLibrary = viaChunks;
    if (ok && !viaChunks) reading.objects.reserve(static_cast<std::size_t>(count));
    std::vector<unsigned char> data;
    bool plain = true;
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
        ok = ok && ReadObjectData(f, viaChunks, data, plain) &&
             ObjectDataFits(static_cast<int>(type), data);
        if (!ok) {
            why = "is damaged or cut short (object " + std::to_string(object) + ")";
        } else if (!reading.needsLibrary) {
            DATAFILE o;
            if (MakeObject(static_cast<int>(type), data, o)) {
                reading.objects.push_back(o);
            } else {
                Reading::DestroyObject(o);
                reading.needsLibrary = true;
                reading.Discard();
            }
        }
    }
    if (f) pack_fclose(f);
    if (!plain) {
        reading.Discard();
        return ReadResult::NotPlain;
    }
    return ok ? ReadResult::Read : ReadResult::Refused;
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
    Reading reading;
    ReadResult result = ReadDatafile(path, false, reading, why);
    if (result == ReadResult::NotPlain) result = ReadDatafile(path, true, reading, why);
    const bool intact = result == ReadResult::Read;
    DATAFILE* data = !intact ? nullptr : reading.needsLibrary ? load_datafile(path) : reading.Release();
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
