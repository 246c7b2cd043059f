// The links between the speeches of one map table: every link names a speech of the table,
// and from every speech some way of answering leads to the end of the talk.
#pragma once

#include <string>

namespace lnf::sample {

// Speeches holds the map table's speeches.
bool CheckSpeechLinks(int table, std::string& error);

}  // namespace lnf::sample
