// A struck member's counters, the thief's steal, and the summon that fights and falls.
#include "battle/TurnOrder.h"
#include "tests/unit/SpellFixture.h"

namespace lnf {
namespace {

// Member 1 was struck by monster 5, and each test sets the chances and thresholds that decide how
// CounterMoves answers. SetUp is called again inside tests to restore this scene.
class Counters : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        // Monster 5 has just struck member 1.
        CurrTurn = 5;
        BattleLogic[5].TargetID = 1;
        // HasteGage and ReadTurn start away from 0, so a counter that resets the striker's turn
        // values can be told from one that leaves them.
        BattleLogic[5].HasteGage = 1000;
        BattleLogic[5].ReadTurn = 1;
        Spell(40, EffectDamage, 10, 10);
        Spell(41, EffectHealHP, 10, 10);
        Spell(42, EffectHealMP, 10, 10);
        Spell(43, EffectDamage, 30, 30);
        // Each kind of counter links to a different spell, so FinalSpellsID alone tells which link
        // was followed.
        int16_t* links = Party[1].SkillsLinkedtoSpellID;
        links[LinkedCounterMagic] = 40;
        links[LinkedCounterMagicbyHP] = 41;
        links[LinkedCounterMagicbyMP] = 42;
        links[LinkedFinalAttack] = 43;
    }
    // Refers to the global table entry, so it remains usable after a repeated SetUp.
    PartyDef& m = Party[1];
};

// Both chances are 100 and one random number is queued. The counter attack is settled first and
// shuts out the counter spell.
TEST_F(Counters, ACounterAttackAnswersTheStrike) {
    m.CounterAttack = 100;
    m.CounterWithSpellLink = 100;
    host.QueueRandom({99});  // 100: still within 100 percent
    CounterMoves();
    EXPECT_EQ(1, CurrTurn);
    EXPECT_EQ(5, BattleLogic[1].TargetID);
    EXPECT_EQ(1, BattleLogic[1].AttackNumber);
    EXPECT_EQ(0, BattleLogic[5].HasteGage);
    EXPECT_EQ(0, BattleLogic[5].ReadTurn);
    EXPECT_EQ(0, CounterM) << "one counter per strike: no counter spell as well";
}

