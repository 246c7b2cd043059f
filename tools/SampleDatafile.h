// Library datafiles written object by object through the packed-file layer, so that the
// object order is exactly the order given (the game takes objects by their number), and read
// back with the library's own loader to prove that they load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/SampleArt.h"

struct BITMAP;

namespace lnf::sample {

struct DatafileObject {
    uint32_t type = 0;  // DAT_BITMAP, DAT_MIDI, DAT_SAMPLE
    std::vector<uint8_t> data;
    int width = 0, height = 0;  // bitmaps, for the check after loading
};

// A 16-bit picture object: each pixel as red 5, green 6, blue 5 bits, the mask colour kept.
DatafileObject BitmapObject(BITMAP* bmp);
// A tune object from a standard MIDI file (format 0 or 1, at most 32 tracks).
bool MidiObject(const std::vector<uint8_t>& smf, DatafileObject& out, std::string& error);
// A sample object: mono, 16 bits.
DatafileObject SampleObject(const Pcm& pcm);

// Writes the objects, stored uncompressed and encrypted with `password`, and clears the
// password again.
bool WriteDatafile(const std::string& path, const char* password,
                   const std::vector<DatafileObject>& objects, std::string& error);
// Loads the file with the library (password set only around the load) and checks the object
// count, every object's kind and every picture's size against `objects`.
bool VerifyDatafile(const std::string& path, const char* password,
                    const std::vector<DatafileObject>& objects, std::string& error);

// Writes bytes through the packed-file layer with no password (the map files).
bool WritePackedFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace lnf::sample
