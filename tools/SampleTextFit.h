// The texts of the sample that the game's windows show, measured with the game's font against
// the room each window gives them (engine/TextBoxes.h), so that no text runs into a frame.
#pragma once

#include <string>
#include <vector>

#include "tools/SampleSources.h"

namespace lnf::sample {

// One text a window shows: its record, its field and its source line.
struct ShownText {
    std::string kind;
    int id = 0;
    std::string field;
    std::string value;
    Where where;
};

// Keeps the texts of a record section that a window shows.
void CollectShownTexts(const Section& section, std::vector<ShownText>& texts);

// Refuses the first text that does not fit a window that shows it, naming the text, its
// source line and the window. Call it once the records the windows depend on are set (a
// spell's name is shown in the ability box only where a battle command lists the spell).
bool CheckShownTexts(const std::vector<ShownText>& texts, std::string& error);

}  // namespace lnf::sample