// With a chance of 30, raw 29 makes a roll of 30 and counters, while raw 30 makes 31 and does not:
// the chance itself is included.
TEST_F(Counters, TheCounterRolls) {
    struct Case {
        const char* name;
        int counterSpell, raw;  // roll = 1 + raw % 100
        int counterM, currTurn;
    } cases[] = {
        {"roll within the chance", 30, 29, LinkedCounterMagic, 1},
        {"roll above the chance", 30, 30, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m.CounterWithSpellLink = static_cast<int16_t>(c.counterSpell);
        host.QueueRandom({c.raw});
        CounterMoves();
        EXPECT_EQ(c.counterM, CounterM);
        EXPECT_EQ(c.currTurn, CurrTurn);
        if (c.counterM) {
            EXPECT_EQ(40, BattleLogic[1].FinalSpellsID);
            EXPECT_EQ(1, BattleLogic[1].SpellNumber);
            EXPECT_EQ(5, BattleLogic[1].TargetID);
            EXPECT_EQ(0, BattleLogic[5].HasteGage);
        }
        // The next case may expect 0, so the result of this one must not linger.
        CounterM = 0;
    }
}

// These counters depend on what the member has left, as a percentage of the maximum, and reaching
// the threshold is enough: 30 of 100 HP for 30, and 30 of 60 MP for 50. No random number is
// queued.
TEST_F(Counters, ThresholdCountersNeedNoRoll) {
    m.CounterWithSpellLinkbyHP = 30;
    BattleLogic[1].HP = 31;  // above 30% of 100
    CounterMoves();
    EXPECT_EQ(0, CounterM);
    BattleLogic[1].HP = 30;
    CounterMoves();
    EXPECT_EQ(LinkedCounterMagicbyHP, CounterM);
    // The threshold and the member's HP percentage are both 30 here.
    EXPECT_EQ(30, DamPer);
    EXPECT_EQ(41, BattleLogic[1].FinalSpellsID);

    SetUp();
    m.CounterWithSpellLinkbyMP = 50;
    BattleLogic[1].MP = 30;  // 50% of 60
    CounterMoves();
    EXPECT_EQ(LinkedCounterMagicbyMP, CounterM);
    EXPECT_EQ(42, BattleLogic[1].FinalSpellsID);
}

// FinalAttackLink is ignored while the member lives. Once dead, the member still takes the turn,
// but the striker's HasteGage of 700 is left alone, whereas the other counters set it to 0.
TEST_F(Counters, LastWordsOnlyFromTheFallen) {
    m.FinalAttackLink = 100;
    m.CounterWithSpellLink = 100;
    host.QueueRandom({0});
    CounterMoves();
    EXPECT_EQ(LinkedCounterMagic, CounterM) << "alive: its counter spell, no last words";

    SetUp();
    m.FinalAttackLink = 100;
    BattleLogic[1].Dead = 1;
    BattleLogic[1].HP = 0;
    BattleLogic[5].HasteGage = 700;
    host.QueueRandom({0});
    CounterMoves();
    EXPECT_EQ(LinkedFinalAttack, CounterM);
    EXPECT_EQ(1, CurrTurn);
    EXPECT_EQ(43, BattleLogic[1].FinalSpellsID);
    EXPECT_EQ(700, BattleLogic[5].HasteGage) << "the monster keeps its turn values";
}

// A link of 0 means no spell: the roll of 1 is well within 100 and still nothing happens, the turn
// included.
TEST_F(Counters, NoCounterWithoutALinkedSpellOrOnAMonster) {
    m.CounterWithSpellLink = 100;
    m.SkillsLinkedtoSpellID[LinkedCounterMagic] = 0;
    host.QueueRandom({0});
    CounterMoves();
    EXPECT_EQ(0, CounterM);
    EXPECT_EQ(5, CurrTurn);
    // A strike on a summon or a monster finds no member to answer.
    BattleLogic[5].TargetID = 6;
    // A sure counter attack, so only the target, which is no party member, can prevent it.
    m.CounterAttack = 100;
    CounterMoves();
    EXPECT_EQ(5, CurrTurn);
}

// Monster 5 uses record 1 with three different items and starts as StolenOpen, so the luck roll
// does not decide unless a test sets StolenGuarded.
class Steal : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        CurrTurn = 1;
        BattleLogic[1].TargetID = 5;
        Monsters[1].ItemsID[1] = 10;
        Monsters[1].ItemsID[2] = 20;
        Monsters[1].ItemsID[3] = 30;
        BattleLogic[5].Stolen = StolenOpen;
    }
    // The steal roll, and the item roll only when one is expected.
    void Try(int raw, int raw2 = -1) {
        // The queue is read in order: the steal roll first, then the item roll. Leaving raw2 at -1
        // queues no second number, for attempts that should stop before an item is picked.
        host.QueueRandom({raw});
        if (raw2 >= 0) host.QueueRandom({raw2});
        StealChance();
    }
};

// The item roll splits 1 to 100 into 1 to 29 for the second item, 30 to 90 for the first and 91 to
// 100 for the third; the cases sit on both sides of each border.
TEST_F(Steal, EachOfTheThreeItems) {
    struct Case {
        int r2, item;
    } cases[] = {{1, 20}, {29, 20}, {30, 10}, {90, 10}, {91, 30}, {100, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r2);
        SetUp();
        // A roll is 1 + raw % 100, hence the minus one.
        Try(0, c.r2 - 1);
        EXPECT_EQ(c.item, BattleLogic[1].ItemStolenID);
        EXPECT_EQ(1, PartyItems[c.item].Quanity);
    }
}

// The first item decides: when it is 0 the monster counts as empty, even though the second and
// third are still set here, and is marked StolenEmpty.
TEST_F(Steal, NothingToSteal) {
    Monsters[1].ItemsID[1] = 0;
    Try(99);
    EXPECT_EQ(StolenEmpty, BattleLogic[5].Stolen);
    EXPECT_EQ(0, BattleLogic[1].ItemStolenID);
    // A robbed monster has nothing more.
    SetUp();
    BattleLogic[5].Stolen = StolenEmpty;
    Try(99);
    EXPECT_EQ(0, BattleLogic[1].ItemStolenID);
    EXPECT_EQ(0, PartyItems[10].Quanity);
}

