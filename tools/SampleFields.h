// The record kinds a sample record source may fill ("[item 3]", "[speech 4]", ...), each with
// its global table and the fields a source may name, so that "Field = value" lines are set by
// name, checked for range and width, and never written past a field. The fields and record
// ranges of a kind are those its record file stores (data/RecordLayouts.h), each array as one
// field over all its elements in memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/SampleSources.h"

namespace lnf::sample {

struct FieldInfo {
    std::string name;        // the record member: "Calculation", never "Calculation[1]"
    std::size_t offset = 0;  // of element 0, from the start of the record
    bool text = false;       // char arrays
    std::size_t elemSize = 0;  // bytes of one element (for texts, of one text)
    bool isSigned = false;
    int count = 1;           // elements; 1 for a scalar or a single text
};

struct RecordKind {
    const char* name = "";
    char* table = nullptr;  // record 0
    std::size_t recordSize = 0;
    int first = 1, last = 1;  // ids a source may fill: those the file stores, record 0 aside
    std::vector<FieldInfo> fields;
    std::vector<std::string> extraKeys;  // keys the builder reads itself (a monster's Picture)
};

// The kind of a section name, or nullptr.
const RecordKind* FindRecordKind(const std::string& name);

// Sets one line's field in record `id` of the kind's table. Fails with a message (naming the
// line) on an unknown field, a missing or surplus element list, an element out of range, a
// value that is not a number or does not fit the field, or a text that leaves no room for its
// terminator. Lines with an extra key are left alone (true).
bool ApplyAssignment(const RecordKind& kind, int id, const Assignment& line, std::string& error);

// Applies every line of a section to each of its ids.
bool ApplySection(const Section& section, std::string& error);

}  // namespace lnf::sample
