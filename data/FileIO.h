// Reading and writing whole record files: a loader takes a file only when it has exactly the
// size of its layout, and a writer replaces a file only once every byte is safely on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Layout.h"

namespace lnf {

// The message of the last failed file operation ("LNFData/Item.dat: ...").
const std::string& DataError();
void SetDataError(const std::string& message);

// Reads the whole file into bytes when its size is exactly `expected`; otherwise records an
// error naming the path, the expected and the actual size, and returns false.
bool ReadExact(const std::string& path, std::size_t expected, std::vector<uint8_t>& bytes);

// Writes bytes to path through a temporary file in the same folder, checking every write and
// the close, then renames it over path. On failure the old file is left as it was.
bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

// Loads a layout from its file. The file's size is checked before anything is read: a missing,
// short or long file leaves the tables as they were. Large blocks that the file holds as
// memory holds them are read straight into their tables, so a file that fails or changes size
// while it is being read (an I/O error, another program rewriting it in place) is reported but
// may leave those blocks loaded. Loads run on one thread at a time (they share one buffer).
bool LoadLayout(const std::string& path, const layout::FileLayout& fileLayout);

// Writes a layout to its file (atomically). Fails without touching the file when a value does
// not fit its place in the file.
bool SaveLayout(const std::string& path, const layout::FileLayout& fileLayout);

}  // namespace lnf
