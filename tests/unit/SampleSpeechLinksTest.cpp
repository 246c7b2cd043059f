// The builder's checks on the links between speeches: no link outside the table, and no chain
// that goes round without a way to end the talk.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "tests/unit/VerdictCheck.h"
#include "tools/SampleSpeechLinks.h"

namespace lnf::sample {
namespace {

// Runs CheckSpeechLinks over small speech graphs and compares its verdict and message with what
// each case expects. A case lists its speeches as id, type and two links, and the test writes them
// into the global Speeches table before the check reads it. A link of 0 ends the talk.
struct Speech {
    int id, type, link1, link2;
};

// The dialogue type decides which links count. In a plain speech only the first does, so 4 -> 5 ->
// 4 is refused although 4 also names the closing speech 6; as a yes/no question the same graph
// passes, since one answer reaches 6.
TEST(SampleSpeechLinks, ChainsMustLeadToAClosingSpeech) {
    const struct {
        const char* what;
        std::vector<Speech> speeches;
        const char* error;  // "" when accepted, else a part of the message
    } cases[] = {
        {"a chain that closes", {{4, DialogueTypePlain, 5, 0}, {5, DialogueTypePlain, 0, 0}}, ""},
        {"a link outside the table", {{4, DialogueTypePlain, 1200, 0}},
         "speech 4 of map table 1 leads to speech 1200, outside the table"},
        {"a plain loop", {{4, DialogueTypePlain, 5, 0}, {5, DialogueTypePlain, 4, 0}},
         "speech 4 of map table 1: its links go round"},
        {"a loop with a way out by an answer",
         {{4, DialogueTypeYesNo, 5, 6}, {5, DialogueTypePlain, 4, 0}, {6, DialogueTypePlain, 0, 0}}, ""},
        {"a question whose answers both go back", {{4, DialogueTypeYesNo, 4, 4}},
         "speech 4 of map table 1: its links go round"},
        {"a loop through a plain speech's unused second link",
         {{4, DialogueTypePlain, 5, 6}, {5, DialogueTypePlain, 4, 0}, {6, DialogueTypePlain, 0, 0}},
         "speech 4 of map table 1: its links go round"},
        {"a loop that a fight ends", {{4, DialogueTypeBoss, 5, 0}, {5, DialogueTypePlain, 4, 0}}, ""},
        {"an answer of 0", {{4, DialogueTypeYesNo, 4, 0}}, ""},
    };
    for (const auto& c : cases) {
        // The table outlives each case, so without clearing it speeches of an earlier case could
        // join this one's chains.
        std::memset(Speeches, 0, sizeof Speeches);
        for (const Speech& s : c.speeches) {
            SpeechDef& d = Speeches[s.id];
            std::snprintf(d.Lines[1], sizeof d.Lines[1], "%s", "text");
            d.DialogueType = static_cast<int16_t>(s.type);
            // The out-of-table link 1200 still fits 16 bits, so it reaches the check unchanged.
            d.SpeechLink1 = static_cast<int16_t>(s.link1);
            d.SpeechLink2 = static_cast<int16_t>(s.link2);
        }
        std::string error;
        // The 1 is the map table number that the expected messages repeat.
        test::ExpectVerdict(c.what, CheckSpeechLinks(1, error), error, c.error);
    }
}

}  // namespace
}  // namespace lnf::sample
