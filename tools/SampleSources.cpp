/*
 * Parses the sample game's text sources into plain structs. The readers load a file through
 * ReadLines, split it with Trim and Words, and convert fields with ParseInt, ParseIdList or
 * ParsePosition. In record and map files a header or block word decides how the next lines are
 * taken; blocks and sprites are one line each. Block and sprite ids, positions and map names are
 * taken as written and left to later checks, which is why entries carry their Where. The first bad
 * line ends the reading with false and a message.
 */
#include "tools/SampleSources.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "data/Codes.h"
#include "tools/SampleFlagSquares.h"

namespace lnf::sample {

namespace {

// Binary mode plus the removal of a trailing carriage return makes both kinds of line ending read
// alike on every platform. Blank lines are kept so that an index still leads to the right line
// number.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

Where At(const std::string& path, std::size_t index) {
    return path + ":" + std::to_string(index + 1);
}

// A comment must be the first thing on its line; a # after other words is kept as text.
bool IsBlankOrComment(const std::string& line) {
    const std::string t = Trim(line);
    return t.empty() || t[0] == '#';
}

bool Fail(std::string& error, const Where& where, const std::string& message) {
    error = where + ": " + message;
    return false;
}

// A line of a source file that is neither blank nor a comment: where it stands and its words.
struct SourceLine {
    Where where;
    std::vector<std::string> words;
};

// The lines of a source file that are neither blank nor comments, in order.
bool ReadSourceLines(const std::string& path, std::vector<SourceLine>& out, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, error)) return false;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsBlankOrComment(lines[i])) out.push_back({At(path, i), Words(lines[i])});
    return true;
}

// "[kind ids]" or "[table kind]".
bool ParseHeader(const std::string& line, std::string& kind, std::string& ids) {
    // The size test keeps size - 2 from wrapping on a lone bracket. "[monster 1-3]" gives kind
    // "monster" and ids "1-3"; "[monster]" gives empty ids, which ReadRecordSource refuses, and
    // "[]" is no header at all.
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    const std::string inner = Trim(t.substr(1, t.size() - 2));
    const std::size_t blank = inner.find_first_of(" \t");
    kind = inner.substr(0, blank);
    ids = blank == std::string::npos ? std::string() : Trim(inner.substr(blank));
    return !kind.empty();
}

// Removes one outer pair of quotes and keeps the blanks inside it, so a quoted value can start or
// end with a space. There are no escapes.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Splits at the first =, so the value may contain more of them. "Skill[1-3] = 5" gives key
// "Skill", elements 1, 2, 3 and value "5". The reset of a keeps anything from an earlier use out
// of the result.
bool ParseAssignment(const std::string& line, const Where& where, Assignment& a, std::string& error) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return Fail(error, where, "expected \"Field = value\"");
    std::string key = Trim(line.substr(0, eq));
    a = Assignment();
    a.where = where;
    a.value = Unquote(Trim(line.substr(eq + 1)));
    const std::size_t open = key.find('[');
    if (open != std::string::npos) {
        if (key.back() != ']') return Fail(error, where, "unclosed element list in \"" + key + "\"");
        a.hasElements = true;
        if (!ParseIdList(key.substr(open + 1, key.size() - open - 2), a.elements) ||
            a.elements.empty())
            return Fail(error, where, "bad element list in \"" + key + "\"");
        key = Trim(key.substr(0, open));
    }
    if (key.empty()) return Fail(error, where, "missing field name");
    a.key = key;
    return true;
}

// The code is the list position plus one: down is 1 and left is 4. An unknown word leaves facing
// untouched.
bool ParseFacing(const std::string& word, int& facing) {
    static const char* const names[] = {"down", "up", "right", "left"};
    for (int i = 0; i < 4; ++i)
        if (word == names[i]) {
            facing = i + 1;
            return true;
        }
    return false;
}

}  // namespace

std::string Trim(const std::string& text) {
    // The casts matter: isspace is undefined for negative char values, which bytes above 127 can
    // be. In text of blanks alone b runs up to e and the result is empty.
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

bool ParsePosition(const std::string& word, Position& p) {
    p = Position();
    // The marker form is tried first, so "@," is a marker with the symbol ',' and not a broken
    // pair. "12,7" gives column 12 and row 7; whether that cell lies on the map is not tested
    // here.
    if (word.size() == 2 && word[0] == '@') {
        p.marker = true;
        p.symbol = word[1];
        return true;
    }
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) return false;
    long long c = 0, r = 0;
    if (!ParseInt(word.substr(0, comma), c) || !ParseInt(word.substr(comma + 1), r)) return false;
    p.column = static_cast<int>(c);
    p.row = static_cast<int>(r);
    return true;
}

