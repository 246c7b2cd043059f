// Wandering people and the animation ticks.
#pragma once

namespace lnf {

void CheckSpriteTickCount();  // the 250 ms tick
void ContinueNPCMove();       // advances sliding people, once per field frame

}  // namespace lnf
