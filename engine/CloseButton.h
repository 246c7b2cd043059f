// The window's close button asks the same exit question as Esc. The library calls its
// callback on another thread, which only notes the press; the main thread's input poll takes
// the note and opens the question.
#pragma once

namespace lnf {

void InstallCloseButton();  // once a window exists
void CloseButtonPressed();  // the library's callback
// True once after each press of the close button.
bool TakeCloseRequest();
// Whether a press waits to be taken (it stays).
bool CloseRequestWaiting();

}  // namespace lnf