bool ParseInt(const std::string& text, long long& value) {
    if (text.empty()) return false;
    // strtoll reports overflow through errno but never clears it, hence the reset. The return
    // wants the whole text used, so "12a" fails, and a digit or sign in front, since strtoll would
    // skip leading blanks. value may be overwritten even when the result is false.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0' &&
           (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+');
}

// Expands single ids and ranges in the order written: "1 4-6" gives 1, 4, 5, 6. Repeats are kept.
// Empty text succeeds with an empty list, so callers that need an id test for that themselves.
bool ParseIdList(const std::string& text, std::vector<int>& ids) {
    ids.clear();
    for (const std::string& w : Words(text)) {
        // The search skips the first character so that a leading minus is a sign and not a range:
        // "-5" is read as -5 and then refused by the lower limit.
        const std::size_t dash = w.find('-', 1);
        long long a = 0, b = 0;
        if (dash == std::string::npos) {
            if (!ParseInt(w, a)) return false;
            b = a;
        } else if (!ParseInt(w.substr(0, dash), a) || !ParseInt(w.substr(dash + 1), b) || b < a) {
            return false;
        }
        if (a < 0 || b > 100000) return false;
        for (long long k = a; k <= b; ++k) ids.push_back(static_cast<int>(k));
    }
    return true;
}

// Turns sections and table rows into the same Section form, so users of the result need not know
// which was written. current is the open section, inTable and columns the state of a table; a new
// header ends either. Results are appended to out.
bool ReadRecordSource(const std::string& path, std::vector<Section>& out, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, error)) return false;
    Section* current = nullptr;
    bool inTable = false;
    std::string tableKind;
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsBlankOrComment(line)) continue;
        const Where where = At(path, i);
        std::string kind, ids;
        if (ParseHeader(line, kind, ids)) {
            // Cleared before out grows, because adding a section can move the vector's elements
            // and leave the pointer dangling. Table rows are added only while it is null.
            current = nullptr;
            inTable = kind == "table";
            columns.clear();
            if (inTable) {
                tableKind = ids;
                if (tableKind.empty() || Words(tableKind).size() != 1)
                    return Fail(error, where, "expected \"[table kind]\"");
                continue;
            }
            out.emplace_back();
            current = &out.back();
            current->kind = kind;
            current->where = where;
            if (!ParseIdList(ids, current->ids) || current->ids.empty())
                return Fail(error, where, "bad id list \"" + ids + "\"");
            continue;
        }
        if (inTable) {
            const std::vector<std::string> words = Words(line);
            if (columns.empty()) {
                if (words.size() < 2 || words[0] != "columns")
                    return Fail(error, where, "a table starts with \"columns Field...\"");
                columns.assign(words.begin() + 1, words.end());
                continue;
            }
            if (words.size() != columns.size() + 1)
                return Fail(error, where, "expected an id and " + std::to_string(columns.size()) +
                                              " values");
            Section row;
            row.kind = tableKind;
            row.where = where;
            if (!ParseIdList(words[0], row.ids) || row.ids.empty())
                return Fail(error, where, "bad id \"" + words[0] + "\"");
            // Cells are rebuilt as assignments so that column names may carry element lists. After
            // "columns Name HP", the row "3 Bat 12" becomes id 3 with Name = Bat and HP = 12. A
            // cell is one word, so a value with blanks needs a normal section.
            for (std::size_t c = 0; c < columns.size(); ++c) {
                Assignment a;
                if (!ParseAssignment(columns[c] + " = " + words[c + 1], where, a, error))
                    return false;
                row.lines.push_back(a);
            }
            out.push_back(row);
            continue;
        }
        if (!current) return Fail(error, where, "a line outside any [kind id] section");
        Assignment a;
        if (!ParseAssignment(line, where, a, error)) return false;
        current->lines.push_back(a);
    }
    return true;
}

