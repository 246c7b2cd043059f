/*
 * Turns pictures, tunes and samples into the byte layout the library's loader expects, and writes
 * them as one datafile. The object builders only fill memory; WriteDatafile puts a header in front
 * and sends everything through WritePacked, which the map files use too. VerifyDatafile then loads
 * the result and compares it with the same object list. The packed-file password is global library
 * state, so it is set only for the duration of a write or load. Numbers in headers are big-endian,
 * while picture and sample data is little-endian.
 */
#include "tools/SampleDatafile.h"

#include <allegro.h>

namespace lnf::sample {

namespace {

// Keeps the low 16 bits, high byte first: 480 is written as 01 E0. Larger values lose their upper
// bits.
void PutBE16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    out.push_back(static_cast<uint8_t>(v & 0xff));
}

void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>((v >> s) & 0xff));
}

// Does no bounds check; the caller makes sure that four bytes exist from `at` on. The casts come
// before the shifts so that a high first byte cannot overflow a signed int.
uint32_t GetBE32(const std::vector<uint8_t>& in, std::size_t at) {
    return static_cast<uint32_t>(in[at]) << 24 | static_cast<uint32_t>(in[at + 1]) << 16 |
           static_cast<uint32_t>(in[at + 2]) << 8 | in[at + 3];
}

std::string TypeName(int type) {
    if (type == DAT_BITMAP) return "picture";
    if (type == DAT_MIDI) return "tune";
    if (type == DAT_SAMPLE) return "sample";
    return "object of type " + std::to_string(type);
}

// Clears the packed-file password when it goes out of scope.
struct PasswordScope {
    explicit PasswordScope(const char* password) { packfile_password(password); }
    ~PasswordScope() { packfile_password(nullptr); }
    // A copy would clear the password when it is destroyed, while the first scope still needs it.
    PasswordScope(const PasswordScope&) = delete;
    PasswordScope& operator=(const PasswordScope&) = delete;
};

// Writes through the packed-file layer in `mode`: F_WRITE_PACKED (compressed) or
// F_WRITE_NOPACK (stored as it is, with the header that tells packed-file readers so).
bool WritePacked(const std::string& path, const char* mode, const std::vector<uint8_t>& header,
                 const std::vector<DatafileObject>* objects, std::string& error) {
    // A password in force at this moment applies to the file, so callers set or clear it before
    // they come here.
    PACKFILE* f = pack_fopen(path.c_str(), mode);
    if (!f) {
        error = path + ": cannot be written";
        return false;
    }
    // After a failed write the rest is skipped, but control still reaches the close below.
    bool ok = header.empty() ||
              pack_fwrite(header.data(), static_cast<long>(header.size()), f) ==
                  static_cast<long>(header.size());
    if (objects) {
        for (const DatafileObject& o : *objects) {
            if (!ok) break;
            std::vector<uint8_t> head;
            PutBE32(head, o.type);
            // Both sizes are equal because no object is compressed on its own.
            PutBE32(head, static_cast<uint32_t>(o.data.size()));  // stored size
            PutBE32(head, static_cast<uint32_t>(o.data.size()));  // unpacked size
            ok = pack_fwrite(head.data(), static_cast<long>(head.size()), f) ==
                     static_cast<long>(head.size()) &&
                 (o.data.empty() || pack_fwrite(o.data.data(), static_cast<long>(o.data.size()), f) ==
                                        static_cast<long>(o.data.size()));
        }
    }
    // The close stands first in the condition so that it runs even after an error. It also flushes
    // the buffer, so a full disk may show up only here.
    ok = pack_fclose(f) == 0 && ok;
    if (!ok) error = path + ": writing failed";
    return ok;
}

}  // namespace