TEST_F(Steal, AMissingSecondOrThirdItemGivesTheFirst) {
    Monsters[1].ItemsID[2] = 0;
    Monsters[1].ItemsID[3] = 0;
    Try(0, 0);  // r2 1: the second entry
    EXPECT_EQ(10, BattleLogic[1].ItemStolenID);
    EXPECT_EQ(1, PartyItems[10].Quanity);
    // The missing item's number 0 must not be counted into the bag as if it were an item.
    EXPECT_EQ(0, PartyItems[0].Quanity);
    SetUp();
    Monsters[1].ItemsID[3] = 0;
    Try(0, 95);
    EXPECT_EQ(10, BattleLogic[1].ItemStolenID);
}

// A guarded monster is robbed on a roll above 70 by a luckier thief and above 85 otherwise.
// Success also turns it to StolenOpen, so later attempts skip this test.
TEST_F(Steal, TheLuckRoll) {
    struct Case {
        int thiefLuck, roll;
        bool robbed;
    } cases[] = {
        {5, 70, false}, {5, 71, true},   // luckier than the monster (luck 0)
        {0, 85, false}, {0, 86, true},   // not luckier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thiefLuck << " " << c.roll);
        SetUp();
        BattleLogic[5].Stolen = StolenGuarded;
        Party[1].Luck = static_cast<int16_t>(c.thiefLuck);
        // Raw 50 makes an item roll of 51, which picks the first item, number 10.
        Try(c.roll - 1, c.robbed ? 50 : -1);
        EXPECT_EQ(c.robbed ? StolenOpen : StolenGuarded, BattleLogic[5].Stolen);
        EXPECT_EQ(c.robbed ? 1 : 0, PartyItems[10].Quanity);
    }
    // A monster left open is robbed whatever the roll.
    SetUp();
    Try(0, 50);
    EXPECT_EQ(10, BattleLogic[1].ItemStolenID);
}

// Both tries use the highest roll, 100, so it is who acts and who is the target that stops them.
TEST_F(Steal, OnlyAMemberStealsFromAMonster) {
    CurrTurn = 5;
    BattleLogic[5].TargetID = 6;
    Try(99);
    CurrTurn = 1;
    BattleLogic[1].TargetID = 2;
    Try(99);
    EXPECT_EQ(0, PartyItems[10].Quanity);
}

class Summons : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        Monster(7, 3, "Wolf").HPMax = 70;  // the summoned beast's record
        // Monster 3 is wanted as a record to summon from, not as an opponent, so its place in the
        // battle is emptied and marked dead.
        BattleLogic[7] = BattleLogicDef{};
        BattleLogic[7].Dead = 1;
        Monsters[3].MPMax = 9;
        SpellDef& s = Spell(50, EffectSummon);
        s.SummonID = 2;
        s.MPCost = 10;
        // 100 damage is more than the beast's 70 HP, so one cast fells it.
        Spell(51, EffectDamage, 100, 100);
    }
};

// Follows one summon through arrival, a refused second call, its fall and a new call. MP goes from
// 30 to 20 on the refused call: the cost of 10 is charged before the room is found missing.
TEST_F(Summons, ASummonFightsAndIsLost) {
    Cast(50, 1, 1);
    const BattleLogicDef& b = BattleLogic[12];
    EXPECT_EQ(3, b.MonID);
    EXPECT_EQ(70, b.HP);
    EXPECT_EQ(70, b.HPMax);
    EXPECT_EQ(9, b.MP);
    EXPECT_EQ(0, b.Dead);
    EXPECT_EQ(5000, b.HasteGage);
    // Holds the caller's number, which is how the loss later finds the member who pays.
    EXPECT_EQ(1, b.SummonActivated);
    EXPECT_EQ(1, SummonActivated);
    EXPECT_EQ(1, SummonBattleCount);
    EXPECT_EQ(30, BattleLogic[1].MP);

    // A second call finds no room, and still costs its MP.
    Cast(50, 1, 1);
    EXPECT_EQ("There is no room for the Summoned Beast.", Line3());
    EXPECT_EQ(20, BattleLogic[1].MP);

    // The summon falls to a monster's spell: its caller pays.
    BattleLogic[1].MP = 43;
    // Set to known values just before the fall: the caller goes from 100 HP to 1 and from 43 MP to
    // 10.
    BattleLogic[1].HP = 100;
    Cast(51, 5, 12, {0});
    EXPECT_EQ(1, BattleLogic[12].Dead);
    EXPECT_EQ(0, SummonBattleCount);
    EXPECT_EQ(0, SummonActivated);
    EXPECT_EQ(10, BattleLogic[1].MP);
    EXPECT_EQ(1, BattleLogic[1].HP);
    EXPECT_EQ(0, BattleLogic[12].SummonActivated);
    // The room is free again.
    Cast(50, 1, 1);
    EXPECT_EQ(1, SummonBattleCount);
}

