// A new game for each game: the hero, gold, starting items, the bonus of a finished earlier
// game, starting spells; and nothing of an earlier play in the same run survives.
#include <gtest/gtest.h>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::HostFake;
using test::TempWorkDir;

// Four games with their own hero and items: game g starts with items 10g+1..10g+4, its bonus
// item is 10g+5, and its hero is character g + 1 (CharacterID g), of class g.
void FourGames() {
    test::EmptyParty();
    for (int g = 1; g <= 4; ++g) {
        SetupGameDef& s = SetupGame[g];
        s.CharacterID = static_cast<int16_t>(g);
        s.GItem1 = static_cast<int16_t>(10 * g + 1);
        s.GItem2 = static_cast<int16_t>(10 * g + 2);
        s.GItem3 = static_cast<int16_t>(10 * g + 3);
        s.GItem4 = static_cast<int16_t>(10 * g + 4);
        s.GItem5 = static_cast<int16_t>(10 * g + 5);
        s.ShipX = static_cast<int16_t>(100 + g);
        s.ShipY = 200;
        s.BirdX = static_cast<int16_t>(300 + g);
        s.BirdY = 400;
        CharacterDef& hero = Characters[g + 1];
        char name[16];
        std::snprintf(name, sizeof name, "Hero%d", g);
        test::Text(hero.Name, name);
        hero.ClassID = static_cast<int16_t>(g);
        hero.Level = 3;
        hero.XP = 40;
        hero.SpriteID = static_cast<int16_t>(20 + g);
        hero.WeaponID = 1;
        ClassDef& c = Class[g];
        test::Text(c.Name, name);
        c.CommandsStartWith[1] = 1;
        c.MagDefPercent = static_cast<int16_t>(g);
        for (int16_t* p : {&c.HPPercent, &c.MPPercent, &c.StrPercent, &c.DefPercent,
                           &c.IntPercent, &c.LuckPercent, &c.AglPercent, &c.HastePercent})
            *p = 20;
    }
    // Level spells at levels 1 and 3 are known from the start, the level-4 one is not, and a
    // spell-book spell never is.
    test::PutSpell(1, "Heal", 2, 1);
    test::PutSpell(2, "Fire", 0, 3);
    test::PutSpell(3, "Ice", 0, 4);
    test::PutSpell(4, "Warp", 1, 1, 1);
}

// Each test runs in an empty working folder, with the four games in the tables.
class PartyNewGame : public ::testing::Test {
protected:
    void SetUp() override { FourGames(); }

    TempWorkDir dir;
    HostFake host;
};

struct GameCase {
    int game;
    int playedPrior;  // which PlayedPrior is 100 (0: none)
    bool bonus;
};

