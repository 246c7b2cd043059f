// Whole battles driven by scripted buttons, from the first frame to the end of the result
// pause, for each way a battle ends.
#include <gtest/gtest.h>

#include <vector>

#include "battle/Battle.h"

#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

// Plays battles through the frame loop by pressing keys, then checks the party, the slots and the
// pauses that remain. In the usual path Meet lines up the monsters, OpenToCommands brings the hero
// in slot 1 to the command list, key presses choose a command and a target, and RunUntil steps
// frames until a condition holds. State is shared through globals: BattleLogic holds the fighters
// during the battle (monsters from slot 5), while Party receives what outlasts it. Dice are queued
// as raw values counted from 0, and must be in the queue before the press or frame that rolls
// them.
class BattleScripted : public BattleTest {
protected:
    // Attack the first monster with a hit of the lowest damage.
    void AttackFirstMonster() {
        // A failed ASSERT in this helper returns from the helper alone, so the calling test still
        // runs on and may report further failures.
        Press(kConfirmKey);  // Attack
        ASSERT_EQ(BattleStage, BattleStageAttackTarget);
        ASSERT_EQ(BattleLogic[1].TargetID, 5);
        // The strike is rolled inside the next press, so its three dice have to be waiting
        // already. Raw 0, 50 and 0 stand for rolls of 1 and 51 and for nothing added to the lowest
        // damage.
        host.QueueRandom({0, 50, 0});  // no critical, a hit, the lowest damage
        Press(kConfirmKey);
        ASSERT_EQ(BattleStage, BattleStageAttackResult);
    }
};

// The whole path of a won battle: the strike ends the turn, the gauges find no living monster, the
// rewards go to Party and the battle closes after the pause. The 5 XP stay below the 10 needed for
// level 2, so neither the level nor the level-up mark may change.
TEST_F(BattleScripted, WonByAttackingPaysTheVictoryAndReturnsToTheField) {
    const int gold = PartyGold;
    Meet({1});  // a Slime of 19 HP; the hero's weakest blow deals 19
    OpenToCommands();
    AttackFirstMonster();
    EXPECT_EQ(TurnEnd, 1);
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));

    EXPECT_EQ(BattleLogic[5].Dead, 1);
    EXPECT_EQ(BattleLogic[5].HP, 0);
    EXPECT_EQ(Party[1].XP, 5);
    EXPECT_EQ(PartyGold, gold + 3);
    EXPECT_EQ(Party[1].Level, 1);
    EXPECT_EQ(LvlUp[1][10], 0);
    EXPECT_EQ(Party[1].HP, 40);
    // One Slime counts as two kills, because the pass that finds the victory runs its check twice
    // and each run adds one per monster slot. The XP above is paid a single time.
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 2);
    EXPECT_EQ(BattleOver, 1);
    EXPECT_EQ(BattleStage, BattleStageGauges);
    EXPECT_EQ(GameStart, GameStartPlay);
    // The attack's result stayed 1900 ms, the victory as long again.
    EXPECT_EQ(host.HeldTimes(1900), 2);
}

// Pressing confirm on through the victory must neither pay the rewards again nor add further
// kills: the figures equal those of a victory left to run by itself.
TEST_F(BattleScripted, AConfirmHeldOverTheVictoryEndsItAndCountsEachKillTwice) {
    Meet({1});
    OpenToCommands();
    AttackFirstMonster();
    // The limit of 200 presses turns a battle that never closes into a failed check on the next
    // line instead of an endless loop.
    for (int i = 0; i < 200 && BattleBool == 1; ++i) Press(kConfirmKey);
    EXPECT_EQ(BattleBool, 0);
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 2);
    EXPECT_EQ(Party[1].XP, 5);
}

