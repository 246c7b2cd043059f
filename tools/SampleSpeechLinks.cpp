#include "tools/SampleSpeechLinks.h"

#include <vector>

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "tools/SampleChecks.h"

namespace lnf::sample {

namespace {

bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

// Types whose Confirm may follow SpeechLink2 as well as SpeechLink1.
bool FollowsSecondLink(int type) {
    switch (type) {
        case DialogueTypeYesNo:
        case DialogueTypePriest:
        case DialogueTypeNeedItem:
        case DialogueTypeSpriteCheck:
        case DialogueTypeGift:
        case DialogueTypeLevelCheck:
        case DialogueTypeClassCheck:
        case DialogueTypeMastered:
            return true;
        default:
            return false;
    }
}

// Types that can end the talk whatever their links: a fight, the game's end, the name entry,
// and the built-in refusals of a join or a class change (whose records are empty).
bool EndsByItself(int type) {
    switch (type) {
        case DialogueTypeJoin:
        case DialogueTypeBoss:
        case DialogueTypeGameEnd:
        case DialogueTypeClassChange:
        case DialogueTypeRename:
        case DialogueTypeSuperBoss:
            return true;
        default:
            return false;
    }
}

bool Used(int id) {
    const SpeechDef& s = Speeches[id];
    return SpeechHasText(id) || s.DialogueType != 0 || s.SpeechLink1 != 0 || s.SpeechLink2 != 0;
}

}  // namespace

bool CheckSpeechLinks(int table, std::string& error) {
    const std::string in = " of map table " + std::to_string(table);
    for (int s = 0; s < kSpeeches; ++s) {
        if (!Used(s)) continue;
        for (int link : {Speeches[s].SpeechLink1, Speeches[s].SpeechLink2})
            if (link >= kSpeeches)
                return Fail(error, "speech " + std::to_string(s) + in + " leads to speech " +
                                       std::to_string(link) + ", outside the table (0..999)");
    }

    // closes[s]: some way through the talk from speech s ends it. A link of 0 or below ends
    // it (on a question, the empty record 0 does); so does a speech without SpeechLink1.
    std::vector<bool> closes(kSpeeches, false);
    auto linkCloses = [&closes](int link) { return link <= 0 || closes[link]; };
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 0; s < kSpeeches; ++s) {
            if (closes[s]) continue;
            const SpeechDef& sp = Speeches[s];
            const bool ends = !Used(s) || sp.SpeechLink1 <= 0 || EndsByItself(sp.DialogueType) ||
                              linkCloses(sp.SpeechLink1) ||
                              (FollowsSecondLink(sp.DialogueType) && linkCloses(sp.SpeechLink2));
            if (ends) closes[s] = changed = true;
        }
    }
    for (int s = 1; s < kSpeeches; ++s)
        if (!closes[s])
            return Fail(error, "speech " + std::to_string(s) + in +
                                   ": its links go round without ever reaching a closing speech "
                                   "(one without SpeechLink1)");
    return true;
}

}  // namespace lnf::sample
