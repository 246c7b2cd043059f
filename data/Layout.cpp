#include "data/Layout.h"

#include <algorithm>
#include <cstring>
#include <limits>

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

constexpr bool kLittleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// One run of items: n elements of one field, `memStride` bytes apart in memory and
// `fileStride` bytes apart in the file from `pos` (0: back to back). `record` is the record of
// element 0; element k belongs to record record + k * recordStep.
struct Run {
    const Field* field;
    char* mem;
    std::size_t memStride;
    std::size_t n;
    std::size_t pos;
    int record;
    int recordStep;
    std::size_t fileStride = 0;

    std::size_t FileStride() const { return fileStride ? fileStride : field->fileSize; }
};

// The memory of the run is the file's bytes, in one block.
bool RawRun(const Field& f, std::size_t memStride) {
    if (f.kind == Kind::Bytes) return memStride == 1;
    if (f.kind == Kind::Skip || !kLittleEndianHost) return false;
    return f.memSize == f.fileSize && memStride == f.memSize;
}
bool RawRun(const Run& r) {
    return RawRun(*r.field, r.memStride) && (r.fileStride == 0 || r.fileStride == r.field->fileSize);
}

// Neighbouring fields of a record that are plain copies and lie back to back in memory become
// one copy, so a record stored as it stands in memory is one block.
std::vector<Field> MergeFields(const Segment& s) {
    std::vector<Field> out;
    out.reserve(s.fields.size());
    const bool noLoops = s.outerCount == 1 && s.innerCount == 1;
    for (const Field& f : s.fields) {
        const bool plain = noLoops && !f.table && RawRun(f, f.stride);
        if (plain && !out.empty()) {
            Field& prev = out.back();
            const std::size_t prevBytes = static_cast<std::size_t>(prev.fileSize) * prev.count;
            if (!prev.table && RawRun(prev, prev.stride) && prev.offset + prevBytes == f.offset) {
                const std::size_t bytes = static_cast<std::size_t>(f.fileSize) * f.count;
                if (prev.kind != Kind::Bytes) {
                    prev.kind = Kind::Bytes;
                    prev.memSize = prev.fileSize = 1;
                    prev.memSigned = prev.fileSigned = false;
                    prev.count = static_cast<int>(prevBytes);
                    prev.stride = 1;
                }
                prev.count += static_cast<int>(bytes);
                continue;
            }
        }
        out.push_back(f);
    }
    return out;
}

// Calls run(Run) for every run of the layout, in file order, with as few runs as the layout
// allows: a record that is one block makes the whole segment one block, a column of single
// items is one strided run. With lastCopyOnly (decoding), a run that is the same memory in
// every record of its segment (Field::OfRecords) is visited only in the last record: the
// earlier copies would all be overwritten by it.
template <typename RunFn>
bool WalkRuns(const FileLayout& layout, bool lastCopyOnly, RunFn&& run) {
    std::size_t pos = 0;
    for (const Segment& s : layout.segments) {
        const std::size_t size = s.Size();
        if (!s.base || size == 0) {
            pos += size;
            continue;
        }
        const std::vector<Field> fields = MergeFields(s);
        const std::size_t records = static_cast<std::size_t>(s.last - s.first + 1);
        char* firstRecord = s.base + static_cast<std::size_t>(s.first) * s.recordSize;
        if (fields.size() == 1 && s.outerCount == 1 && s.innerCount == 1 && !fields[0].table &&
            fields[0].kind != Kind::Skip) {
            const Field& f = fields[0];
            const std::size_t bytes = static_cast<std::size_t>(f.fileSize) * f.count;
            if (f.offset == 0 && bytes == s.recordSize && RawRun(f, f.stride)) {
                Field whole = f;
                whole.kind = Kind::Bytes;
                whole.memSize = whole.fileSize = 1;
                whole.count = static_cast<int>(records * bytes);
                if (!run(Run{&whole, firstRecord, 1, records * bytes, pos, s.first, 0})) return false;
                pos += size;
                continue;
            }
            if (f.count == 1) {
                if (!run(Run{&f, firstRecord + f.offset, s.recordSize, records, pos, s.first, 1}))
                    return false;
                pos += size;
                continue;
            }
        }
        // Passes of single elements (element k of several arrays in turn): one strided run per
        // field and outer step, instead of one run per element.
        bool singles = s.innerCount > 1;
        std::size_t perPass = 0;
        for (const Field& f : fields) {
            singles = singles && f.count == 1 && !f.table;
            perPass += f.fileSize;
        }
        if (singles) {
            for (int r = s.first; r <= s.last; ++r) {
                char* record = s.base + static_cast<std::size_t>(r) * s.recordSize;
                for (int o = 0; o < s.outerCount; ++o) {
                    std::size_t at = pos;
                    for (const Field& f : fields) {
                        if (f.kind != Kind::Skip) {
                            char* m = record + f.offset + o * f.outerStride;
                            const std::size_t n = static_cast<std::size_t>(s.innerCount);
                            if (!run(Run{&f, m, f.innerStride, n, at, r, 0, perPass})) return false;
                        }
                        at += f.fileSize;
                    }
                    pos += perPass * s.innerCount;
                }
            }
            continue;
        }
        for (int r = s.first; r <= s.last; ++r) {
            char* record = s.base + static_cast<std::size_t>(r) * s.recordSize;
            for (int o = 0; o < s.outerCount; ++o) {
                for (int k = 0; k < s.innerCount; ++k) {
                    for (const Field& f : fields) {
                        const std::size_t n = static_cast<std::size_t>(f.count);
                        const bool overwritten =
                            lastCopyOnly && f.table && f.tableRecordSize == 0 && r != s.last;
                        if (f.kind != Kind::Skip && !overwritten) {
                            char* base =
                                f.table ? f.table + static_cast<std::size_t>(r) * f.tableRecordSize
                                        : record;
                            char* m = base + f.offset + o * f.outerStride + k * f.innerStride;
                            if (!run(Run{&f, m, f.stride, n, pos, r, 0})) return false;
                        }
                        pos += static_cast<std::size_t>(f.fileSize) * n;
                    }
                }
            }
        }
    }
    return true;
}

