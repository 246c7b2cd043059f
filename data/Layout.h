// One description per file layout, walked by one decoder and one encoder.
//
// A file is a sequence of segments. A segment walks records first..last of one table; inside
// each record it runs an outer and an inner element loop (both usually of length 1) and, inside
// those, every field of its list, each field being a run of `count` elements. So
//   - a whole-table or record-by-record file is one segment listing every field of the record;
//   - a column file is one segment per column, each listing one field;
//   - interleaved passes ("element j of eight arrays", "[j][k] of two matrices") are one segment
//     whose element loops step through the arrays by each field's own strides.
// Every item is little-endian with an explicit width in the file, whatever its width in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace lnf::layout {

enum class Kind : uint8_t {
    Int,    // integer of memSize bytes in memory, fileSize bytes in the file
    Bytes,  // raw bytes (texts), copied whole
    Real,   // 8-byte IEEE double
    Skip,   // fileSize bytes in the file with no memory behind them: ignored on read, zero on write
};

struct Field {
    const char* name = "";
    Kind kind = Kind::Int;
    std::size_t offset = 0;       // of the first element, from the start of the record
    uint8_t memSize = 0;          // bytes of one element in memory
    bool memSigned = false;
    uint8_t fileSize = 0;         // bytes of one element in the file
    bool fileSigned = false;      // how the file's bytes are read: sign- or zero-extended
    int count = 1;                // elements per run
    std::size_t stride = 0;       // bytes between the run's elements in memory
    std::size_t outerStride = 0;  // memory step per step of the segment's outer loop
    std::size_t innerStride = 0;  // memory step per step of the segment's inner loop
    char* table = nullptr;        // when set, the field belongs to this table, not the segment's
    std::size_t tableRecordSize = 0;
    // The record member the field was made from, whatever part of it the file stores (the
    // variants below leave these as they are): the offset of its element 0, its elements, and
    // for a text the bytes of one text (50 of char[8][50], whose count is 400).
    std::size_t memberOffset = 0;
    int memberCount = 1;
    std::size_t textSize = 0;

    // Elements first..first+n-1 of an array field.
    Field Elems(int first, int n) const;
    // The file stores this field with another width and signedness than memory holds it. The
    // encoder refuses values that do not fit.
    Field InFile(uint8_t size, bool isSigned) const;
    // Strides for the segment's element loops.
    Field Loops(std::size_t outer, std::size_t inner) const;
    // The field lives in another table than the segment's, at the same record index (two
    // tables stored side by side, record by record).
    template <typename Rec, std::size_t N>
    Field Of(Rec (&other)[N]) const {
        Field f = *this;
        f.table = reinterpret_cast<char*>(&other[0]);
        f.tableRecordSize = sizeof(Rec);
        return f;
    }
    // The field (one element) of records first..last of a table as one run, the same run in
    // every record of the segment: a whole column repeated inside each pass of another walk.
    template <typename Rec, std::size_t N>
    Field OfRecords(Rec (&other)[N], int first, int last) const {
        Field f = *this;
        f.table = reinterpret_cast<char*>(&other[0]);
        f.tableRecordSize = 0;
        f.offset += static_cast<std::size_t>(first) * sizeof(Rec);
        f.count = last - first + 1;
        f.stride = sizeof(Rec);
        return f;
    }
};

struct Segment {
    char* base = nullptr;         // address of record 0 (nullptr for skipped bytes)
    std::size_t recordSize = 0;
    int first = 0, last = 0;      // records, inclusive
    int outerCount = 1, innerCount = 1;
    std::vector<Field> fields;

    std::size_t Size() const;
};

struct FileLayout {
    std::vector<Segment> segments;
    // Names a record in the encoder's messages ("spell 5 \"Fire\""); "record 5" when unset.
    std::string (*recordLabel)(int record) = nullptr;