// The caller pays only when the acting fighter's target is the fallen summon and a battle is
// running. Three near misses are tried: another target, no battle, and death by poison.
TEST_F(Summons, NoLossWhenNotTheTargetOrOutsideABattle) {
    Cast(50, 1, 1);
    BattleLogic[12].HP = 0;  // fell to poison at a round end
    Cast(51, 5, 2, {0});
    EXPECT_EQ(1, SummonBattleCount);
    BattleBool = 0;
    CurrTurn = 5;
    BattleLogic[5].TargetID = 12;
    CheckSummonLoss();
    EXPECT_EQ(1, SummonBattleCount);

    // Poison at a round end, after a strike on the summon that left it standing.
    SetUp();
    Cast(50, 1, 1);
    // Taken after the cast, so the summon's own cost is not mistaken for a loss.
    const int32_t hp = BattleLogic[1].HP, mp = BattleLogic[1].MP;
    BattleLogic[12].HP = 5;
    BattleLogic[12].Poisoned = 1;
    CurrTurn = 5;
    // The striker still targets slot 12 when the poison kills at the round end, yet the caller's
    // HP and MP must not change.
    BattleLogic[5].TargetID = 12;
    BattleRoundEnd();
    EXPECT_EQ(1, BattleLogic[12].Dead);
    EXPECT_EQ(1, SummonBattleCount);
    EXPECT_EQ(hp, BattleLogic[1].HP);
    EXPECT_EQ(mp, BattleLogic[1].MP);
}

// The loss sets a living caller's HP to 1; doing so for a dead one would leave a corpse with HP.
TEST_F(Summons, AFallenCallerStaysFallen) {
    Cast(50, 1, 1);
    BattleLogic[1].Dead = 1;
    BattleLogic[1].HP = 0;
    BattleLogic[1].MP = 40;
    Cast(51, 5, 12, {0});
    EXPECT_EQ(0, SummonBattleCount);
    EXPECT_EQ(0, BattleLogic[1].HP);
    EXPECT_EQ(1, BattleLogic[1].Dead);
}

TEST_F(Summons, TheSecondSummonSlotFillsAndFallsLikeTheFirst) {
    // The first slot is only declared taken, which sends the next summon to slot 13. CurrTurn 2
    // makes member 2 its caller.
    SummonBattleCount = 1;
    CurrTurn = 2;
    LoadSummonStats(3);
    EXPECT_EQ(3, BattleLogic[13].MonID);
    EXPECT_EQ(2, BattleLogic[13].SummonActivated);
    EXPECT_EQ(2, SummonBattleCount);
    LoadSummonStats(3);  // no third slot
    EXPECT_EQ(2, SummonBattleCount);
    LoadSummonStats(1000);  // past the monster table: nothing comes
    EXPECT_EQ(2, SummonBattleCount);

    BattleLogic[2].MP = 40;
    Cast(51, 5, 13, {0});
    // The count goes from 2 straight to 0 with the fall of slot 13, and member 2, not member 1,
    // pays.
    EXPECT_EQ(0, SummonBattleCount);
    EXPECT_EQ(10, BattleLogic[2].MP);
    EXPECT_EQ(1, BattleLogic[2].HP);
}

}  // namespace
}  // namespace lnf
