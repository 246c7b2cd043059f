// Battle set-up (slots, counts, rewards on offer, HP and MP, steal states, head start) and
// the turn order of the haste gauges, the statuses at a turn's start and the death checks.
#include <gtest/gtest.h>

#include <deque>

#include "battle/BattleSetup.h"
#include "battle/CommandInput.h"
#include "battle/BattleSlots.h"
#include "battle/TurnOrder.h"
#include "tests/support/KeyBufferScript.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

using BattleSetupTest = BattleTest;
using TurnOrder = BattleTest;

// One kind of fight, as its two flags, with the HP and MP that slot 5 must hold after set-up. The
// super-boss row sets both flags.
struct HPCase {
    const char* what;
    int boss, superBoss;
    int32_t hp, mp;
};

// At level 20 both pools gain 80 over the table's maximum: 100 becomes 180 and 10 becomes 90. A
// boss fight multiplies HP by 5 and MP by 4 (900 and 360), and a super-boss fight multiplies both
// by a further 20 (18000 and 7200).
TEST_F(BattleSetupTest, MonsterHPAndMPByFightKind) {
    Monsters[1].HPMax = 100;
    Monsters[1].MPMax = 10;
    Monsters[1].Level = 20;
    const HPCase cases[] = {
        {"random battle", 0, 0, 180, 90},
        {"boss fight", 1, 0, 900, 360},
        {"super-boss fight", 1, 1, 18000, 7200},
    };
    for (const HPCase& c : cases) {
        SCOPED_TRACE(c.what);
        Meet({1});
        // The flags have to stand before BattleBegin, which works out the HP and MP from them.
        BossFight = static_cast<uint8_t>(c.boss);
        SuperBossFight = static_cast<uint8_t>(c.superBoss);
        BattleBegin();
        EXPECT_EQ(BattleLogic[5].HP, c.hp);
        EXPECT_EQ(BattleLogic[5].HPMax, c.hp);
        EXPECT_EQ(BattleLogic[5].MP, c.mp);
        EXPECT_EQ(BattleStart, 0);
    }
}

// One setting of the reward factors. xp1 belongs to monster 1, which appears twice in the line-up,
// and xp2 to monster 2; zq has an effect only while zqEdit is set.
struct RewardCase {
    const char* what;
    int xp1, xp2, easy, zqEdit, zq;
    int totalXP;
};

// The order of the steps shows in the numbers. The sum 5 + 5 + 6 is 16; a sum of 0 is first raised
// to the 3 monsters and then multiplied, giving 15 for x5. With the developer factor, 16 becomes
// 1600 and then 9600. No gain stays at 0 and is not lifted to the floor. The last row sums to
// 6000000000, beyond 32 bits, and must stop at 2147483647.
TEST_F(BattleSetupTest, TheRewardsOnOffer) {
    const RewardCase cases[] = {
        {"summed", 5, 6, 0, 0, 0, 5 + 5 + 6},
        {"raised to the monster count", 0, 0, 0, 0, 0, 3},
        {"Normal x5", 0, 0, 1, 0, 0, 15},
        {"Easy x6", 5, 6, 2, 0, 0, 96},
        {"developer x100 before Easy x6", 5, 6, 2, 1, 1, 9600},
        {"developer level without the marker", 5, 6, 0, 0, 1, 16},
        {"no gain", 5, 6, 0, 1, 2, 0},
        {"saturated, never wrapped", 2000000000, 2000000000, 2, 1, 1, 2147483647},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        Monsters[1].XP = c.xp1;
        Monsters[2].XP = c.xp2;
        EasyMode = static_cast<int8_t>(c.easy);
        ZQEdit = static_cast<uint8_t>(c.zqEdit);
        ZQMode = static_cast<int8_t>(c.zq);
        Meet({1, 1, 2});
        BattleBegin();
        EXPECT_EQ(TotalXP, c.totalXP);
    }
}