TEST_F(BattleScripted, AVictoryPastTheNextLevelRaisesOneLevelAndHoldsTheLongerPause) {
    // Has to be set before the battle starts, since the XP on offer is summed from the monster
    // table during set-up.
    Monsters[1].XP = 100;  // past the thresholds of levels 2 (10) and 3 (40)
    Meet({1});
    OpenToCommands();
    AttackFirstMonster();
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    EXPECT_EQ(Party[1].XP, 100);
    // 100 XP would be enough for level 3, yet one victory raises a single level: 1 becomes 2 and
    // the XP is kept whole.
    EXPECT_EQ(Party[1].Level, 2);
    EXPECT_EQ(LvlUp[1][10], 1);
    EXPECT_GT(Party[1].HPMax, 40);
    EXPECT_TRUE(host.Held(6600));
}

// Fleeing ends the battle without the victory's rewards, but the wounds must still reach Party,
// and the doom must be wiped so that it does not run on in a later battle.
TEST_F(BattleScripted, FledOnAWonRollCopiesThePartyBackWithoutRewards) {
    PutRun();
    Meet({1});
    OpenToCommands();
    Press(KEY_DOWN);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageRun);
    // Written to the battle slot and not to Party, so the 33 found in Party at the end can come
    // only from the copy back.
    BattleLogic[1].HP = 33;  // a wound taken earlier in the battle
    BattleLogic[1].DeathCounted = 1;  // and a doom counting down
    BattleLogic[1].DeathCountedRound = 2;
    host.QueueRandom({0, 89});  // the throw-away value, then 90: away
    Frame();
    EXPECT_EQ(RTime, RTimeBattleOver);
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    EXPECT_EQ(Party[1].HP, 33);
    EXPECT_EQ(BattleLogic[1].DeathCounted, 0);
    EXPECT_EQ(BattleLogic[1].DeathCountedRound, 0);
    EXPECT_EQ(Party[1].XP, 0);
    EXPECT_EQ(DirectBool, 0);
    EXPECT_TRUE(host.Held(1900));
}

// The counterpart of the won roll: 90 gets away and 70 does not. Failing leaves the battle
// running, empties the hero's gauge and brings the monsters closer to their turn.
TEST_F(BattleScripted, CaughtRunningCostsTheTurnAndQuadruplesTheMonsterGauges) {
    PutRun();
    Meet({1});
    OpenToCommands();
    Press(KEY_DOWN);
    Press(kConfirmKey);
    // A gauge of 0 would hide the multiplication. 300 times 4 is 1200, which is past the 1000 that
    // makes a slot ready.
    BattleLogic[5].HasteGage = 300;
    host.QueueRandom({0, 69});  // 70: caught
    Frame();
    EXPECT_EQ(BattleLogic[5].HasteGage, 1200);
    EXPECT_EQ(BattleLogic[1].HasteGage, 0);
    EXPECT_EQ(RTime, 3000);
    // The frame that resolved the attempt has only set the length of the pause in RTime. The
    // frames after it reach the point where the host is asked to wait.
    Frame();
    Frame();
    EXPECT_TRUE(host.Held(3000));
    EXPECT_EQ(BattleBool, 1);
}