// Conversions of a run on a little-endian host: an item is its file bytes as FileT.
template <typename FileT, typename MemT>
void DecodeInts(char* m, std::size_t memStride, const uint8_t* p, std::size_t fileStride, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k, m += memStride, p += fileStride) {
        FileT v;
        std::memcpy(&v, p, sizeof v);
        const MemT x = static_cast<MemT>(v);
        std::memcpy(m, &x, sizeof x);
    }
}

using DecodeFn = void (*)(char*, std::size_t, const uint8_t*, std::size_t, std::size_t);

template <typename FileT>
DecodeFn DecoderTo(unsigned memSize) {
    switch (memSize) {
        case 1: return &DecodeInts<FileT, uint8_t>;
        case 2: return &DecodeInts<FileT, uint16_t>;
        case 4: return &DecodeInts<FileT, uint32_t>;
        default: return &DecodeInts<FileT, uint64_t>;
    }
}

DecodeFn PickDecoder(const Field& f) {
    if (f.kind == Kind::Bytes) return &DecodeInts<uint8_t, uint8_t>;
    if (f.kind == Kind::Real) return &DecodeInts<uint64_t, uint64_t>;
    switch (f.fileSize) {
        case 1: return f.fileSigned ? DecoderTo<int8_t>(f.memSize) : DecoderTo<uint8_t>(f.memSize);
        case 2: return f.fileSigned ? DecoderTo<int16_t>(f.memSize) : DecoderTo<uint16_t>(f.memSize);
        case 4: return f.fileSigned ? DecoderTo<int32_t>(f.memSize) : DecoderTo<uint32_t>(f.memSize);
        default: return f.fileSigned ? DecoderTo<int64_t>(f.memSize) : DecoderTo<uint64_t>(f.memSize);
    }
}

// Writes the run; returns the index of the first element that does not fit the file's width
// (its value in `bad`), or n.
template <typename MemT, typename FileT>
std::size_t EncodeInts(const char* m, std::size_t memStride, uint8_t* p, std::size_t fileStride,
                       std::size_t n, int64_t& bad) {
    constexpr bool narrower = sizeof(FileT) < sizeof(MemT);
    for (std::size_t k = 0; k < n; ++k, m += memStride, p += fileStride) {
        MemT x;
        std::memcpy(&x, m, sizeof x);
        if constexpr (narrower) {
            const int64_t v = static_cast<int64_t>(x);
            if (v < static_cast<int64_t>(std::numeric_limits<FileT>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<FileT>::max())) {
                bad = v;
                return k;
            }
        }
        const FileT y = static_cast<FileT>(x);
        std::memcpy(p, &y, sizeof y);
    }
    return n;
}

using EncodeFn = std::size_t (*)(const char*, std::size_t, uint8_t*, std::size_t, std::size_t,
                                 int64_t&);

template <typename MemT>
EncodeFn EncoderFrom(unsigned fileSize, bool fileSigned) {
    switch (fileSize) {
        case 1: return fileSigned ? &EncodeInts<MemT, int8_t> : &EncodeInts<MemT, uint8_t>;
        case 2: return fileSigned ? &EncodeInts<MemT, int16_t> : &EncodeInts<MemT, uint16_t>;
        case 4: return fileSigned ? &EncodeInts<MemT, int32_t> : &EncodeInts<MemT, uint32_t>;
        default: return fileSigned ? &EncodeInts<MemT, int64_t> : &EncodeInts<MemT, uint64_t>;
    }
}

