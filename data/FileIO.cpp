#include "data/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace lnf {

namespace {
std::string lastError;
}

const std::string& DataError() { return lastError; }
void SetDataError(const std::string& message) { lastError = message; }

bool ReadExact(const std::string& path, std::size_t expected, std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        SetDataError(path + ": cannot be opened (" + std::strerror(errno) + ")");
        return false;
    }
    bytes.resize(expected + 1);
    const std::size_t got = std::fread(bytes.data(), 1, expected + 1, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        SetDataError(path + ": read error");
        return false;
    }
    if (got != expected) {
        std::string actual = std::to_string(got);
        if (got > expected) actual = "more than " + std::to_string(expected);
        SetDataError(path + ": expected " + std::to_string(expected) + " bytes, found " + actual);
        return false;
    }
    bytes.resize(expected);
    return true;
}

bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        SetDataError(path + ": cannot be written (" + std::strerror(errno) + ")");
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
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
    std::vector<uint8_t> bytes;
    if (!ReadExact(path, fileLayout.Size(), bytes)) return false;
    layout::Decode(fileLayout, bytes.data());
    return true;
}

bool SaveLayout(const std::string& path, const layout::FileLayout& fileLayout) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!layout::Encode(fileLayout, bytes, error)) {
        SetDataError(path + ": " + error);
        return false;
    }
    return WriteAtomic(path, bytes);
}

}  // namespace lnf