TEST_F(BattleScripted, LostWhenTheMonstersFellTheOnlyMember) {
    // With 1 HP left, the first blow that lands for any damage ends the battle.
    Party[1].HP = 1;
    Party[1].Haste = 1;  // the slime acts long before the hero
    // Set to a value other than 0 so that the reset made by the defeat can be seen.
    EasyMode = 1;
    Meet({1});
    Frame();
    Press(kConfirmKey);
    // No dice are queued, so the slime may miss several times. The high frame limit leaves room
    // for that.
    ASSERT_TRUE(RunUntil([] { return GameStart == GameStartDead; }, 20000));
    EXPECT_EQ(BattleLogic[1].HP, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    EXPECT_EQ(EasyMode, 0);
    EXPECT_EQ(Party[1].XP, 0);
}

TEST_F(BattleScripted, TheSameSeedGivesTheSameBattle) {
    // Rebuilds the database, the hero, the sound and game flags, the round counter and the seed,
    // because anything left over from the first fight could change the second one.
    auto fight = [this] {
        FillMinimalDatabase();
        Hero(1, 1, "Ayla", 60, 12, 40);
        DisSound = 1;
        GameStart = GameStartPlay;
        ResetRoundCounter();
        Host.Seed(77);
        host.sleeps.clear();
        Meet({1, 2});
        Frame();
        Press(kConfirmKey);
        // Confirm goes down only while a command or a target is being chosen; in other stages no
        // key is held. The loop also stops at a defeat or after 4000 frames, so it ends whatever
        // the dice bring.
        for (int i = 0; i < 4000 && BattleBool == 1 && GameStart == GameStartPlay; ++i)
            Frame(BattleStage == BattleStageCommand || BattleStage == BattleStageAttackTarget
                      ? std::map<int, bool>{{kConfirmKey, true}}
                      : std::map<int, bool>{});
        // The number of pauses is part of the result, so two fights with equal HP and XP but a
        // different course still compare as different. Index 5, GameStart, is read again below.
        return std::vector<int>{Party[1].HP, Party[1].XP, BattleLogic[5].HP, BattleLogic[6].HP,
                                static_cast<int>(host.sleeps.size()), GameStart};
    };
    const std::vector<int> first = fight();
    EXPECT_EQ(fight(), first);
    EXPECT_EQ(first[5], GameStartPlay);
}

// Enters the second battle without Meet, setting the globals by hand as a speech does. The stage
// left by the first battle matters here: starting at the gauges skips the opening lines.
TEST_F(BattleScripted, ABossFightStartedByASpeechOpensOnTheGaugesAndCannotBeFled) {
    PutRun();
    Meet({1});  // an earlier battle, won: it leaves the stage at the gauges
    OpenToCommands();
    AttackFirstMonster();
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    ASSERT_EQ(BattleStage, BattleStageGauges);

    // What a boss speech does (the victory rebuilt the command lists from the class).
    PutRun();
    // The flag, the monster count and the monster number must be in place before the frame that
    // sees BattleStart, as that frame derives the boss's HP from them.
    BossFight = 1;
    MonsterBattleCount = 1;
    BattleLogic[5].MonID = 3;
    CheckMonsterSize();
    BattleStart = 1;
    BattleBool = 1;
    Frame();
    // A boss has five times the HP of the same monster in a random battle: 32 times 5 is 160.
    EXPECT_EQ(BattleLogic[5].HP, (20 + 12) * 5);
    EXPECT_EQ(BattleStage, BattleStageCommand);  // no opening lines
    Press(KEY_DOWN);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageRun);
    Frame();
    EXPECT_TRUE(ShowsText(BackPage(), "You can not run away from a boss fight!", 145, 355, 255,
                          255, 255));
    EXPECT_EQ(RTime, 3000);
    // The boss falls: the fight ends and the field sees no boss any more.
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageGauges; }, 10));
    // The HP and the dead mark are written directly, so both are needed; a blow would have set
    // them together.
    BattleLogic[5].HP = 0;
    BattleLogic[5].Dead = 1;
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    EXPECT_EQ(BossFight, 0);
    EXPECT_EQ(Party[1].XP, 5 + 1);  // the wolf of the fixture gives nothing: the floor of 1
}

