/*
 * Reads files whose size must match exactly and replaces files through a temporary copy, either as
 * raw bytes or through a layout that ties file positions to tables in memory. A read goes from
 * OpenExact, which turns away a wrong size before any byte is transferred, to ReadPieces, which
 * spreads the file over a list of destinations. LoadLayout builds that list and decodes what did
 * not go straight to a table; SaveLayout encodes in memory and hands the result to WriteAtomic.
 * Failures return false and leave their text in one shared string.
 */
#include "data/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace lnf {

namespace {
std::string lastError;
}

// The reference is to the shared string itself, so a later failure changes the text a caller still
// holds. Success does not clear it; it is meaningful only after a call returned false.
const std::string& DataError() { return lastError; }
void SetDataError(const std::string& message) { lastError = message; }

namespace {

// found is text because the size is not always known: Sized(48, "40") ends in "found 40", while an
// overlong file passes "more than 48".
std::string Sized(std::size_t expected, const std::string& found) {
    return ": expected " + std::to_string(expected) + " bytes, found " + found;
}

// Opens path for reading when it is a regular file of exactly `expected` bytes; -1 otherwise,
// with the error recorded.
int OpenExact(const std::string& path, std::size_t expected) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetDataError(path + ": cannot be opened (" + std::strerror(errno) + ")");
        return -1;
    }
    struct stat st;
    std::string problem;
    // Checking the open descriptor instead of the path ties the size to the very file that will be
    // read, even if another file is renamed over path meanwhile.
    if (::fstat(fd, &st) != 0)
        problem = ": cannot be read (" + std::string(std::strerror(errno)) + ")";
    else if (!S_ISREG(st.st_mode))
        problem = ": is not a regular file";
    else if (static_cast<uint64_t>(st.st_size) != expected)
        problem = Sized(expected, std::to_string(static_cast<uint64_t>(st.st_size)));
    // problem already holds the strerror text, so close() may change errno without harm.
    if (!problem.empty()) {
        ::close(fd);
        SetDataError(path + problem);
        return -1;
    }
    return fd;
}

// Reads file bytes 0..expected-1 into the pieces, which cover them in file order, and checks
// that nothing follows.
bool ReadPieces(int fd, const std::string& path, std::size_t expected, std::vector<iovec>& pieces) {
    // offset counts the file bytes delivered so far; next is the first piece not yet full. With no
    // pieces (expected 0) only the check for extra bytes runs.
    std::size_t offset = 0, next = 0;
    while (next < pieces.size()) {
        // preadv refuses more than IOV_MAX pieces in one call, so a longer list takes several
        // rounds.
        const int n = static_cast<int>(std::min<std::size_t>(IOV_MAX, pieces.size() - next));
        const ssize_t got = ::preadv(fd, &pieces[next], n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            SetDataError(path + ": cannot be read (" + std::strerror(errno) + ")");
            return false;
        }
        if (got == 0) {
            SetDataError(path + Sized(expected, std::to_string(offset)) + " (it changed while being read)");
            return false;
        }
        offset += static_cast<std::size_t>(got);
        // A read may stop anywhere, so the pieces are used up by the count received. With pieces
        // of 100 and 50 bytes and got = 120, the first is finished and the second moves on 20
        // bytes with 30 left; the next read starts at offset 120. The caller's list is altered by
        // this.
        for (std::size_t left = static_cast<std::size_t>(got); left && next < pieces.size();) {
            iovec& v = pieces[next];
            if (left >= v.iov_len) {
                left -= v.iov_len;
                ++next;
            } else {
                v.iov_base = static_cast<char*>(v.iov_base) + left;
                v.iov_len -= left;
                left = 0;
            }
        }
    }
    char extra;
    if (::pread(fd, &extra, 1, static_cast<off_t>(expected)) > 0) {
        SetDataError(path + Sized(expected, "more than " + std::to_string(expected)));
        return false;
    }
    return true;
}

// Empty pieces must stay out: if one were left at the end of the list, preadv would return 0 and
// ReadPieces would report a shortened file.
void AddPiece(std::vector<iovec>& pieces, void* at, std::size_t size) {
    if (size) pieces.push_back(iovec{at, size});
}

// Blocks of the file at least this large go straight from the file into their table.
constexpr std::size_t kDirectMinBytes = 1024;

}  // namespace

bool ReadExact(const std::string& path, std::size_t expected, std::vector<uint8_t>& bytes) {
    // The resize comes before the file is opened, so after a failure bytes has the expected length
    // but no usable content.
    bytes.resize(expected);
    const int fd = OpenExact(path, expected);
    if (fd < 0) return false;
    std::vector<iovec> pieces;
    AddPiece(pieces, bytes.data(), expected);
    const bool ok = ReadPieces(fd, path, expected, pieces);
    ::close(fd);
    return ok;
}

bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Being in the same folder keeps both names on one file system, which rename needs; the
    // process id keeps two running programs from sharing a temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        SetDataError(path + ": cannot be written (" + std::strerror(errno) + ")");
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before "&& ok" so that flush, sync and close run even after an earlier
    // failure. The flush must precede fsync, which cannot see bytes still in the stdio buffer.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        SetDataError(path + ": writing failed (" + std::strerror(errno) + ")");
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        SetDataError(path + ": cannot be replaced (" + std::strerror(errno) + ")");
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool LoadLayout(const std::string& path, const layout::FileLayout& fileLayout) {
    const std::size_t size = fileLayout.Size();
    const int fd = OpenExact(path, size);
    if (fd < 0) return false;

    // Large blocks that the file holds as memory holds them are read straight into their
    // tables; the rest goes through a buffer (kept between calls: the monsters are reread after
    // every battle) and is decoded from there.
    static std::vector<uint8_t> buffer;
    const std::vector<layout::DirectBlock> direct = layout::DirectBlocks(fileLayout, kDirectMinBytes);
    // The buffer spans the whole file, direct blocks included, so that a byte's index equals its
    // file position. It must grow before the pieces take pointers into it.
    if (buffer.size() < size) buffer.resize(size);
    std::vector<iovec> pieces;
    pieces.reserve(2 * direct.size() + 1);
    std::size_t cursor = 0;
    // Blocks must come in ascending order without overlap, or b.pos - cursor would wrap around.
    // For a 5000-byte file with one block of 3000 at 1000, the pieces are buffer 0..999, the
    // table, then buffer 4000..4999.
    for (const layout::DirectBlock& b : direct) {
        AddPiece(pieces, buffer.data() + cursor, b.pos - cursor);
        AddPiece(pieces, b.mem, b.size);
        cursor = b.pos + b.size;
    }
    AddPiece(pieces, buffer.data() + cursor, size - cursor);
    const bool ok = ReadPieces(fd, path, size, pieces);
    ::close(fd);
    if (!ok) return false;
    // Buffered values reach their tables only here, after the whole file has been read.
    layout::DecodeExcept(fileLayout, buffer.data(), direct);
    return true;
}

bool SaveLayout(const std::string& path, const layout::FileLayout& fileLayout) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Encoding finishes in memory first, so a value that does not fit fails before even the
    // temporary file exists.
    if (!layout::Encode(fileLayout, bytes, error)) {
        SetDataError(path + ": " + error);
        return false;
    }
    return WriteAtomic(path, bytes);
}

}  // namespace lnf
