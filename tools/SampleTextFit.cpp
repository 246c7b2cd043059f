/*
 * Measures record texts in pixels against the text boxes that display them, and stops at the first
 * that is too wide. One table pairs record fields with boxes, and both passes read it: collecting
 * keeps the source lines whose field appears there, checking measures each kept text against every
 * matching row. Collecting looks only at the source lines, while checking also reads the global
 * spell and command tables, so those must be filled in between.
 */
#include "tools/SampleTextFit.h"

#include <allegro.h>

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "engine/TextBoxes.h"
#include "field/Search.h"
#include "tools/SampleArt.h"

namespace lnf::sample {

namespace {

// The range test comes first because the id indexes SpellsEnabled; ids outside 1..2000 count as
// unlisted. A command with an empty name is skipped, even if it enables the spell.
bool ListedByCommand(int spell) {
    if (spell < 1 || spell >= 2001) return false;
    for (int c = 1; c < kBattleCommands; ++c)
        if (BattleCommands[c].Name[0] != '\0' && BattleCommands[c].SpellsEnabled[spell]) return true;
    return false;
}

// A monster that a spell summons to fight beside the party.
bool Summoned(int monster) {
    // SummonID counts from 0 while monster ids here count from 1: a summon spell with SummonID 4
    // makes monster 5 a summoned one.
    for (int s = 1; s < kSpells; ++s)
        if (Spells[s].Effect == EffectSummon && Spells[s].SummonID + 1 == monster) return true;
    return false;
}

bool Always(int) { return true; }

// A field of a record kind and a window that shows it, where `shown` holds for the record. A
// window that composes the text into a line (`line`, "%s" for the text, "%i" for a count) is
// measured by the whole line, with the widest count it may show.
struct Showing {
    const char* kind;
    const char* field;
    TextBox box;
    const char* window;
    // Called with the record id at check time, not when texts are collected, since its answer can
    // depend on other records.
    bool (*shown)(int id);
    const char* line = nullptr;
};

// A field may have several rows, and its text must fit them all. A field without a row is never
// collected, so a new window needs its row here.
const Showing kShowings[] = {
    {"speech", "Lines", MessageTextBox, "the message window", Always},
    {"item", "Description", ItemTextBox, "the item page and the shop", Always},
    {"item", "Description", MessageTextBox, "the equipment page and the battle's item window",
     Always},
    {"item", "EquipBy", ItemTextBox, "the item page and the shop", Always},
    {"command", "Name", CommandTextBox, "the field's ability box", Always},
    {"spell", "Name", SpellTextBox, "the field's ability box", ListedByCommand},
    {"return", "Name", ReturnTextBox, "the return list", Always},
    {"item", "Name", ShopListTextBox, "the shop's list of wares", Always},
    {"item", "Name", SellTextBox, "the shop's sell window", Always},
    {"item", "Name", ItemCountTextBox, "the item page and the battle's item window", Always,
     ItemCountLine},
    {"item", "Name", EquipWornTextBox, "the equipment page's worn piece", Always},
    {"item", "Name", EquipCandidateTextBox, "the equipment page's candidate", Always},
    {"monster", "Name", MessageTextBox, "the battle's message window", Always, EncounterLine},
    {"monster", "Name", MessageTextBox, "the battle's message window", Always,
     MonsterCriticalLine},
    {"monster", "Name", SummonTextBox, "the summoned beast's window", Summoned, BattleNameLine},
    {"character", "Name", MessageTextBox, "the battle's message window", Always,
     MemberCriticalLine},
    {"character", "Name", MemberListTextBox, "the menu's list of members", Always},
    {"character", "Name", EquipWornTextBox, "the equipment page's member", Always},
    {"character", "Name", StatusTextBox, "the status page", Always, StatusNameLine},
    {"character", "Name", TurnTextBox, "the battle's command window", Always},
    {"character", "Name", FirstTurnTextBox, "the battle's first-round command window", Always},
};

// The text as the window shows it: alone, or composed into the window's line.
std::string Shown(const Showing& s, const std::string& value) {
    if (!s.line) return value;
    std::string line = s.line;
    for (std::size_t at; (at = line.find("%s")) != std::string::npos;) line.replace(at, 2, value);
    for (std::size_t at; (at = line.find("%i")) != std::string::npos;)
        line.replace(at, 2, std::to_string(kMostOwned));
    return line;
}

}  // namespace

void CollectShownTexts(const Section& section, std::vector<ShownText>& texts) {
    for (const Assignment& a : section.lines) {
        bool shown = false;
        // Matching rows only set a flag, so a text is stored once per id however many windows show
        // it: an item Name for ids 3 and 4 gives two entries, each later measured against five
        // rows.
        for (const Showing& s : kShowings) shown = shown || (section.kind == s.kind && a.key == s.field);
        if (!shown) continue;
        // Speech line 0 is never shown; lines 1..7 are.
        if (a.key == "Lines" && !a.elements.empty()) {
            // One shown element is enough to keep the text: Lines[0] is dropped, Lines[0-2] stays.
            // A Lines entry without an element list skips this test and is kept.
            bool anyShown = false;
            for (int e : a.elements) anyShown = anyShown || (e >= 1 && e <= 7);
            if (!anyShown) continue;
        }
        for (int id : section.ids) texts.push_back({section.kind, id, a.key, a.value, a.where});
    }
}

bool CheckShownTexts(const std::vector<ShownText>& texts, std::string& error) {
    for (const ShownText& t : texts)
        for (const Showing& s : kShowings) {
            if (t.kind != s.kind || t.field != s.field || !s.shown(t.id)) continue;
            const std::string shown = Shown(s, t.value);
            const int width = text_length(font, shown.c_str());
            const int room = TextRoom(s.box, kWindowFrame);
            // A text exactly as wide as the room fits; one pixel more is refused.
            if (width <= room) continue;
            error = t.where + ": " + t.kind + " " + std::to_string(t.id) + ", " + t.field + " \"" +
                    t.value + "\" is " + std::to_string(width) + " pixels wide" +
                    (s.line ? std::string(" as \"") + shown + "\"" : std::string()) + "; " +
                    s.window + " gives it " + std::to_string(room);
            return false;
        }
    return true;
}

}  // namespace lnf::sample
