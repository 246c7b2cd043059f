// Music and sound by number; silent when audio is off.
#pragma once

namespace lnf {

void PlayMusic(int Category);
void PlaySound(int SoundID);

}  // namespace lnf
