// The stage handler: what each battle stage shows and does on a frame.
#pragma once

namespace lnf {

void CheckCommand();

// The next target of a group action after its result stage `stage` was shown.
void NextTarget(int stage);

}  // namespace lnf
