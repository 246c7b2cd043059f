// The screens of the main loop outside play: game selection, the title with New Game / Load
// Game and the difficulty list, the story scroll, the ending scroll and the death screen.
// Each draws one frame on the back page, reads the input once, shows the page and swaps.
#pragma once

#include <cstdint>

namespace lnf {

extern int8_t EasyModeSelect;  // 0: New Game / Load Game shown; 1: the difficulty list

// Idle pacing of the selection and title screens, which have no wait of their own.
constexpr int kScreenPassWait = 20;

// EasyModeSelect 0, and the title's first pass still to come.
void ResetModeScreens();

// Asked by the main loop before it clears the back page for the selection or title screen:
// true when the pages already hold the frame the screen would draw, which is then neither
// cleared nor drawn nor shown again (the screen still reads the input).
bool ModeScreenFrameKept();

void SelectionScreen();
void TitleScreen();
void StoryScreen();
void EndingScreen();
void DeathScreen();

// Confirming a game: its set-up, new-world tables, party, map table, speeches and pictures.
void LoadChosenGame();

// The exit question over the back page, while RUSure is 1.
void PaintExitPrompt();

// The colours of the screens.
int White();
int Grey();
int Red();
int Purple();
int Magenta();

}  // namespace lnf
