// Timers, pacing and the logical button.
#pragma once

namespace lnf {

void Timer1();      // the 1000 ms tick: frames per second
void Rest1();       // polled during the field frame's wait
void CheckInput();  // one input poll: JButton, the hotkeys, the field logic

}  // namespace lnf