bool ReadBlockSource(const std::string& path, std::vector<BlockSource>& out, std::string& error) {
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(path, lines, error)) return false;
    for (const SourceLine& line : lines) {
        const Where& where = line.where;
        const std::vector<std::string>& w = line.words;
        if (w.size() < 6)
            return Fail(error, where, "expected \"layer id name picture Passable ShipPassable\"");
        BlockSource b;
        b.where = where;
        long long layer = 0, id = 0, passable = 0, ship = 0;
        if (!ParseInt(w[0], layer) || !ParseInt(w[1], id) || !ParseInt(w[4], passable) ||
            !ParseInt(w[5], ship))
            return Fail(error, where, "layer, id, Passable and ShipPassable are numbers");
        b.layer = static_cast<int>(layer);
        b.id = static_cast<int>(id);
        b.name = w[2];
        b.kind = w[3];
        // "water/2" is split into kind "water" and frame 2; without a slash the frame keeps its
        // default.
        const std::size_t slash = b.kind.find('/');
        if (slash != std::string::npos) {
            long long frame = 0;
            if (!ParseInt(b.kind.substr(slash + 1), frame))
                return Fail(error, where, "bad frame in \"" + w[3] + "\"");
            b.frame = static_cast<int>(frame);
            b.kind = b.kind.substr(0, slash);
        }
        b.passable = static_cast<int>(passable);
        b.shipPassable = static_cast<int>(ship);
        // Options may come in any order, and rfind at position 0 is a prefix test. The animation
        // partner stays text here, since its block may be defined further down; ResolveBlocks
        // deals with it once the list is complete.
        for (std::size_t k = 6; k < w.size(); ++k) {
            const std::string& opt = w[k];
            if (opt.rfind("animate=", 0) == 0) {
                b.animate = opt.substr(8);
            } else if (opt.rfind("hpmp=", 0) == 0) {
                const std::string v = opt.substr(5);
                const std::size_t comma = v.find(',');
                long long type = 0, amount = 0;
                if (comma == std::string::npos || !ParseInt(v.substr(0, comma), type) ||
                    !ParseInt(v.substr(comma + 1), amount))
                    return Fail(error, where, "expected hpmp=type,amount");
                b.hpmpType = static_cast<int>(type);
                b.hpmpAmount = static_cast<int>(amount);
            } else {
                return Fail(error, where, "unknown option \"" + opt + "\"");
            }
        }
        out.push_back(b);
    }
    return true;
}

bool ReadSpriteSource(const std::string& path, std::vector<SpriteSource>& out, std::string& error) {
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(path, lines, error)) return false;
    for (const SourceLine& line : lines) {
        const Where& where = line.where;
        const std::vector<std::string>& w = line.words;
        long long id = 0;
        // Extra words are refused too; the id range and the look are left to CheckSprites.
        if (w.size() != 2 || !ParseInt(w[0], id))
            return Fail(error, where, "expected \"sprite look\"");
        out.push_back({static_cast<int>(id), w[1], where});
    }
    return true;
}