TEST_F(PartyNewGame, EachGameBuildsItsHeroItemsAndBonus) {
    const GameCase cases[] = {
        {1, 0, false}, {1, 3, true}, {2, 1, true}, {2, 0, false},
        {3, 2, true},  {4, 0, false}, {4, 3, true},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " prior " << c.playedPrior);
        FourGames();
        GameID = c.game;
        // As the game-end reader leaves it when the earlier game's file shows a finish.
        PlayedPrior1 = c.playedPrior == 1 ? 100 : 0;
        PlayedPrior2 = c.playedPrior == 2 ? 100 : 0;
        PlayedPrior3 = c.playedPrior == 3 ? 100 : 0;
        for (int g = 1; g <= 3; ++g) PartyItems[10 * g + 5].Quanity = 1;  // from an earlier play

        NewGame();

        const PartyDef& hero = Party[1];
        char expectName[16];
        std::snprintf(expectName, sizeof expectName, "Hero%d", c.game);
        EXPECT_STREQ(expectName, hero.Name);
        EXPECT_EQ(c.game + 1, hero.CharacterID);
        EXPECT_EQ(c.game, hero.ClassID);
        EXPECT_EQ(20 + c.game, PlayerSprite);
        EXPECT_EQ(3, hero.Level);
        EXPECT_EQ(40, hero.XP);
        EXPECT_EQ(c.game, hero.MagDef);
        EXPECT_EQ(1, PartyCharCount);
        EXPECT_EQ(1, CharBattleCount);
        EXPECT_EQ(1, LeadMember);
        EXPECT_EQ(1, BattleLogic[1].PartyMemberID);
        EXPECT_EQ(200, PartyGold);
        EXPECT_EQ(hero.HPMax, hero.HP);
        EXPECT_EQ(hero.MPMax, hero.MP);
        EXPECT_EQ(hero.HPMax, hero.HPMax2);  // the sword adds strength only
        EXPECT_EQ(hero.Strength + 5, hero.AttackPower);
        EXPECT_EQ(hero.HPMax2, BattleLogic[1].HPMax);
        EXPECT_EQ(1, hero.CommandsLearned[1]);
        EXPECT_EQ(1, hero.BattleCommandsIDCount);

        for (int k = 1; k <= 4; ++k) EXPECT_EQ(1, PartyItems[10 * c.game + k].Quanity) << k;
        EXPECT_EQ(1, PartyItems[1].Quanity);
        for (int g = 1; g <= 4; ++g) {
            const int expected = g == c.game && c.bonus ? 1 : 0;
            EXPECT_EQ(expected, PartyItems[10 * g + 5].Quanity) << "bonus item of game " << g;
        }

        EXPECT_EQ(1, hero.SpellsLearned[1]);
        EXPECT_EQ(1, hero.SpellsLearned[2]);
        EXPECT_EQ(0, hero.SpellsLearned[3]);
        EXPECT_EQ(0, hero.SpellsLearned[4]);

        EXPECT_EQ(c.game == 4 ? 166 : 1, SaveFiles[1].ShipLandID) << "the map the game starts on";
        EXPECT_EQ(SaveFiles[1].ShipLandID, SaveFiles[1].BirdLandID);
        EXPECT_EQ(100 + c.game, SaveFiles[1].ShipX);
        EXPECT_EQ(300 + c.game, SaveFiles[1].BirdX);
        EXPECT_EQ(0, SaveFiles[1].ShipOwn);
    }
}

// The start items are set first, then the bonus items of games 1 to 3 are taken away, then
// the current game's bonus is given: a start item that is also a bonus item follows the bonus.
TEST_F(PartyNewGame, StartItemsAreSetBeforeTheBonusItems) {
    const struct {
        int playedPrior;
        int16_t third;  // the third start item: the first named again, or one past the bag
        int16_t otherBonus, ownBonus;
    } cases[] = {{0, 21, 0, 0}, {1, 2000, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "prior " << c.playedPrior);
        FourGames();
        GameID = 2;
        PlayedPrior1 = c.playedPrior == 1 ? 100 : 0;
        PlayedPrior2 = PlayedPrior3 = 0;
        SetupGame[2].GItem2 = SetupGame[2].GItem5;  // its own bonus
        SetupGame[2].GItem3 = c.third;
        SetupGame[2].GItem4 = SetupGame[1].GItem5;  // another game's bonus
        NewGame();
        EXPECT_EQ(1, PartyItems[21].Quanity);
        EXPECT_EQ(c.otherBonus, PartyItems[15].Quanity);
        EXPECT_EQ(c.ownBonus, PartyItems[25].Quanity);
    }
}

TEST_F(PartyNewGame, AnUndeadHeroWalksAsTheUndeadSprite) {
    GameID = 1;
    Class[1].Undead = 1;
    NewGame();
    EXPECT_EQ(PlayerSpriteUndead, PlayerSprite);
}