EncodeFn PickEncoder(const Field& f) {
    if (f.kind == Kind::Bytes) return &EncodeInts<uint8_t, uint8_t>;
    if (f.kind == Kind::Real) return &EncodeInts<uint64_t, uint64_t>;
    switch (f.memSize) {
        case 1: return f.memSigned ? EncoderFrom<int8_t>(f.fileSize, f.fileSigned)
                                   : EncoderFrom<uint8_t>(f.fileSize, f.fileSigned);
        case 2: return f.memSigned ? EncoderFrom<int16_t>(f.fileSize, f.fileSigned)
                                   : EncoderFrom<uint16_t>(f.fileSize, f.fileSigned);
        case 4: return f.memSigned ? EncoderFrom<int32_t>(f.fileSize, f.fileSigned)
                                   : EncoderFrom<uint32_t>(f.fileSize, f.fileSigned);
        default: return f.memSigned ? EncoderFrom<int64_t>(f.fileSize, f.fileSigned)
                                    : EncoderFrom<uint64_t>(f.fileSize, f.fileSigned);
    }
}

// Portable element-by-element forms, for hosts that are not little-endian.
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

void StoreMem(char* m, unsigned size, int64_t v) {
    switch (size) {
        case 1: { uint8_t x = static_cast<uint8_t>(v); std::memcpy(m, &x, 1); break; }
        case 2: { uint16_t x = static_cast<uint16_t>(v); std::memcpy(m, &x, 2); break; }
        case 4: { uint32_t x = static_cast<uint32_t>(v); std::memcpy(m, &x, 4); break; }
        default: { uint64_t x = static_cast<uint64_t>(v); std::memcpy(m, &x, 8); break; }
    }
}

int64_t LoadMem(const char* m, unsigned size, bool isSigned) {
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

void DecodePortable(const Run& r, const uint8_t* p) {
    const Field& f = *r.field;
    char* m = r.mem;
    for (std::size_t k = 0; k < r.n; ++k, m += r.memStride, p += r.FileStride()) {
        if (f.kind == Kind::Bytes) {
            *m = static_cast<char>(*p);
        } else if (f.kind == Kind::Real) {
            const uint64_t bits = static_cast<uint64_t>(ReadLE(p, 8, false));
            std::memcpy(m, &bits, 8);
        } else {
            StoreMem(m, f.memSize, ReadLE(p, f.fileSize, f.fileSigned));
        }
    }
}

std::size_t EncodePortable(const Run& r, uint8_t* p, int64_t& bad) {
    const Field& f = *r.field;
    const char* m = r.mem;
    for (std::size_t k = 0; k < r.n; ++k, m += r.memStride, p += r.FileStride()) {
        if (f.kind == Kind::Bytes) {
            *p = static_cast<uint8_t>(*m);
        } else if (f.kind == Kind::Real) {
            uint64_t bits;
            std::memcpy(&bits, m, 8);
            WriteLE(p, 8, bits);
        } else {
            const int64_t v = LoadMem(m, f.memSize, f.memSigned);
            if (f.fileSize < f.memSize && !FitsInFile(v, f.fileSize, f.fileSigned)) {
                bad = v;
                return k;
            }
            WriteLE(p, f.fileSize, static_cast<uint64_t>(v));
        }
    }
    return r.n;
}

}  // namespace

void Decode(const FileLayout& layout, const uint8_t* bytes) { DecodeExcept(layout, bytes, {}); }