// Set-up copies members from Party, builds monsters from their table and clears the rest. Poison
// comes along from Party, while confusion left in a slot is dropped. Values are planted in the
// slots beforehand, since slots that were empty anyway would prove nothing.
TEST_F(BattleSetupTest, MembersMonstersAndEmptySlots) {
    Hero(2, 2, "Bren", 0);  // down at the start
    Party[1].Poisoned = 1;
    Party[1].HP = 25;
    BattleLogic[7].HP = 50;  // left from an earlier battle
    BattleLogic[1].Confused = 1;
    Meet({1, 2});
    // Steal rolls of slots 1..13: 39 stays guarded, 40 is open.
    host.QueueRandom({0, 0, 0, 0, 38, 39, 0, 0, 0, 0, 0, 0, 0});
    BattleBegin();
    EXPECT_EQ(BattleLogic[1].HP, 25);
    EXPECT_EQ(BattleLogic[1].HPMax, 40);
    EXPECT_EQ(BattleLogic[1].Poisoned, 1);
    EXPECT_EQ(BattleLogic[1].Confused, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 0);
    EXPECT_EQ(BattleLogic[2].Dead, 1);
    // A member who starts at 0 HP is marked both dead and absent, yet still receives the head
    // start on the gauge.
    EXPECT_EQ(BattleLogic[2].NoOneHere, 1);
    EXPECT_EQ(BattleLogic[1].HasteGage, 1250);  // head start 5 x 250
    EXPECT_EQ(BattleLogic[2].HasteGage, 1250);
    EXPECT_EQ(BattleLogic[5].Stolen, StolenGuarded);
    EXPECT_EQ(BattleLogic[6].Stolen, StolenOpen);
    EXPECT_EQ(BattleLogic[5].HP, 19);
    EXPECT_EQ(BattleLogic[6].HP, 18);
    // A slot outside the line-up takes no part.
    EXPECT_EQ(BattleLogic[7].Dead, 1);
    EXPECT_EQ(BattleLogic[7].HP, 0);
    EXPECT_EQ(BattleLogic[12].Dead, 1);
    EXPECT_EQ(SummonBattleCount, 0);
}

