// The battle frame and its result pause. A result stage draws its lines and arms the pause;
// the frame that shows them turns the switch to "wait"; the next frame waits (the page with
// the lines stays on screen), ends the battle when the pause says so, and continues the
// action: more strikes, more targets, the strike after a mug, or back to the gauges.
#include "battle/BattleFrame.h"

#include "battle/Battle.h"
#include "battle/BattleSetup.h"
#include "battle/BattleSlots.h"
#include "battle/BattleWindows.h"
#include "battle/CommandInput.h"
#include "battle/LineUp.h"
#include "battle/StageHandler.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Frame.h"
#include "engine/FrameKey.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Pictures.h"

namespace lnf {

namespace {

constexpr int kTurnEndFrames = 20;
constexpr int kDeveloperLevelUpPause = 2000;
int turnEndCounter = 0;

bool TargetAlive(int t) { return IsBattleSlot(t) && BattleLogic[t].Dead == 0; }

void Continue() {
    if (!IsBattleSlot(CurrTurn)) {
        BattleStage = BattleStageGauges;
        return;
    }
    BattleLogicDef& a = BattleLogic[CurrTurn];
    const int t = a.TargetID;
    const bool member = IsMemberSlot(CurrTurn);
    if (a.AttackNumber > 0 && TargetAlive(t)) {
        --a.AttackNumber;
        AttackDamage();
        BattleStage = member && CommandKindUnderCursor(CurrTurn) == CommandTypeAttackAll
                          ? BattleStageAttackAllResult
                          : BattleStageAttackResult;
        return;
    }
    if (a.SpellNumber > 0 && TargetAlive(t)) {
        if (TempTarget != 0) {
            a.TargetID = static_cast<int16_t>(TempTarget + 1);
            TempTarget = 0;
        }
        --a.SpellNumber;
        if (a.SpellFailed != 0) {
            BattleStage = BattleStageGauges;
            return;
        }
        const int spell = a.FinalSpellsID;
        if (CounterM > 0) {
            CounterM = 0;
            CastSpell(spell, 1, 0, 0);
        } else {
            CastSpell(spell, 1, 1, 0);
        }
        const bool everyone = spell >= 0 && spell < kSpells && Spells[spell].Target == TargetEveryone;
        if (member)
            BattleStage = everyone ? BattleStageAllSpellResult : BattleStageGroupSpellResult;
        else
            BattleStage = everyone ? BattleStageMonsterAllSpellResult : BattleStageMonsterGroupSpellResult;
        return;
    }
    if (a.Mug == 1 && TargetAlive(t)) {
        --a.Mug;
        AttackDamage();
        BattleStage = BattleStageAttackResult;
        return;
    }
    a.AttackNumber = 0;
    a.SpellNumber = 0;
    a.Mug = 0;
    BattleStage = BattleStageGauges;
}

void EndBattleAfter(int ms) {
    BattleBool = 0;
    // A boss fight is over with its battle: the field's spells see no boss.
    BossFight = 0;
    SuperBossFight = 0;
    // Doom ends with the battle, won or fled: the windows show the level again.
    for (int s = 1; s < kBattleLogic; ++s)
        BattleLogic[s].DeathCounted = BattleLogic[s].DeathCountedRound = 0;
    Hold(ms);
    EraseTempStats();
    RestoreMonsters();
}

}  // namespace

void ResetTurnEndCounter() { turnEndCounter = 0; }

void CalculateControlSpeed() {
    ControlSpeed = BatMultiplyTime * BattMsg + 50;
    if (ControlSpeed < 200) ControlSpeed = 200;
    ResultSpeed = BattMsg * 500 + 400;
}

void ResultPauseAndContinue() {
    CheckforPartyDeads();
    if (RTime == RTimeBattleOver) {
        RTime = ResultSpeed;
        EndBattleAfter(ResultSpeed);
    } else if (RTime == RTimeLevelUp) {
        RTime = ZQMode == ZQModeEncounters ? kDeveloperLevelUpPause : 6000 + 200 * BattMsg;
        PlaySound(SoundLevelUp);
        EndBattleAfter(RTime);
    } else {
        Hold(RTime);
    }
    Continue();
}

namespace {

void BattleInput() {
    CheckBattleKeys();
    CheckBattleJoy();
    if (IsBattleSlot(CurrTurn)) {
        BattleLogicDef& a = BattleLogic[CurrTurn];
        if (a.AttackNumber < 0) a.AttackNumber = 0;
        if (a.SpellNumber < 0) a.SpellNumber = 0;
    }
}

}  // namespace

unsigned long long BattleFrameKey() {
    if (BattleBool != 1 || BattleStart != 0 || TurnEnd != 0 || PauseSwitch != PauseSwitchOff ||
        !StageWaitsForThePlayer(BattleStage))
        return 0;
    FrameKey k;
    // The backdrop: the map canvas, the step offset and the darkness (drawn on maps that are
    // not outside).
    KeyMapBackdrop(k);
    k.Mix(static_cast<unsigned long long>(LandID));
    if (LandID >= 0 && LandID < kMapValues) k.Mix(static_cast<unsigned long long>(MapValues[LandID].Outside));
    // The battle: every slot, the stage and its cursors, the bag, the status lines.
    k.Mix(static_cast<unsigned long long>(BattleStage));
    k.Mix(static_cast<unsigned long long>(CurrTurn));
    k.Mix(UsingCommand);
    k.Mix(static_cast<unsigned long long>(BattleOver));
    k.Mix(static_cast<unsigned long long>(MonsterBattleSize));
    k.Table(BattleLogic);
    k.Table(TempStats);
    k.Table(PartyItems);
    k.Mix(static_cast<unsigned long long>(Menu[MenuStageItemTarget].CommandID));
    for (int s = kFirstMonsterSlot; s <= kLastSummonSlot; ++s) {
        const int id = BattleLogic[s].MonID;
        k.Pointer(id >= 0 && id < static_cast<int>(sizeof Mon / sizeof Mon[0]) ? Mon[id] : nullptr);
    }
    k.Pointer(CursorBMP);
    k.Pointer(ECursorBMP);
    KeyBattleWindows(k);
    // The exit prompt over it.
    k.Mix(RUSure);
    return k.Value();
}

void BattleMainKept() {
    SkipBattleWindows();
    FindAlive();
    BattleInput();
}

void BattleMain() {
    if (BattleStart == 1) BattleBegin();
    DisplayBattleWindows();
    PaintMonster();
    // The opening lines; not over the last result of a battle that is ending.
    if (BattleStage == BattleStageOpening && BattleOver == 0 && PauseSwitch == PauseSwitchOff)
        BattleWho();
    CheckCommand();
    if (PauseSwitch == PauseSwitchWait) {
        ResultPauseAndContinue();
        if (IsBattleSlot(CurrTurn)) {
            BattleLogicDef& a = BattleLogic[CurrTurn];
            a.HasteGage = 0;
            PauseSwitch = PauseSwitchOff;
            if (a.TurnReset == 1) {
                a.TurnReset = 0;
                a.ReadTurn = 1;
                BattleStage = BattleStageCommand;
            }
        } else {
            PauseSwitch = PauseSwitchOff;
        }
    } else if (PauseSwitch == PauseSwitchArmed) {
        PauseSwitch = PauseSwitchWait;
        TurnEnd = 0;
    }
    BattleInput();
}

void BattleShowTurnEnd() {
    PaintMonster();
    DisplayBattleWindows();
    DisplayCharsTurn();
    if (++turnEndCounter > kTurnEndFrames) {
        CheckBlinkTime();
        turnEndCounter = 0;
        TurnEnd = 0;
    }
}

}  // namespace lnf
