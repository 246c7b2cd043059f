// Engine operations that are not built yet; each does nothing.
#include "engine/Audio.h"
#include "engine/Frame.h"
#include "engine/Input.h"
#include "engine/Maps.h"
#include "engine/NewWorld.h"
#include "engine/People.h"
#include "engine/Walking.h"

namespace lnf {

void PlayMusic(int) {}
void PlaySound(int) {}
void LoadMap(const char*) {}
void LoadNMap(const char*) {}
void LoadFlags() {}
void Loaddat() {}
void EnableSolidBlocks() {}
void CheckSpriteTickCount() {}
void RunSpriteTicks() {}
void ContinueNPCMove() {}
void PaintPicture() {}
void PlayerDirectionCheck() {}
void CheckSpeed() {}
void StepTaken() {}
void LinkSteps() {}
void Timer1() {}
void Rest1() {}
void CheckInput() {}
void LoadData() {}

}  // namespace lnf
