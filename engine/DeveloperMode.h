// Developer mode: a marker file in the working folder makes the developer levels, keys and
// overlay available for the run (ZQEdit); without it they never act.
#pragma once

namespace lnf {

// The marker file's name, in the working folder; only its presence counts.
constexpr const char* kDeveloperMarker = "ZQMode";

// Start-up: ZQEdit = 1 when the marker file can be opened for reading, else 0.
void LookForDeveloperMarker();

}  // namespace lnf