// One line for each monster, in slot order and 10 pixels apart. BattleBegin has to run first, so
// that the slots are filled when the names are drawn.
TEST_F(BattleSetupTest, TheOpeningNamesEveryMonster) {
    Meet({1, 2});
    BattleBegin();
    BattleWho();
    EXPECT_TRUE(ShowsText(BackPage(), "You come across a Slime.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "You come across a Bat.", 145, 345, 255, 255, 255));
    EXPECT_EQ(BattleLogic[1].SelectedCommandID, 0);
}

// In developer mode an Esc typed in a battle ends the program; one typed in the field before
// the battle (an Esc answered No) is forgotten when the battle starts.
TEST_F(BattleSetupTest, OnlyAnEscTypedInTheBattleEndsTheProgram) {
    // A key as Allegro's readkey returns it: the scan code in the high byte and the ASCII code, 27
    // for Esc, in the low byte.
    constexpr int kEsc = (59 << 8) | 27;
    std::deque<int>& typed = test::Typed();
    // KeyBuffer is a global, so the scripted buffer put in here would serve later tests as well.
    // The end of the test puts the library's buffer back.
    KeyBuffer = test::ScriptedKeyBuffer();
    ZQEdit = 1;
    struct Case {
        const char* what;
        bool beforeStart;
        int done;
    } const cases[] = {{"Esc typed in the field", true, 0}, {"Esc typed in the battle", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        done = 0;
        Meet({1});
        typed.clear();
        // A key typed before BattleBegin must be dropped by it, and one typed afterwards must
        // reach CheckBattleKeys. In both cases the buffer ends up empty, but done changes only in
        // the second.
        if (c.beforeStart) typed = {kEsc};
        BattleBegin();
        if (!c.beforeStart) typed = {kEsc};
        CheckBattleKeys();
        EXPECT_EQ(done, c.done);
        EXPECT_TRUE(typed.empty());
    }
    KeyBuffer = LibraryKeyBuffer();
    done = 0;
}

// Gauge passes until some slot gets the turn; the pass count.
int PassesUntilTurn() {
    // The limit makes a gauge that never fills return -1, which matches no expected count, instead
    // of looping for ever.
    for (int pass = 1; pass <= 5000; ++pass) {
        // Puts the stage back before each pass, so a different stage afterwards means that this
        // pass gave a turn away.
        BattleStage = BattleStageGauges;
        GaugeStage();
        if (BattleStage != BattleStageGauges) return pass;
    }
    return -1;
}

// The haste and starting gauge of slots 1 and 5, then the pass on which a turn comes and the slot
// that gets it.
struct GaugeCase {
    const char* what;
    int memberHaste, memberGauge, monsterHaste, monsterGauge;
    int passes, turn;
};

// A pass looks for a ready gauge before it fills them, so a gauge that reaches 1000 acts one pass
// later. Haste 250 from 0 has 1000 after four passes and acts on the fifth; haste 100 needs ten
// and acts on the eleventh. Haste 0 counts as 1, so 990 also takes ten passes to fill.
TEST_F(TurnOrder, GaugeOrderForGivenHaste) {
    const GaugeCase cases[] = {
        {"haste 250 from 0: the fifth pass", 250, 0, 1, 0, 5, 1},
        {"the head start of 1250: the first pass", 250, 1250, 1, 0, 1, 1},
        {"member and monster ready together: the monster acts", 250, 1000, 5, 1000, 1, 5},
        {"the faster monster first", 10, 0, 100, 0, 11, 5},
        {"no haste still fills (by 1)", 0, 990, 0, 0, 11, 1},
    };
    for (const GaugeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Party[1].Haste = static_cast<int16_t>(c.memberHaste);
        Monsters[1].Haste = static_cast<int16_t>(c.monsterHaste);
        Meet({1});
        BattleBegin();
        // Written after BattleBegin, because set-up stores its own head start in the gauges.
        BattleLogic[1].HasteGage = static_cast<int16_t>(c.memberGauge);
        BattleLogic[5].HasteGage = static_cast<int16_t>(c.monsterGauge);
        EXPECT_EQ(PassesUntilTurn(), c.passes);
        EXPECT_EQ(CurrTurn, c.turn);
        if (c.turn == 5) {
            EXPECT_EQ(BattleStage, BattleStageMonsterTurn);
            // The member who was passed over keeps a ready gauge and does not lose the turn
            // already earned; one who was not ready is still short of 1000.
            EXPECT_EQ(BattleLogic[1].HasteGage >= 1000, c.memberGauge >= 1000);
        }
    }
}

// Two fills of 30000 would make 60000, more than a signed 16-bit value can hold. The gauge must
// stop at the cap, as a wrapped one would turn negative and delay the fastest fighter.
TEST_F(TurnOrder, ADeadMemberNeverGetsATurnAndGaugesNeverWrap) {
    Hero(2, 2, "Bren");
    Meet({1});
    BattleBegin();
    SetSlotHP(1, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    // Removes the head start, so the first pass can only fill the gauge and the second gives the
    // turn.
    BattleLogic[2].HasteGage = 0;
    Party[2].Haste = 30000;
    EXPECT_EQ(PassesUntilTurn(), 2);
    EXPECT_EQ(CurrTurn, 2);
    EXPECT_LE(BattleLogic[2].HasteGage, kGaugeCap);
    EXPECT_GT(BattleLogic[2].HasteGage, 0);
}

// The statuses and rounds planted in slot 1, then the stage, the marks and the rounds expected
// once its turn has begun.
struct StatusCase {
    const char* what;
    int stuned, stunedRound, confused, confusedRound, doomed, doomRound, stoned;
    int stageAfter;
    int stunedAfter, doomRoundAfter, dead;
};

// Rounds are counted down as the turn starts. Stun with 1 round left ends but still costs this
// turn, while confusion with 1 left ends and lets the member act. Doom at 3 drops to 2 and the
// member acts; at 1 it reaches 0 and the member collapses.
TEST_F(TurnOrder, StatusesAtTheStartOfAMembersTurn) {
    const StatusCase cases[] = {
        {"a statue loses the turn", 0, 0, 0, 0, 0, 0, 1, BattleStagePause, 0, 0, 0},
        {"stunned for two: first turn lost", 1, 2, 0, 0, 0, 0, 0, BattleStagePause, 1, 0, 0},
        {"stunned, last round: lost, and free", 1, 1, 0, 0, 0, 0, 0, BattleStagePause, 0, 0, 0},
        {"confused: strikes at random", 0, 0, 1, 2, 0, 0, 0, BattleStageAttackResult, 0, 0, 0},
        {"confusion ends: the turn goes on", 0, 0, 1, 1, 0, 0, 0, BattleStageCommand, 0, 0, 0},
        {"doomed, 2 left: acts", 0, 0, 0, 0, 1, 3, 0, BattleStageCommand, 0, 2, 0},
        {"doomed, last: collapses", 0, 0, 0, 0, 1, 1, 0, BattleStagePause, 0, 0, 1},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Meet({1});
        BattleBegin();
        BattleLogicDef& b = BattleLogic[1];
        b.Stuned = static_cast<int16_t>(c.stuned);
        b.StunedRound = static_cast<int16_t>(c.stunedRound);
        b.Confused = static_cast<int16_t>(c.confused);
        b.ConfusedRound = static_cast<int16_t>(c.confusedRound);
        b.DeathCounted = static_cast<int16_t>(c.doomed);
        b.DeathCountedRound = static_cast<int16_t>(c.doomRound);
        b.Stoned = static_cast<int16_t>(c.stoned);
        // An earlier row may have ended in a pause, so the switch is put back before the next row
        // is judged.
        PauseSwitch = PauseSwitchOff;
        BattleStage = BattleStageGauges;
        // A single pass is enough, because the head start from set-up already makes slot 1 ready.
        GaugeStage();
        EXPECT_EQ(CurrTurn, 1);
        EXPECT_EQ(BattleStage, c.stageAfter);
        EXPECT_EQ(b.Stuned, c.stunedAfter);
        EXPECT_EQ(b.DeathCountedRound, c.doomRoundAfter);
        EXPECT_EQ(b.Dead, c.dead);
        EXPECT_EQ(b.Level, 1);  // the doom countdown never takes the level's place
    }
}

// Poison and regeneration work on members and monsters alike. The poison takes at least the 5 HP
// left, and a member brought down this way must be marked dead in the same step, with HP at 0 and
// not below.
TEST_F(TurnOrder, TheRoundEndPoisonsAndRegenerates) {
    Party[1].HP = 5;
    Party[1].HPMax2 = 95;
    Party[1].Poisoned = 1;
    Meet({1});
    BattleBegin();
    BattleLogic[5].Regened = 3;
    BattleLogic[5].HP = 10;
    BattleRoundEnd();
    EXPECT_EQ(BattleLogic[1].HP, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    EXPECT_EQ(BattleLogic[5].HP, 11);
}

// The first and last living slot and the number of living ones, per side. With slot 6 down the
// monsters run from 5 to 7 but count 2: a range may hold a dead slot, so code walking it still has
// to check each one.
TEST_F(TurnOrder, LivingRanges) {
    Hero(2, 2, "Bren");
    Hero(3, 3, "Cato");
    Meet({1, 2, 1});
    BattleBegin();
    SetSlotHP(1, 0);
    SetSlotHP(6, 0);
    FindAlive();
    EXPECT_EQ(CharF, 2);
    EXPECT_EQ(CharL, 3);
    EXPECT_EQ(CharC, 2);
    EXPECT_EQ(MonF, 5);
    EXPECT_EQ(MonL, 7);
    EXPECT_EQ(MonC, 2);
}

// Two ways to lose. The first goes by HP alone, without a dead mark, and lifts a negative HP to 0.
// The second goes by the mark: 1 HP does not keep a dead member in the fight.
TEST_F(TurnOrder, DefeatComesWhenNoMemberHasHPAndForADeadMemberHeldAtOneHP) {
    Hero(2, 2, "Bren");
    Meet({1});
    BattleBegin();
    BattleLogic[1].HP = 0;  // at 0 HP without the dead mark
    BattleLogic[2].HP = -5;
    CheckforPartyDeads();
    EXPECT_EQ(GameStart, GameStartDead);
    EXPECT_EQ(BattleLogic[2].HP, 0);

    // The first defeat left the game in the dead state. Without this reset the last check would
    // pass even if the second defeat went unnoticed.
    GameStart = GameStartPlay;
    Meet({1});
    BattleBegin();
    SetSlotHP(2, 0);
    BattleLogic[1].Dead = 1;  // a dead member whose HP something set to 1
    BattleLogic[1].HP = 1;
    CheckforPartyDeads();
    EXPECT_EQ(GameStart, GameStartDead);
}

// Two Slimes at 5 XP make 10. The kills are 2 slots times 2 checks, and neither another pass nor a
// direct check may add to either figure.
TEST_F(TurnOrder, TheVictoryIsPaidOnceAndCountedTwice) {
    Meet({1, 1});
    BattleBegin();
    SetSlotHP(5, 0);
    SetSlotHP(6, 0);
    BattleStage = BattleStageGauges;
    GaugeStage();
    EXPECT_EQ(Party[1].XP, 10);
    // The pass that finds the victory checks twice: two counts per monster slot.
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 4);
    EXPECT_EQ(BattleStage, BattleStageOpening);
    EXPECT_EQ(PauseSwitch, PauseSwitchArmed);
    // A later pass of the same battle counts nothing more.
    GaugeStage();
    CheckforDeads();
    EXPECT_EQ(Party[1].XP, 10);
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 4);
}

// Learning needs a class that allows it, a fallen caster and a spell that the caster knows. Since
// the roll is made at both victory checks, the second check can succeed where the first failed.
TEST_F(TurnOrder, EveryVictoryCheckRollsTheMonsterMagicLearning) {
    Class[1].MonsterMagic = 1;
    Monsters[1].MonsterType = MonsterTypeCaster;
    Monsters[1].SpellsEditor[3] = 1;
    Spells[1].SpellCount = 3;
    Party[1].MonstersDeadCount[1] = 250;  // a roll of 1 to 50
    Meet({1});
    BattleBegin();
    SetSlotHP(5, 0);
    BattleStage = BattleStageGauges;
    // Raw 30 is a roll of 31 and teaches nothing; raw 0 is a roll of 1 and succeeds. The third
    // value picks from the caster's spells, where entry 3 is the one set. With a single check
    // nothing would be learned.
    host.QueueRandom({30, 0, 0});  // 31 at the first check, 1 at the second, then the spell
    GaugeStage();
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 252);
    EXPECT_EQ(Party[1].SpellsLearned[3], 1);
}

}  // namespace
}  // namespace lnf::test