    std::size_t Size() const;
    FileLayout& Add(Segment s) {
        segments.push_back(std::move(s));
        return *this;
    }
};

template <typename Member>
Field MakeField(std::size_t offset, const char* name) {
    using Elem = std::remove_cv_t<std::remove_all_extents_t<Member>>;
    Field f;
    f.name = name;
    f.offset = offset;
    f.memSize = static_cast<uint8_t>(sizeof(Elem));
    f.memSigned = std::is_signed<Elem>::value;
    f.fileSize = f.memSize;
    f.fileSigned = f.memSigned;
    f.count = static_cast<int>(sizeof(Member) / sizeof(Elem));
    f.stride = sizeof(Elem);
    f.memberOffset = offset;
    f.memberCount = f.count;
    if constexpr (std::is_same<Elem, char>::value) {
        f.kind = Kind::Bytes;
        constexpr unsigned kRank = std::rank<Member>::value;
        f.textSize = kRank == 0 ? 1 : std::extent<Member, kRank - 1>::value;
    } else if constexpr (std::is_floating_point<Elem>::value) {
        static_assert(sizeof(Elem) == 8, "only doubles are stored");
        f.kind = Kind::Real;
    } else {
        static_assert(std::is_integral<Elem>::value, "fields are integers, doubles or texts");
        f.kind = Kind::Int;
    }
    return f;
}

// A field of a record type: LNF_FIELD(SpellDef, MPCost), LNF_FIELD(SpellDef, Calculation[1]).
#define LNF_FIELD(Record, member) \
    ::lnf::layout::MakeField<std::remove_reference_t<decltype(Record::member)>>(offsetof(Record, member), #member)

// Bytes in the file with nothing behind them in memory.
Field SkipBytes(std::size_t n, const char* name = "unused");

// Records first..last of a table, each walked through `fields` in order.
template <typename Rec, std::size_t N>
Segment Rows(Rec (&table)[N], int first, int last, std::vector<Field> fields) {
    Segment s;
    s.base = reinterpret_cast<char*>(&table[0]);
    s.recordSize = sizeof(Rec);
    s.first = first;
    s.last = last;
    s.fields = std::move(fields);
    return s;
}

// One column: field of records first..last.
template <typename Rec, std::size_t N>
Segment Column(Rec (&table)[N], int first, int last, Field field) {
    return Rows(table, first, last, {field});
}

// A single variable.
template <typename T>
Segment Scalar(T& variable, const char* name) {
    Segment s;
    s.base = reinterpret_cast<char*>(&variable);
    s.recordSize = sizeof(T);
    s.fields = {MakeField<T>(0, name)};
    return s;
}

// Bytes with nothing behind them in memory (skipped on read, zeros on write).
Segment Skipped(std::size_t n, const char* name = "unused");

// Fills memory from exactly layout.Size() bytes.
void Decode(const FileLayout& layout, const uint8_t* bytes);

// A block of the file that decoding copies unchanged into memory, so that a reader may place
// it there directly: file bytes [pos, pos + size) are the memory at mem.
struct DirectBlock {
    std::size_t pos = 0;
    std::size_t size = 0;
    char* mem = nullptr;
};
// The blocks of at least minBytes that decoding copies unchanged and that no other part of the
// layout writes to, in file order.
std::vector<DirectBlock> DirectBlocks(const FileLayout& layout, std::size_t minBytes);
// Decode, leaving out the blocks `inPlace` that are already in memory: the list DirectBlocks
// gave for this layout, as it gave it. `bytes` holds the file's other bytes at their file
// positions.
void DecodeExcept(const FileLayout& layout, const uint8_t* bytes,
                  const std::vector<DirectBlock>& inPlace);

// Writes the layout's items into out (resized to layout.Size()). Fails, with a message naming
// the field and record, when a value does not fit its width in the file.
bool Encode(const FileLayout& layout, std::vector<uint8_t>& out, std::string& error);

}  // namespace lnf::layout