TEST_F(PartyNewGame, NothingOfAnEarlierPlayIsInherited) {
    GameID = 1;

    // What a play of three members, ended by a defeat, leaves behind.
    for (int record = 1; record <= 3; ++record) test::PutMember(record, record, 1);
    LeadMember = 3;
    BattleLogic[2].Blinded = 1;
    Party[1].SpellsLearned[3] = 1;  // learned beyond the start set
    Party[1].SpellsLearned[1500] = 1;
    Party[1].MonstersDeadCount[7] = 12;
    Party[1].ClassesMastered[2] = 1;
    Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack] = 3;
    Party[1].UndeadRevive = 9;
    Party[1].Poisoned = 1;
    Party[7].HP = 70;
    PartyItems[7].Quanity = 1;
    PartyItems[8].Quanity = 3;
    PartyItems[600].Quanity = 5;
    SaveFilesDef& world = SaveFiles[1];
    world.InShip = 1;
    world.InBird = 1;
    world.ShipOwn = 1;
    world.BirdOwn = 1;
    world.ShipX = 7;
    world.OutsideLandID = 4;
    world.OutsideX = 5;
    world.ReturnCount = 2;
    world.ReturnNameID[2] = 3;
    world.ReturnX[2] = 30;
    world.SpriteX = 88;
    world.GameEnd = 1;
    SaveFiles[5].PermFlag[2000] = 1;
    SaveFiles[1000].NPCDead[1000] = 1;
    SaveFiles[3].NPCGiveItem[1] = 1;
    SaveFiles[2].OutsideX = 6;  // the last return square
    DayTime = 1;
    DayTimeSteps = 40;
    RepelOn = 1;
    Dark = 2;
    BlockMask = 0;

    NewGame();

    const PartyDef& hero = Party[1];
    EXPECT_EQ(0, hero.SpellsLearned[3]);
    EXPECT_EQ(0, hero.SpellsLearned[1500]);
    EXPECT_EQ(0, hero.MonstersDeadCount[7]);
    EXPECT_EQ(0, hero.ClassesMastered[2]);
    EXPECT_EQ(0, hero.SkillsLinkedtoSpellID[LinkedFinalAttack]);
    EXPECT_EQ(0, hero.UndeadRevive);
    EXPECT_EQ(0, hero.Poisoned);
    for (int record = 2; record <= 10; ++record) {
        EXPECT_EQ(0, Party[record].HP) << record;
        EXPECT_EQ(0, Party[record].ClassID) << record;
    }
    EXPECT_EQ(1, LeadMember);
    EXPECT_EQ(21, PlayerSprite) << "the hero walks: no ship nor bird of the earlier play";
    EXPECT_EQ(0, BattleLogic[2].PartyMemberID);
    EXPECT_EQ(0, BattleLogic[2].Blinded);
    EXPECT_EQ(0, PartyItems[7].Quanity) << "an item held once is gone too";
    EXPECT_EQ(0, PartyItems[8].Quanity);
    EXPECT_EQ(0, PartyItems[600].Quanity);
    EXPECT_EQ(0, world.InShip);
    EXPECT_EQ(0, world.InBird);
    EXPECT_EQ(0, world.ShipOwn);
    EXPECT_EQ(0, world.BirdOwn);
    EXPECT_EQ(101, world.ShipX) << "the ship waits at the game's place again";
    EXPECT_EQ(0, world.OutsideLandID);
    EXPECT_EQ(0, world.OutsideX);
    EXPECT_EQ(0, world.ReturnCount);
    EXPECT_EQ(0, world.ReturnNameID[2]);
    EXPECT_EQ(0, world.ReturnX[2]);
    EXPECT_EQ(0, world.SpriteX);
    EXPECT_EQ(0, world.GameEnd);
    EXPECT_EQ(0, SaveFiles[5].PermFlag[2000]);
    EXPECT_EQ(0, SaveFiles[1000].NPCDead[1000]);
    EXPECT_EQ(0, SaveFiles[3].NPCGiveItem[1]) << "a gift can be given again";
    EXPECT_EQ(0, SaveFiles[2].OutsideX);
    EXPECT_EQ(3, DayTime);
    EXPECT_EQ(0, DayTimeSteps);
    EXPECT_EQ(0, RepelOn);
    EXPECT_EQ(0, Dark);
}

TEST_F(PartyNewGame, AHeroIdPastTheCharacterTableIsNobody) {
    GameID = 3;
    SetupGame[3].CharacterID = 100;  // character 101 does not exist
    NewGame();
    EXPECT_STREQ("", Party[1].Name);
    EXPECT_EQ(0, Party[1].ClassID);
    EXPECT_EQ(1, PartyCharCount);
    EXPECT_EQ(200, PartyGold);
}

}  // namespace
}  // namespace lnf
