// Map files and block files for tests, written byte by byte at the offsets of their published
// layouts (not through the game's layout descriptions), so a test of the loader checks the
// loader against the format itself.
#pragma once

#include <allegro.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lnf::test {

// The library with no display: enough for the packed-file layer and memory bitmaps.
inline void StartHeadlessLibrary() {
    static bool started = false;
    if (started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(16);
    started = true;
}

// The unpacked stream of a map file. n = 499 (world) or 99 (town).
struct MapBytes {
    int n;
    std::vector<uint8_t> bytes;

    explicit MapBytes(int cells)
        : n(cells), bytes(static_cast<std::size_t>(cells == 499 ? 1501706 : 86108), 0) {}

    std::size_t PlaneSize() const { return static_cast<std::size_t>(n) * n * 2; }
    int Planes() const { return n == 499 ? 3 : 4; }
    std::size_t PeopleOffset() const { return PlaneSize() * Planes(); }
    std::size_t FlagsOffset() const { return PeopleOffset() + 50 * 22; }

    void Word(std::size_t offset, int value) {
        bytes[offset] = static_cast<uint8_t>(value & 0xff);
        bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
    }
    // plane 0 ID1, 1 ID2, 2 BattleID, 3 NPCUnWalkable (town only); column and row from 1.
    void Cell(int plane, int column, int row, int value) {
        Word(PlaneSize() * plane + (static_cast<std::size_t>(column - 1) * n + (row - 1)) * 2,
             value);
    }
    // Person record n (1..50), word w: 0 SpriteID, 1 SpeechID, 2 Faceing, 3 Face, 4 PX, 5 PY,
    // 6 X, 7 Y, 8 Stationary, 9 IsDead, 10 NPCCount.
    void Person(int record, int w, int value) {
        Word(PeopleOffset() + static_cast<std::size_t>(record - 1) * 22 + w * 2, value);
    }
    // Flag record f (1..300), word w: 0 Amount, 1 ChestID, 2 Count, 3 DayNight, 4 IsVisable,
    // 5 TX, 6 TY, 7 Type, 8 X, 9 Y, 10 Category.
    void Flag(int record, int w, int value) {
        Word(FlagsOffset() + static_cast<std::size_t>(record - 1) * 22 + w * 2, value);
    }
};

// Person and flag word numbers.
enum PersonWord {
    PSprite, PSpeech, PFaceing, PFace, PPixelX, PPixelY, PCellX, PCellY, PStationary, PIsDead,
    PCount
};
enum FlagWord { FAmount, FChest, FCount, FDayNight, FVisible, FTX, FTY, FType, FX, FY, FCategory };

inline void MakeFolder(const std::string& path) { ::mkdir(path.c_str(), 0755); }

// Writes a stream as a file of the packed-file layer: LZSS-packed through the library when
// `packed`, else the signature of an unpacked file followed by the stream itself.
inline bool WriteMapFile(const std::string& path, const std::vector<uint8_t>& stream,
                         bool packed = false) {
    if (packed) {
        packfile_password(nullptr);
        PACKFILE* f = pack_fopen(path.c_str(), F_WRITE_PACKED);
        if (!f) return false;
        const long n = pack_fwrite(stream.data(), static_cast<long>(stream.size()), f);
        return pack_fclose(f) == 0 && n == static_cast<long>(stream.size());
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint8_t signature[4] = {'s', 'l', 'h', '.'};
    bool ok = std::fwrite(signature, 1, 4, f) == 4;
    ok = (stream.empty() || std::fwrite(stream.data(), 1, stream.size(), f) == stream.size()) && ok;
    return std::fclose(f) == 0 && ok;
}

// LNC.dat: 500 records of 28 bytes.
struct BlockBytes {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(14000, 0);
    // Word at byte `offsetInRecord` of record b (1..500).
    void Set(int b, int offsetInRecord, int value) {
        const std::size_t o = static_cast<std::size_t>(b - 1) * 28 + offsetInRecord;
        bytes[o] = static_cast<uint8_t>(value & 0xff);
        bytes[o + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
    }
    // Layer-1 offsets and layer-2 offsets of the fields.
    enum {
        L1Animate = 0, L1HPMPAmount = 2, L1HPMPType = 4, L1Passable = 6, L1ShipPassable = 8,
        L1X = 10, L1Y = 12, L2X = 14, L2Y = 16, L2Animate = 18, L2HPMPAmount = 20,
        L2HPMPType = 22, L2Passable = 24, L2ShipPassable = 26
    };
    bool Write(const std::string& path = "LNFData/LNC.dat") const {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && ok;
    }
};

}  // namespace lnf::test
