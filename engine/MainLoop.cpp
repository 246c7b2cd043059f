#include "engine/MainLoop.h"

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/EndSignals.h"
#include "engine/Frame.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/People.h"
#include "engine/Walking.h"

namespace lnf {

namespace {

constexpr int kFieldWait = 8;

// Runs on every pass, so in these two modes HP and MP are back at 2000 by the next pass and a dead
// slot 1 to 4 is up again.
void HoldDeveloperStats() {
    if (ZQMode != ZQModeStrong && ZQMode != ZQModeWalkThrough) return;
    Party[1].HP = 2000;
    Party[1].MP = 2000;
    for (int b = 1; b <= 4; ++b) {
        BattleLogic[b].HP = 2000;
        BattleLogic[b].MP = 2000;
        BattleLogic[b].Dead = 0;
    }
}

// A button of slots 1..10 ends the result pause that waits for one.
bool ResultButtonPressed() {
    // Without this test a slot whose stored ID equals JButtonNone would end the pause with nothing
    // pressed.
    if (JButton == JButtonNone) return false;
    for (int slot = 1; slot <= 10; ++slot)
        if (JButton == JoystickSetup[slot].ID) return true;
    return false;
}

// The player may take long: the window is looked at as in the main loop (a destroyed one ends
// the game).
void WaitForResultButton() {
    Hold(100);
    uint8_t shownPrompt = RUSure;
    for (;;) {
        RunSpriteTicks();
        CheckButtons();
        if (done != 0) break;
        if (ResultButtonPressed()) {
            // The press that closes the result does nothing more.
            SpendButton();
            break;
        }
        // The exit prompt opened or closed: draw the frame again so that it shows.
        if (RUSure != shownPrompt) {
            shownPrompt = RUSure;
            PaintPicture();
        }
        WaitSlice(kPollSleep);
    }
    RTime = 0;
}

// The next member of a field spell cast on all members.
void NextGroupSpellTarget() {
    --SNumber;
    MenuStage = MenuStageGroupSpellResult;
    if (CurrTurn < 0 || CurrTurn >= kBattleLogic) return;
    BattleLogicDef& actor = BattleLogic[CurrTurn];
    int target = actor.TargetID;
    // With CharL 3 and target 1 the step gives 2, or 3 when member 2 is dead; a step past 3 comes
    // back to 3.
    if (target < CharL) ++target;
    if (target >= 0 && target < kBattleLogic && BattleLogic[target].Dead == 1) ++target;
    if (target > CharL) target = CharL;
    actor.TargetID = static_cast<int16_t>(target);
    CastSpell(actor.FinalSpellsID, 1, 1, 0);
}

}  // namespace

bool GameEnded() { return SaveFiles[1].GameEnd == 1; }

// Armed becomes Wait at the end of one field pass and the pause itself runs in the next, so
// another frame is painted before the game stops on it.
void ResultPause() {
    if (PauseSwitch == PauseSwitchWait) {
        if (RTime == RTimeWaitButton) {
            WaitForResultButton();
        } else {
            Hold(RTime);
            CheckforPartyDeads();
            if (SNumber > 0)
                NextGroupSpellTarget();
            else
                MenuStage = MenuStageNone;
        }
        PauseSwitch = PauseSwitchOff;
        JoySwitch = 0;
        if (RTime == 0) MenuStage = MenuStageNone;
    } else if (PauseSwitch == PauseSwitchArmed) {
        PauseSwitch = PauseSwitchWait;
    }
}

void FieldPass() {
    RestPolling(kFieldWait);
    CheckInput();
    PlayerDirectionCheck();
    RunSpriteTicks();
    PaintPicture();
    ResultPause();
    ContinueNPCMove();
}

void BattlePass() {
    // A battle waiting for the player whose frame is on screen already: only the input.
    const unsigned long long key = BattleFrameKey();
    if (FrameUnchanged(key)) {
        BattleMainKept();
        return;
    }
    ReleaseBackPage();
    DisplayScreen();
    if (LandID >= 0 && LandID < kMapValues && MapValues[LandID].Outside == 0) PaintDarkness();
    if (TurnEnd == 0)
        BattleMain();
    else
        BattleShowTurnEnd();
    PaintExitPrompt();
    ShowAndSwap();
    // The key was taken before BattleMain ran, so changes made there do not count as already on
    // screen.
    FrameShown(key);
}

void MainLoopPass() {
    RunSpriteTicks();
    HoldDeveloperStats();
    if (GameStart != GameStartPlay && (GameEnded() || !ModeScreenFrameKept())) {
        AcquireBackPage();
        ClearBackPage();
    }
    if (GameEnded()) {
        EndingScreen();
    } else if (GameStart == GameStartDead) {
        DeathScreen();
    } else if (GameStart == GameStartPlay) {
        if (BattleBool == 0)
            FieldPass();
        else
            BattlePass();
    }
    if (done != 0) return;
    // GameStart is read anew, so a mode set just above can show its screen in this same pass; done
    // is tested in between so that quitting starts no further screen.
    if (GameStart == GameStartSelect && !GameEnded()) SelectionScreen();
    if (done != 0) return;
    if (GameStart == GameStartTitle && !GameEnded()) TitleScreen();
    if (done != 0) return;
    if (GameStart == GameStartStory && !GameEnded()) StoryScreen();
}

void RunMainLoop() {
    while (done == 0) {
        if (EndSignalled()) {
            done = -1;
            break;
        }
        MainLoopPass();
        LookAtWindow();
    }
}

}  // namespace lnf