// Directives may come in any order, and only kind and grid are required. A repeated fill or start
// replaces the earlier one, while a second legend or grid adds to the first.
bool ReadMapSource(const std::string& path, MapSource& out, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, error)) return false;
    out = MapSource();
    out.path = path;
    bool haveKind = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsBlankOrComment(lines[i])) continue;
        const Where where = At(path, i);
        const std::vector<std::string> w = Words(lines[i]);
        const std::string& d = w[0];
        if (d == "kind") {
            if (w.size() != 2 || (w[1] != "world" && w[1] != "town"))
                return Fail(error, where, "expected \"kind world\" or \"kind town\"");
            out.town = w[1] == "town";
            haveKind = true;
        } else if (d == "origin") {
            long long c = 0, r = 0;
            if (w.size() != 3 || !ParseInt(w[1], c) || !ParseInt(w[2], r))
                return Fail(error, where, "expected \"origin column row\"");
            out.originColumn = static_cast<int>(c);
            out.originRow = static_cast<int>(r);
        } else if (d == "fill") {
            if (w.size() != 2 || w[1].size() != 1)
                return Fail(error, where, "expected \"fill symbol\"");
            out.fill = w[1][0];
        } else if (d == "legend") {
            // The inner loop moves the same i as the outer one and stops on the "end" line, which
            // the outer loop then steps over. A line starting with # is a comment here, so #
            // cannot be a legend symbol.
            for (++i; i < lines.size() && Trim(lines[i]) != "end"; ++i) {
                if (IsBlankOrComment(lines[i])) continue;
                const Where at = At(path, i);
                const std::vector<std::string> e = Words(lines[i]);
                if (e.size() < 2 || e[0].size() != 1)
                    return Fail(error, at, "expected \"symbol block [block] [battle N] [noperson]\"");
                LegendEntry entry;
                entry.symbol = e[0][0];
                entry.layer1 = e[1];
                entry.where = at;
                // Keywords are tested before the bare word, so a block named battle or noperson
                // cannot be given as layer 2. "T grass tree battle 3" gives layer1 grass, layer2
                // tree and battle 3; the extra ++k skips the number.
                for (std::size_t k = 2; k < e.size(); ++k) {
                    long long n = 0;
                    if (e[k] == "battle") {
                        if (k + 1 >= e.size() || !ParseInt(e[k + 1], n))
                            return Fail(error, at, "expected \"battle N\"");
                        entry.battle = static_cast<int>(n);
                        ++k;
                    } else if (e[k] == "noperson") {
                        entry.noPerson = true;
                    } else if (entry.layer2.empty()) {
                        entry.layer2 = e[k];
                    } else {
                        return Fail(error, at, "unexpected \"" + e[k] + "\"");
                    }
                }
                for (const LegendEntry& other : out.legend)
                    if (other.symbol == entry.symbol)
                        return Fail(error, at, std::string("symbol '") + entry.symbol +
                                                   "' is defined twice");
                out.legend.push_back(entry);
            }
            if (i >= lines.size()) return Fail(error, where, "legend without \"end\"");
        } else if (d == "grid") {
            out.gridWhere = where;
            // Rows are kept raw: blank lines and lines starting with # count as rows, and leading
            // blanks stay so that the symbols keep their columns. Only trailing blanks are
            // dropped.
            for (++i; i < lines.size() && Trim(lines[i]) != "end"; ++i) {
                std::string row = lines[i];
                while (!row.empty() && std::isspace(static_cast<unsigned char>(row.back())))
                    row.pop_back();
                out.grid.push_back(row);
            }
            if (i >= lines.size()) return Fail(error, where, "grid without \"end\"");
        } else if (d == "person") {
            PersonSource p;
            p.where = where;
            if (w.size() < 2 || !ParsePosition(w[1], p.at))
                return Fail(error, where, "expected \"person @X|col,row ...\"");
            // A keyword whose value is missing or unreadable falls through to the error branch.
            // Otherwise ++k steps over the value, so in "sprite 12 facing left" the loop sees just
            // the two keywords.
            for (std::size_t k = 2; k < w.size(); ++k) {
                long long n = 0;
                if ((w[k] == "sprite" || w[k] == "speech") && k + 1 < w.size() &&
                    ParseInt(w[k + 1], n)) {
                    (w[k] == "sprite" ? p.sprite : p.speech) = static_cast<int>(n);
                    ++k;
                } else if (w[k] == "facing" && k + 1 < w.size() && ParseFacing(w[k + 1], p.facing)) {
                    ++k;
                } else if (w[k] == "stationary") {
                    p.stationary = true;
                } else if (w[k] == "wanders") {
                    p.stationary = false;
                } else {
                    return Fail(error, where, "unexpected \"" + w[k] + "\"");
                }
            }
            if (p.sprite <= 0 || p.speech <= 0)
                return Fail(error, where, "a person needs a sprite and a speech");
            out.people.push_back(p);
        } else if (d == "teleport") {
            TeleportSource t;
            t.where = where;
            // The word count is tested first, as the later terms index up to w[4]. In "teleport @D
            // -> Cave 10,4 night" the target cell is w[4] and the time w[5]; with five words
            // dayNight keeps its default.
            if (w.size() < 5 || w[2] != "->" || !ParsePosition(w[1], t.at) ||
                !ParsePosition(w[4], t.target))
                return Fail(error, where, "expected \"teleport @X -> Map @Y [any|day|night]\"");
            t.targetMap = w[3];
            if (w.size() > 6) return Fail(error, where, "unexpected words after the target");
            if (w.size() == 6) {
                if (w[5] == "any") t.dayNight = DayNightAny;
                else if (w[5] == "day") t.dayNight = DayNightDay;
                else if (w[5] == "night") t.dayNight = DayNightNight;
                else return Fail(error, where, "expected any, day or night");
            }
            out.teleports.push_back(t);
        } else if (d == "start" || d == "ship" || d == "bird") {
            Position p;
            if (w.size() != 2 || !ParsePosition(w[1], p))
                return Fail(error, where, "expected \"" + d + " @X\" or \"" + d + " col,row\"");
            // The has flags tell a given position from an absent one, since 0,0 can itself be
            // written.
            if (d == "start") {
                out.hasStart = true, out.start = p, out.startWhere = where;
            } else if (d == "ship") {
                out.hasShip = true, out.ship = p, out.shipWhere = where;
            } else {
                out.hasBird = true, out.bird = p, out.birdWhere = where;
            }
        } else if (ReadFlagSquare(d, w, where, out.flags, error)) {
        } else if (!error.empty()) {
            // ReadFlagSquare returned false but left a message, so the line is refused with that
            // text. With error still empty the word counts as unknown, which is why error must be
            // empty when ReadMapSource is called.
            return false;
        } else {
            return Fail(error, where, "unknown directive \"" + d + "\"");
        }
    }
    if (!haveKind) return Fail(error, path + ":1", "missing \"kind world\" or \"kind town\"");
    if (out.grid.empty()) return Fail(error, path + ":1", "missing grid");
    return true;
}

}  // namespace lnf::sample