// Accepts a bitmap of any colour depth and always writes 16-bit pixels. Width and height are also
// kept outside the data for VerifyDatafile.
DatafileObject BitmapObject(BITMAP* bmp) {
    DatafileObject o;
    o.type = DAT_BITMAP;
    o.width = bmp->w;
    o.height = bmp->h;
    const int depth = bitmap_color_depth(bmp);
    // Three header words take 6 bytes, and each pixel takes 2.
    o.data.reserve(6 + static_cast<std::size_t>(bmp->w) * bmp->h * 2);
    PutBE16(o.data, 16);
    PutBE16(o.data, bmp->w);
    PutBE16(o.data, bmp->h);
    const int mask = bitmap_mask_color(bmp);
    // Only a memory bitmap of 16 bits can be read straight from its lines as words; the others go
    // through getpixel, which is slower.
    const bool memory16 = depth == 16 && is_memory_bitmap(bmp);
    for (int y = 0; y < bmp->h; ++y) {
        const uint16_t* line = memory16 ? reinterpret_cast<const uint16_t*>(bmp->line[y]) : nullptr;
        for (int x = 0; x < bmp->w; ++x) {
            const int c = line ? line[x] : getpixel(bmp, x, y);
            // The mask colour in 5-6-5 form, full red and blue without green. Transparent pixels
            // get it whatever mask value the source depth uses.
            int word = 0xF81F;
            if (c != mask) {
                const int r = line ? getr16(c) : getr_depth(depth, c);
                const int g = line ? getg16(c) : getg_depth(depth, c);
                const int b = line ? getb16(c) : getb_depth(depth, c);
                // Drops the low bits of each colour: red 255, green 128, blue 0 gives 31, 32, 0
                // and the word 0xFC00.
                word = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
            }
            o.data.push_back(static_cast<uint8_t>(word & 0xff));
            o.data.push_back(static_cast<uint8_t>(word >> 8));
        }
    }
    return o;
}

// Takes the file apart into its tracks and stores them in the library's own layout, without the
// MIDI chunk headers. On failure `out` holds no data and must not be written.
bool MidiObject(const std::vector<uint8_t>& smf, DatafileObject& out, std::string& error) {
    out = DatafileObject();
    out.type = DAT_MIDI;
    // 14 bytes are the chunk's name and length, 8 together, and the three header words. All fixed
    // offsets below depend on this test.
    if (smf.size() < 14 || smf[0] != 'M' || smf[1] != 'T' || smf[2] != 'h' || smf[3] != 'd') {
        error = "not a standard MIDI file";
        return false;
    }
    const uint32_t headLength = GetBE32(smf, 4);
    // A header longer than 6 bytes is allowed; the extra bytes are skipped because the tracks
    // start after headLength.
    if (headLength < 6 || 8 + headLength > smf.size()) {
        error = "short MIDI header";
        return false;
    }
    const int format = smf[8] << 8 | smf[9];
    const int division = smf[12] << 8 | smf[13];
    // With the top bit set, the division counts film frames and not ticks per beat. 0 would leave
    // a beat without length.
    if (format > 1 || (division & 0x8000) || division == 0) {
        error = "only MIDI formats 0 and 1 with a beat division are supported";
        return false;
    }
    std::vector<std::vector<uint8_t>> tracks;
    std::size_t at = 8 + headLength;
    // Needs 8 bytes for a chunk's name and length; a shorter rest at the end of the file is
    // ignored.
    while (at + 8 <= smf.size()) {
        const uint32_t length = GetBE32(smf, at + 4);
        if (at + 8 + length > smf.size()) {
            error = "a MIDI chunk runs past the end of the file";
            return false;
        }
        if (smf[at] == 'M' && smf[at + 1] == 'T' && smf[at + 2] == 'r' && smf[at + 3] == 'k')
            tracks.emplace_back(smf.begin() + static_cast<long>(at + 8),
                                smf.begin() + static_cast<long>(at + 8 + length));
        // Moves on for chunks of other kinds too, so they are passed over without an error.
        at += 8 + length;
    }
    if (tracks.empty() || tracks.size() > MIDI_TRACKS) {
        error = "a tune needs 1 to " + std::to_string(MIDI_TRACKS) + " tracks";
        return false;
    }
    PutBE16(out.data, division);
    // The loader expects a length for every track slot, so unused slots are written with length 0:
    // a tune with 2 tracks is followed by 30 empty ones.
    for (int t = 0; t < MIDI_TRACKS; ++t) {
        const std::size_t n = t < static_cast<int>(tracks.size()) ? tracks[t].size() : 0;
        PutBE32(out.data, static_cast<uint32_t>(n));
        if (n) out.data.insert(out.data.end(), tracks[t].begin(), tracks[t].end());
    }
    return true;
}