TEST_F(BattleScripted, ExamineShowsTheMonsterForSixSeconds) {
    SetName(BattleCommands[6].Name, "Examine");
    BattleCommands[6].Type = CommandTypeExamine;
    // Takes the place of the first command, so a single confirm after opening the list chooses it.
    Party[1].BattleCommandsID[1] = 6;
    // Index 1 is the Fire line and index 3 the Lightning line. Value 1 is shown as Weak, 4 as
    // Absorb, and the entries left alone as Normal.
    Monsters[1].Elements[1] = 1;
    Monsters[1].Elements[3] = 4;
    Meet({1});
    OpenToCommands();
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageExamineTarget);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageExamineResult);
    // Changed after the target was confirmed: the text must show the HP at the time of drawing,
    // not a copy taken at the choice.
    BattleLogic[5].HP = 11;
    Frame();
    BITMAP* page = BackPage();
    EXPECT_TRUE(ShowsText(page, "Ayla examines the foe closely.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "The Slime details are shown.", 145, 345, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "The Slime's Hitpoints are 11.", 145, 355, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "The Slime's Magicpoints are 4.", 145, 365, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "Fire: Weak", 145, 375, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "Ice: Normal", 145, 385, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "Lightning: Absorb", 145, 395, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "Light: Normal", 145, 435, 255, 255, 255));
    Frame();
    EXPECT_TRUE(host.Held(6000));
}

TEST_F(BattleScripted, AStealNamesTheItemTakenAndLeavesNothingMore) {
    SetName(BattleCommands[6].Name, "Steal");
    BattleCommands[6].Type = CommandTypeSteal;
    Party[1].BattleCommandsID[1] = 6;
    SetName(Items[10].Name, "Potion");
    Monsters[1].ItemsID[1] = 10;
    Meet({1});
    OpenToCommands();
    // Must follow the set-up, which rolls a steal state for the slots and would overwrite this
    // one. It also shows that a guarded monster can still be robbed.
    BattleLogic[5].Stolen = StolenGuarded;
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageStealTarget);
    host.QueueRandom({80, 49});  // 81 beats the slime's luck; 50 takes the first item
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageStealResult);
    Frame();
    BITMAP* page = BackPage();
    EXPECT_TRUE(ShowsText(page, "Ayla sneaks quietly.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "The Slime isn't looking.", 145, 345, 255, 255, 255));
    EXPECT_TRUE(ShowsText(page, "The Potion is stolen.", 145, 355, 255, 255, 255));
    EXPECT_EQ(PartyItems[10].Quanity, 1);
    // The taken item leaves the monster marked empty, so a later attempt has nothing to find.
    EXPECT_EQ(BattleLogic[5].Stolen, StolenEmpty);
}

// Four strikes are allowed but two are enough: 19 less 11 leaves 8, and the second 11 fells the
// Slime. The remaining strikes must not pass on to its neighbour.
TEST_F(BattleScripted, RepeatedStrikesStopWhenTheTargetFallsAndAttackAllGoesRoundTheLine) {
    SetName(BattleCommands[6].Name, "Attack x4");
    BattleCommands[6].Type = CommandTypeAttack4;
    Party[1].BattleCommandsID[1] = 6;
    Party[1].AttackPower = 24;  // [11, 23] against the Slime's 19 HP: two strikes
    Meet({1, 1});
    OpenToCommands();
    Press(kConfirmKey);
    host.QueueRandom({0, 50, 0});
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleLogic[1].AttackNumber == 2; }));
    // The dice of the second strike are queued once the strike counter shows 2, so they cannot be
    // mixed up with those of the first.
    host.QueueRandom({0, 50, 0});
    ASSERT_TRUE(RunUntil([] { return BattleLogic[5].Dead == 1; }));
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageGauges; }));
    EXPECT_EQ(BattleLogic[1].AttackNumber, 0);
    EXPECT_EQ(BattleLogic[6].HP, 19);  // the second slime was never struck

    BattleCommands[6].Type = CommandTypeAttackAll;
    Party[1].AttackPower = 40;
    Meet({1, 1, 1});
    OpenToCommands();
    // Attack All has no target stage: the confirm that chooses the command also rolls the first
    // strike, so the dice come before that press.
    host.QueueRandom({0, 50, 0});
    Press(kConfirmKey);
    EXPECT_EQ(BattleStage, BattleStageAttackAllResult);
    // Two slimes remain at three dice each. The lowest damage of 19 exactly fells a Slime.
    host.QueueRandom({0, 50, 0, 0, 50, 0});
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    for (int s = 5; s <= 7; ++s) EXPECT_EQ(BattleLogic[s].Dead, 1) << s;
}

}  // namespace
}  // namespace lnf::test
