#include "data/Layout.h"

#include <cstring>

namespace lnf::layout {

Field Field::Elems(int first, int n) const {
    Field f = *this;
    f.offset += static_cast<std::size_t>(first) * stride;
    f.count = n;
    return f;
}

Field Field::InFile(uint8_t size, bool isSigned) const {
    Field f = *this;
    f.fileSize = size;
    f.fileSigned = isSigned;
    return f;
}

Field Field::Loops(std::size_t outer, std::size_t inner) const {
    Field f = *this;
    f.outerStride = outer;
    f.innerStride = inner;
    return f;
}

Field SkipBytes(std::size_t n, const char* name) {
    Field f;
    f.name = name;
    f.kind = Kind::Skip;
    f.fileSize = 1;
    f.count = static_cast<int>(n);
    return f;
}

Segment Skipped(std::size_t n, const char* name) {
    Segment s;
    s.fields = {SkipBytes(n, name)};
    return s;
}

std::size_t Segment::Size() const {
    std::size_t perPass = 0;
    for (const Field& f : fields) perPass += static_cast<std::size_t>(f.fileSize) * f.count;
    const std::size_t records = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
    return records * outerCount * innerCount * perPass;
}

std::size_t FileLayout::Size() const {
    std::size_t n = 0;
    for (const Segment& s : segments) n += s.Size();
    return n;
}

namespace {

int64_t ReadLE(const uint8_t* p, unsigned size, bool isSigned) {
    uint64_t v = 0;
    for (unsigned i = 0; i < size; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    if (isSigned && size < 8) {
        const uint64_t sign = uint64_t{1} << (8 * size - 1);
        if (v & sign) v |= ~((sign << 1) - 1);
    }
    return static_cast<int64_t>(v);
}

void WriteLE(uint8_t* p, unsigned size, uint64_t v) {
    for (unsigned i = 0; i < size; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Store(char* m, unsigned size, int64_t v) {
    switch (size) {
        case 1: { uint8_t x = static_cast<uint8_t>(v); std::memcpy(m, &x, 1); break; }
        case 2: { uint16_t x = static_cast<uint16_t>(v); std::memcpy(m, &x, 2); break; }
        case 4: { uint32_t x = static_cast<uint32_t>(v); std::memcpy(m, &x, 4); break; }
        default: { uint64_t x = static_cast<uint64_t>(v); std::memcpy(m, &x, 8); break; }
    }
}

int64_t Load(const char* m, unsigned size, bool isSigned) {
    switch (size) {
        case 1: { uint8_t x; std::memcpy(&x, m, 1); return isSigned ? int64_t{static_cast<int8_t>(x)} : int64_t{x}; }
        case 2: { uint16_t x; std::memcpy(&x, m, 2); return isSigned ? int64_t{static_cast<int16_t>(x)} : int64_t{x}; }
        case 4: { uint32_t x; std::memcpy(&x, m, 4); return isSigned ? int64_t{static_cast<int32_t>(x)} : int64_t{x}; }
        default: { int64_t x; std::memcpy(&x, m, 8); return x; }
    }
}

bool FitsInFile(int64_t v, unsigned size, bool isSigned) {
    if (size >= 8) return true;
    const int bits = 8 * static_cast<int>(size);
    if (isSigned) {
        const int64_t lo = -(int64_t{1} << (bits - 1)), hi = (int64_t{1} << (bits - 1)) - 1;
        return v >= lo && v <= hi;
    }
    return v >= 0 && v <= (int64_t{1} << bits) - 1;
}

constexpr bool kLittleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// A run whose memory and file forms are the same bytes: one copy.
bool Contiguous(const Field& f) {
    if (f.kind == Kind::Bytes) return f.stride == 1;
    return f.kind == Kind::Int && kLittleEndianHost && f.memSize == f.fileSize &&
           f.stride == f.memSize;
}

// Calls visit(field, memory address of the run, file position) for every run of the layout.
template <typename Visit>
bool Walk(const FileLayout& layout, Visit&& visit) {
    std::size_t pos = 0;
    for (const Segment& s : layout.segments) {
        for (int r = s.first; r <= s.last; ++r) {
            char* record = s.base ? s.base + static_cast<std::size_t>(r) * s.recordSize : nullptr;
            for (int o = 0; o < s.outerCount; ++o) {
                for (int i = 0; i < s.innerCount; ++i) {
                    for (const Field& f : s.fields) {
                        char* base = f.table ? f.table + static_cast<std::size_t>(r) * f.tableRecordSize
                                             : record;
                        char* m = base ? base + f.offset + o * f.outerStride + i * f.innerStride
                                       : nullptr;
                        if (!visit(f, m, pos, r)) return false;
                        pos += static_cast<std::size_t>(f.fileSize) * f.count;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

void Decode(const FileLayout& layout, const uint8_t* bytes) {
    Walk(layout, [bytes](const Field& f, char* m, std::size_t pos, int) {
        const uint8_t* p = bytes + pos;
        if (f.kind == Kind::Skip) return true;
        if (Contiguous(f)) {
            std::memcpy(m, p, static_cast<std::size_t>(f.fileSize) * f.count);
            return true;
        }
        for (int k = 0; k < f.count; ++k, m += f.stride, p += f.fileSize) {
            if (f.kind == Kind::Real) {
                const uint64_t bits = static_cast<uint64_t>(ReadLE(p, 8, false));
                double d;
                std::memcpy(&d, &bits, 8);
                std::memcpy(m, &d, 8);
            } else if (f.kind == Kind::Bytes) {
                *m = static_cast<char>(*p);
            } else {
                Store(m, f.memSize, ReadLE(p, f.fileSize, f.fileSigned));
            }
        }
        return true;
    });
}

bool Encode(const FileLayout& layout, std::vector<uint8_t>& out, std::string& error) {
    out.assign(layout.Size(), 0);
    uint8_t* bytes = out.data();
    return Walk(layout, [bytes, &error](const Field& f, char* m, std::size_t pos, int record) {
        uint8_t* p = bytes + pos;
        if (f.kind == Kind::Skip) return true;
        if (Contiguous(f)) {
            std::memcpy(p, m, static_cast<std::size_t>(f.fileSize) * f.count);
            return true;
        }
        for (int k = 0; k < f.count; ++k, m += f.stride, p += f.fileSize) {
            if (f.kind == Kind::Real) {
                uint64_t bits;
                std::memcpy(&bits, m, 8);
                WriteLE(p, 8, bits);
            } else if (f.kind == Kind::Bytes) {
                *p = static_cast<uint8_t>(*m);
            } else {
                const int64_t v = Load(m, f.memSize, f.memSigned);
                if (f.fileSize < f.memSize && !FitsInFile(v, f.fileSize, f.fileSigned)) {
                    error = std::string(f.name) + " of record " + std::to_string(record) + " is " +
                            std::to_string(v) + ", which does not fit its " +
                            std::to_string(f.fileSize * 8) + "-bit " +
                            (f.fileSigned ? "signed" : "unsigned") + " place in the file";
                    return false;
                }
                WriteLE(p, f.fileSize, static_cast<uint64_t>(v));
            }
        }
        return true;
    });
}

}  // namespace lnf::layout