DatafileObject SampleObject(const Pcm& pcm) {
    DatafileObject o;
    o.type = DAT_SAMPLE;
    PutBE16(o.data, 16);
    PutBE16(o.data, pcm.freq);
    // Counts samples, not bytes; the data that follows is twice as long.
    PutBE32(o.data, static_cast<uint32_t>(pcm.samples.size()));
    // The library keeps 16-bit samples unsigned, little-endian.
    for (int16_t s : pcm.samples) {
        // Flipping the top bit moves the signed range up by half: -32768 becomes 0, 0 becomes
        // 32768 and 32767 becomes 65535.
        const uint16_t u = static_cast<uint16_t>(static_cast<uint16_t>(s) ^ 0x8000u);
        o.data.push_back(static_cast<uint8_t>(u & 0xff));
        o.data.push_back(static_cast<uint8_t>(u >> 8));
    }
    return o;
}

bool WriteDatafile(const std::string& path, const char* password,
                   const std::vector<DatafileObject>& objects, std::string& error) {
    // Lives until the function returns, so the password is cleared after the file is closed, on
    // failure as well.
    PasswordScope scope(password);
    std::vector<uint8_t> header;
    PutBE32(header, DAT_MAGIC);
    PutBE32(header, static_cast<uint32_t>(objects.size()));
    // Not compressed: the library reads a stored datafile about twice as fast as a compressed
    // one (the pictures are most of what start-up reads), and the password still applies.
    return WritePacked(path, F_WRITE_NOPACK, header, &objects, error);
}

// Compares what the loader reports, not the pixels or sound data. The objects must be the list
// that was written, in the same order.
bool VerifyDatafile(const std::string& path, const char* password,
                    const std::vector<DatafileObject>& objects, std::string& error) {
    // Declared outside the block so that the loaded file outlives the password scope.
    DATAFILE* dat = nullptr;
    {
        PasswordScope scope(password);
        dat = load_datafile(path.c_str());
    }
    if (!dat) {
        error = path + ": the library cannot load it";
        return false;
    }
    // The loaded array carries no length; an entry of type DAT_END closes it.
    std::size_t count = 0;
    while (dat[count].type != DAT_END) ++count;
    bool ok = count == objects.size();
    if (!ok)
        error = path + ": " + std::to_string(count) + " objects loaded, " +
                std::to_string(objects.size()) + " written";
    // `ok` in the condition ends the loop at the first mismatch, and keeps it from starting when
    // the counts differ, so objects[i] stays in range.
    for (std::size_t i = 0; ok && i < count; ++i) {
        const DatafileObject& o = objects[i];
        if (dat[i].type != static_cast<int>(o.type)) {
            error = path + ": object " + std::to_string(i) + " loads as a " + TypeName(dat[i].type) +
                    ", not a " + TypeName(static_cast<int>(o.type));
            ok = false;
        } else if (o.type == DAT_BITMAP) {
            const BITMAP* b = static_cast<const BITMAP*>(dat[i].dat);
            if (b->w != o.width || b->h != o.height) {
                error = path + ": picture " + std::to_string(i) + " loads as " + std::to_string(b->w) +
                        "x" + std::to_string(b->h);
                ok = false;
            }
        }
    }
    // Every path after a successful load comes through here, and the messages are built before it
    // because they read from `dat`.
    unload_datafile(dat);
    return ok;
}

// The bytes go in as the header with no object list, so the file holds just them, compressed.
bool WritePackedFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    packfile_password(nullptr);  // a password here would encrypt the file
    return WritePacked(path, F_WRITE_PACKED, bytes, nullptr, error);
}

}  // namespace lnf::sample