std::vector<DirectBlock> DirectBlocks(const FileLayout& layout, std::size_t minBytes) {
    // What a run that stays with the decoder writes: n elements of `width` bytes, `stride`
    // bytes apart from lo.
    struct Extent {
        std::uintptr_t lo;
        std::size_t stride, width, n;
        std::uintptr_t Hi() const { return lo + (n - 1) * stride + width; }
        // Whether an element lies partly in [from, to).
        bool Touches(std::uintptr_t from, std::uintptr_t to) const {
            if (stride == 0) return lo < to && lo + width > from;
            // The first element that ends after `from`, then whether it starts before `to`.
            const std::size_t k = from < lo + width ? 0 : (from - lo - width) / stride + 1;
            return k < n && lo + k * stride < to;
        }
    };
    // Only a plain copy of at least minBytes, or a whole segment of plain records, can make a
    // block: without one there is nothing to walk for.
    bool any = false;
    for (const Segment& s : layout.segments) {
        if (!s.base || any) continue;
        const bool noLoops = s.outerCount == 1 && s.innerCount == 1;
        for (const Field& f : MergeFields(s)) {
            const std::size_t bytes = static_cast<std::size_t>(f.fileSize) * f.count;
            if (!f.table && RawRun(f, f.stride) &&
                (bytes >= minBytes || (noLoops && bytes == s.recordSize && s.Size() >= minBytes)))
                any = true;
        }
    }
    if (!any) return {};

    std::vector<DirectBlock> blocks;
    std::vector<Extent> others;
    WalkRuns(layout, true, [&](const Run& r) {
        const Field& f = *r.field;
        const std::size_t bytes = static_cast<std::size_t>(f.fileSize) * r.n;
        if (RawRun(r) && bytes >= minBytes) {
            blocks.push_back(DirectBlock{r.pos, bytes, r.mem});
        } else if (r.n) {
            const std::size_t width = f.kind == Kind::Bytes ? 1 : f.memSize;
            others.push_back(Extent{reinterpret_cast<std::uintptr_t>(r.mem), r.memStride, width, r.n});
        }
        return true;
    });
    if (blocks.empty()) return blocks;

    // A block that shares memory with another part of the layout stays with the decoder, which
    // keeps the layout's order of writes.
    auto from = [&](std::size_t i) { return reinterpret_cast<std::uintptr_t>(blocks[i].mem); };
    auto to = [&](std::size_t i) { return from(i) + blocks[i].size; };
    std::vector<std::size_t> byMem(blocks.size());
    for (std::size_t i = 0; i < byMem.size(); ++i) byMem[i] = i;
    auto memOrder = [&](std::size_t a, std::size_t b) { return from(a) < from(b); };
    if (!std::is_sorted(byMem.begin(), byMem.end(), memOrder))
        std::sort(byMem.begin(), byMem.end(), memOrder);
    for (std::size_t k = 1; k < byMem.size(); ++k)
        if (to(byMem[k - 1]) > from(byMem[k])) return {};  // blocks overlap each other
    std::vector<bool> shared(blocks.size(), false);
    for (const Extent& e : others) {
        // The blocks are disjoint and sorted: those starting below the extent's end, from the
        // last one back while they reach past its start, may share bytes with it.
        auto it = std::lower_bound(byMem.begin(), byMem.end(), e.Hi(),
                                   [&](std::size_t i, std::uintptr_t hi) { return from(i) < hi; });
        while (it != byMem.begin()) {
            --it;
            if (to(*it) <= e.lo) break;
            if (e.Touches(from(*it), to(*it))) shared[*it] = true;
        }
    }
    // The walk is in file order, so the blocks are too.
    std::vector<DirectBlock> kept;
    kept.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!shared[i]) kept.push_back(blocks[i]);
    return kept;
}

void DecodeExcept(const FileLayout& layout, const uint8_t* bytes,
                  const std::vector<DirectBlock>& inPlace) {
    // The walk meets the blocks in file order, the order DirectBlocks gave them.
    std::size_t next = 0;
    WalkRuns(layout, true, [bytes, &inPlace, &next](const Run& r) {
        const Field& f = *r.field;
        if (next < inPlace.size() && inPlace[next].pos == r.pos && inPlace[next].mem == r.mem) {
            ++next;
            return true;
        }
        const uint8_t* p = bytes + r.pos;
        if (RawRun(r)) {
            std::memcpy(r.mem, p, static_cast<std::size_t>(f.fileSize) * r.n);
        } else if (kLittleEndianHost) {
            PickDecoder(f)(r.mem, r.memStride, p, r.FileStride(), r.n);
        } else {
            DecodePortable(r, p);
        }
        return true;
    });
}

bool Encode(const FileLayout& layout, std::vector<uint8_t>& out, std::string& error) {
    out.assign(layout.Size(), 0);
    uint8_t* bytes = out.data();
    return WalkRuns(layout, false, [bytes, &error, &layout](const Run& r) {
        const Field& f = *r.field;
        uint8_t* p = bytes + r.pos;
        if (RawRun(r)) {
            std::memcpy(p, r.mem, static_cast<std::size_t>(f.fileSize) * r.n);
            return true;
        }
        int64_t bad = 0;
        const std::size_t done = kLittleEndianHost ? PickEncoder(f)(r.mem, r.memStride, p, r.FileStride(), r.n, bad)
                                                   : EncodePortable(r, p, bad);
        if (done == r.n) return true;
        const int record = r.record + static_cast<int>(done) * r.recordStep;
        const std::string who =
            layout.recordLabel ? layout.recordLabel(record) : "record " + std::to_string(record);
        error = std::string(f.name) + " of " + who + " is " + std::to_string(bad) +
                ", which does not fit its " + std::to_string(f.fileSize * 8) + "-bit " +
                (f.fileSigned ? "signed" : "unsigned") + " place in the file";
        return false;
    });
}

}  // namespace lnf::layout
