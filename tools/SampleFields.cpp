#include "tools/SampleFields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/Layout.h"
#include "data/RecordLayouts.h"

namespace lnf::sample {

namespace {

// A field the file stores, as part of its record member: the run of elements first..first+n-1
// of an array ("Elements" 1..9, the "ItemID" column of one element), one element named by its
// index ("Calculation[1]"), one column of a pass over every record (the item file's "XYOn"),
// or the whole member. The member's element 0 and extent come with the field.
FieldInfo MemberOf(const layout::Field& f) {
    FieldInfo m;
    m.name = f.name;
    m.offset = f.memberOffset;
    int units = f.memberCount;  // of memSize bytes
    const std::size_t bracket = m.name.find('[');
    if (bracket != std::string::npos) {
        // The field is element `index` of the named array, made from that element alone.
        const int index = std::atoi(m.name.c_str() + bracket + 1);
        m.name.erase(bracket);
        m.offset -= static_cast<std::size_t>(index) * f.memberCount * f.memSize;
        units *= index + 1;
    }
    if (f.kind == layout::Kind::Bytes) {
        m.text = true;
        m.elemSize = f.textSize;
        m.count = units / static_cast<int>(f.textSize);
    } else {
        m.elemSize = f.memSize;
        m.isSigned = f.memSigned;
        m.count = units;
    }
    return m;
}

// Adds the member of a stored field to the kind, once: the columns and runs of one array
// become one field over the elements up to the last one any of them names.
void AddMember(RecordKind& kind, const layout::Field& stored) {
    const FieldInfo m = MemberOf(stored);
    for (FieldInfo& known : kind.fields) {
        if (known.name != m.name) continue;
        if (known.offset != m.offset || known.elemSize != m.elemSize || known.text != m.text) {
            std::fprintf(stderr, "lnf_build_sample: the %s file stores two members named %s\n",
                         kind.name, m.name.c_str());
            std::abort();
        }
        known.count = std::max(known.count, m.count);
        return;
    }
    kind.fields.push_back(m);
}

// A kind over the table of its record file: the records it stores (record 0 is never a game
// object) and every member it stores, less `notFields`, the file's gap words.
RecordKind Kind(const char* name, const layout::FileLayout& file,
                std::vector<std::string> notFields = {}, std::vector<std::string> extra = {}) {
    RecordKind k;
    k.name = name;
    for (const layout::Segment& s : file.segments) {
        if (!s.base) continue;  // bytes with no record behind them
        if (!k.table) {
            k.table = s.base;
            k.recordSize = s.recordSize;
            k.first = s.first;
            k.last = s.last;
        }
        if (s.base != k.table) continue;  // another table's records
        k.first = std::min(k.first, s.first);
        k.last = std::max(k.last, s.last);
        for (const layout::Field& f : s.fields) {
            if (f.kind != layout::Kind::Int && f.kind != layout::Kind::Bytes) continue;
            if (f.table && f.table != k.table) continue;  // another table's field
            if (std::find(notFields.begin(), notFields.end(), f.name) != notFields.end()) continue;
            AddMember(k, f);
        }
    }
    k.first = std::max(k.first, 1);
    k.extraKeys = std::move(extra);
    return k;
}

const std::vector<RecordKind>& Kinds() {
    static const std::vector<RecordKind> kinds = {
        Kind("spell", SpellsLayout()),
        Kind("setup", SetupGameLayout()),
        Kind("return", ReturnLayout()),
        Kind("character", CharactersLayout()),
        Kind("speech", SpeechesLayout()),
        Kind("class", ClassLayout()),
        Kind("command", BattleCommandsLayout()),
        // Picture is no field of the record: the builder draws the monster's look from it.
        Kind("monster", MonstersLayout(), {"Pad1", "Pad2"}, {"Picture"}),
        Kind("map", MapValuesLayout()),
        Kind("item", ItemsLayout()),
        Kind("shop", ShopsLayout()),
        Kind("battle", BattlesLayout()),
        Kind("base", BaseLayout(), {"Pad"}),
    };
    return kinds;
}

bool Fits(long long v, std::size_t size, bool isSigned) {
    const int bits = 8 * static_cast<int>(size);
    if (bits >= 64) return true;
    if (isSigned) return v >= -(1LL << (bits - 1)) && v <= (1LL << (bits - 1)) - 1;
    return v >= 0 && v <= (1LL << bits) - 1;
}

void StoreInt(char* p, std::size_t size, long long v) {
    switch (size) {
        case 1: { const uint8_t x = static_cast<uint8_t>(v); std::memcpy(p, &x, 1); break; }
        case 2: { const uint16_t x = static_cast<uint16_t>(v); std::memcpy(p, &x, 2); break; }
        case 4: { const uint32_t x = static_cast<uint32_t>(v); std::memcpy(p, &x, 4); break; }
        default: { const uint64_t x = static_cast<uint64_t>(v); std::memcpy(p, &x, 8); break; }
    }
}

bool Fail(std::string& error, const Assignment& line, const std::string& message) {
    error = line.where + ": " + line.key + ": " + message;
    return false;
}

}  // namespace

const RecordKind* FindRecordKind(const std::string& name) {
    for (const RecordKind& k : Kinds())
        if (name == k.name) return &k;
    return nullptr;
}

bool ApplyAssignment(const RecordKind& kind, int id, const Assignment& line, std::string& error) {
    for (const std::string& extra : kind.extraKeys)
        if (line.key == extra) return true;
    const FieldInfo* field = nullptr;
    for (const FieldInfo& f : kind.fields)
        if (line.key == f.name) field = &f;
    if (!field) return Fail(error, line, std::string("no such field of a ") + kind.name);
    if (id < kind.first || id > kind.last)
        return Fail(error, line, std::string(kind.name) + " " + std::to_string(id) +
                                     " is outside " + std::to_string(kind.first) + ".." +
                                     std::to_string(kind.last));
    const bool isArray = field->count > 1;
    if (isArray != line.hasElements)
        return Fail(error, line, isArray ? "an array: name its elements, as in Field[1] = value"
                                         : "not an array: no element list");
    std::vector<int> elements = line.hasElements ? line.elements : std::vector<int>{0};
    char* record = kind.table + static_cast<std::size_t>(id) * kind.recordSize;
    long long value = 0;
    if (!field->text) {
        if (!ParseInt(line.value, value)) return Fail(error, line, "\"" + line.value + "\" is not a number");
        if (!Fits(value, field->elemSize, field->isSigned))
            return Fail(error, line, std::to_string(value) + " does not fit the field");
    } else if (line.value.size() >= field->elemSize) {
        return Fail(error, line, "the text is " + std::to_string(line.value.size()) +
                                     " characters; at most " + std::to_string(field->elemSize - 1) +
                                     " fit");
    }
    for (int e : elements) {
        if (e < 0 || e >= field->count)
            return Fail(error, line, "element " + std::to_string(e) + " is outside 0.." +
                                         std::to_string(field->count - 1));
        char* p = record + field->offset + static_cast<std::size_t>(e) * field->elemSize;
        if (field->text) {
            std::memset(p, 0, field->elemSize);
            std::memcpy(p, line.value.data(), line.value.size());
        } else {
            StoreInt(p, field->elemSize, value);
        }
    }
    return true;
}

bool ApplySection(const Section& section, std::string& error) {
    const RecordKind* kind = FindRecordKind(section.kind);
    if (!kind) {
        error = section.where + ": unknown record kind \"" + section.kind + "\"";
        return false;
    }
    for (int id : section.ids)
        for (const Assignment& line : section.lines)
            if (!ApplyAssignment(*kind, id, line, error)) return false;
    return true;
}

}  // namespace lnf::sample
