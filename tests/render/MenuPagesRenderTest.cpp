// The field menu's pages with a party of four, drawn into the back page: the texts that matter
// checked where and in which colour they stand, and each page compared with its reference
// picture. The pages are drawn without the menu frame, whose member windows belong to the
// battle windows; the frame's own gold and coordinates are checked on their own.
#include <allegro.h>
#include <gtest/gtest.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Pages.h"
#include "engine/Input.h"
#include "field/Field.h"
#include "field/FieldOverlays.h"
#include "field/MenuPages.h"
#include "tests/render/MapViewFixture.h"
#include "tests/render/ScreenFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/MenuFixture.h"

namespace lnf {
namespace {

using test::ShowsText;

// Each test gets a freshly filled menu world, places cursors by writing Menu[stage].CommandID,
// then has Page draw one stage into the back page. ShowsText probes a text at an exact position
// and colour, and Expect compares the picture as a whole. The back page and the game state are
// globals, so a test that draws twice sees whatever its first drawing left in the state, while
// Page wipes only the pixels.
class MenuPages : public ::testing::Test {
protected:
    // The world is filled first because the levels and XP written below overwrite part of it, and
    // CalculateEquipment comes last so that it works on the finished party.
    void SetUp() override {
        test::FillMenuWorld();
        test::MakeFixturePictures();
        page_num = 1;
        DayTime = 3;
        // Slot 0 is padding, so the member number indexes the table directly: member 3 gets level
        // 7 and 35 * 3 = 105 XP.
        const int levels[] = {0, 1, 4, 7, 12};
        for (int m = 1; m <= 4; ++m) {
            Party[m].Level = static_cast<int16_t>(levels[m]);
            Party[m].XP = 35 * m;
        }
        CalculateEquipment();
    }
    // The page of `stage` alone on a cleared back page.
    BITMAP* Page(int stage) {
        // Text of an earlier call would otherwise stay on the page, and the checks that a text is
        // absent would fail on those old pixels.
        clear_bitmap(BackPage());
        // The stage goes into the global as well as into the painters' argument, so code reading
        // either one sees the same page.
        MenuStage = static_cast<int16_t>(stage);
        // All five painters run for every stage and each receives the same number, so a test need
        // not know which of them draws its page. PaintMenuPages is left out here; tests that need
        // the frame or the result pause call it themselves.
        menu::PaintStatusPages(stage);
        menu::PaintEquipmentPages(stage);
        menu::PaintAbilityPages(stage);
        menu::PaintItemPages(stage);
        menu::PaintTacticsPages(stage);
        return BackPage();
    }
    // A mismatch is recorded without ending the test, so a loop over several pages still compares
    // the rest.
    void Expect(BITMAP* picture, const char* name) {
        std::string message;
        EXPECT_TRUE(test::MatchesReference(picture, name, message)) << message;
    }
    // As a member it is constructed before SetUp runs and lives until the test is over, covering
    // all drawing in between.
    test::HostFake host;
};

TEST_F(MenuPages, TheFrameShowsGoldAndTheCoordinatesOnlyWhereAsked) {
    PartyGold = 1234;
    SpriteX = 40, SpriteY = 41;
    clear_bitmap(BackPage());
    MenuStage = MenuStageMain;
    PaintMenuPages();
    EXPECT_TRUE(ShowsText(BackPage(), "Gold: 1234", 8, 412, 255, 255, 255));
    EXPECT_FALSE(ShowsText(BackPage(), "Loc X,Y: 40", 488, 412, 255, 255, 255));
    // With coordinates off the first painting showed gold alone. The second goes over it without a
    // clear, which is enough because only added texts are looked for. X and Y are separate texts,
    // the second starting at x = 590.
    ShowCoordinates = 5;
    PaintMenuPages();
    EXPECT_TRUE(ShowsText(BackPage(), "Loc X,Y: 40", 488, 412, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), ", 41", 590, 412, 255, 255, 255));
    // The gold line from the paintings above must be wiped first, or the check that MenuStageNone
    // draws none would find the old one.
    clear_bitmap(BackPage());
    MenuStage = MenuStageNone;
    PaintMenuPages();
    EXPECT_FALSE(ShowsText(BackPage(), "Gold: 1234", 8, 412, 255, 255, 255));
}

TEST_F(MenuPages, MainMenuShowsTheEntryUnderTheCursor) {
    Menu[MenuStageMain].CommandID = 4;
    BITMAP* p = Page(MenuStageMain);
    EXPECT_TRUE(ShowsText(p, "Items", 315, 125, 255, 255, 255));
    Expect(p, "menu_main");
}

TEST_F(MenuPages, StatusMemberListHasFourRows) {
    // Three members fill rows 20 pixels apart, at y = 120, 140 and 160. The fourth row has no text
    // check; the reference picture covers it.
    CharBattleCount = 3;
    BattleLogic[4].PartyMemberID = 0;  // never filled: an empty row
    // The cursor row is white (255) and the others grey (128), so Brom stands out between Aria and
    // Cato.
    Menu[MenuStageStatusWho].CommandID = 2;
    BITMAP* p = Page(MenuStageStatusWho);
    EXPECT_TRUE(ShowsText(p, "Status", 310, 125, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Aria", 400, 120, 128, 128, 128));
    EXPECT_TRUE(ShowsText(p, "Brom", 400, 140, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Cato", 400, 160, 128, 128, 128));
    Expect(p, "menu_status_who");
}

TEST_F(MenuPages, StatusPageOne) {
    Menu[MenuStageStatusWho].CommandID = 3;  // Cato, level 7
    PartyDef& m = Party[3];
    // The remainder is shown as it comes out, not held at zero: 490 - 500 gives "Exp Needed: -10".
    m.XP = 500;  // past the 490 level 8 needs
    // Element 3 is the Lightning row and the value 2 reads as half damage. Dark is left alone and
    // must stay "Normal", which shows that the value lands on its own row only.
    m.ArmorElements[3] = 2;
    m.WeaponElement = 1;
    m.ImmuneStone = 1;
    m.ClassesMastered[1] = 1;
    EasyMode = 0;
    // The list of mastered classes depends on the game: game 3 shows it, and the same member drawn
    // again under game 1 below must not.
    GameID = 3;
    BITMAP* p = Page(MenuStageStatus);
    EXPECT_TRUE(ShowsText(p, "Name: Cato", 200, 80, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Class: Fighter", 200, 95, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Attack Power: 15", 200, 230, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Weapon: Sword", 200, 275, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Armor: ", 200, 290, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Exp Needed: -10", 200, 410, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Game Difficulty: Hard", 200, 425, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Status Immunities", 450, 76, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "Stone: Immune", 430, 171, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Poison: Susceptible", 430, 96, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Lightning: 1/2 Damage", 430, 318, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Dark: Normal", 430, 363, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Fire damage", 13, 123, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "None", 13, 163, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Fighter Mastered", 25, 251, 255, 255, 255));
    Expect(p, "menu_status_1");
    GameID = 1;
    EXPECT_FALSE(ShowsText(Page(MenuStageStatus), "Fighter Mastered", 25, 251, 255, 255, 255));
}

TEST_F(MenuPages, StatusPageOneAtTheLastLevel) {
    Menu[MenuStageStatusWho].CommandID = 1;
    // No level follows this one, so the XP needed is taken from the last level's own record: 900 -
    // 100 = 800.
    Party[1].Level = kBase - 1;
    Base[kBase - 1].XP = 900;
    Party[1].XP = 100;
    EXPECT_TRUE(ShowsText(Page(MenuStageStatus), "Exp Needed: 800", 200, 410, 255, 255, 255));
}

TEST_F(MenuPages, StatusPageTwoKeepsItsRowsInPlace) {
    Menu[MenuStageStatusWho].CommandID = 2;
    // Only two skills are set, yet their lines stand at y = 250 and y = 295. The rows of unset
    // skills between them stay empty instead of closing up, so a skill is found at the same place
    // for any member.
    Party[2].GainHPbyStep = 2;
    Party[2].DamageSelf = 10;
    BITMAP* p = Page(MenuStageStatusSkills);
    EXPECT_TRUE(ShowsText(p, "Equipment Skills", 240, 110, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "HP by Step: Every Step restores 2 Hit Points", 10, 250, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Damage Self: 10 percent of the damage dealt by attacking hurts HP", 10,
                          295, 255, 0, 0));
    EXPECT_TRUE(ShowsText(p, "Name: Brom", 200, 80, 255, 255, 255)) << "page 1 shows above";
    Expect(p, "menu_status_2");
}

TEST_F(MenuPages, StatusPageThreeWrapsIntoASecondColumn) {
    Menu[MenuStageStatusWho].CommandID = 1;
    // The length of the whole spell list is kept in record 1, so it must be raised to 40 for the
    // later spells to be reached.
    Spells[1].SpellCount = 40;
    for (int s = 1; s <= 40; ++s) {
        SetText(Spells[s].Name, ("Spell " + std::to_string(s)).c_str());
        // The test sets both conditions for each spell: the battle command offers it and the
        // member has learned it.
        BattleCommands[2].SpellsEnabled[s] = 1;
        Party[1].SpellsLearned[s] = 1;
    }
    BITMAP* p = Page(MenuStageStatusSpells);
    EXPECT_TRUE(ShowsText(p, "Battle Spells/Skills", 220, 80, 0, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Spell 1", 138, 101, 255, 255, 255));
    // Rows are 10 pixels apart from y = 101, so spell 34 stands at 101 + 33 * 10 = 431 and fills
    // the column. Spell 35 starts again at y = 101 in the column at x = 300, and spell 40 is five
    // rows below it at 151.
    EXPECT_TRUE(ShowsText(p, "Spell 34", 138, 431, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Spell 35", 300, 101, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Spell 40", 300, 151, 255, 255, 255));
    Expect(p, "menu_status_3");
}

TEST_F(MenuPages, EquipmentCandidateBesideTheCursedPieceWorn) {
    Party[2].Weapon = test::kDarkBlade;
    Menu[MenuStageEquipWho].CommandID = 2;
    Menu[MenuStageEquipSlot].CommandID = 1;
    // At this stage the cursor holds an item number, not a row, while the two stages before it
    // hold a member and a slot. The worn piece is drawn at x = 12, the candidate at x = 204 and
    // the slots at x = 496.
    Menu[MenuStageEquipWhat].CommandID = test::kLongSword;
    SetText(Items[test::kLongSword].Description, "A long, fine blade.");
    BITMAP* p = Page(MenuStageEquipWhat);
    EXPECT_TRUE(ShowsText(p, "Brom", 12, 105, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "Dark Blade", 12, 120, 0, 255, 0));
    EXPECT_TRUE(ShowsText(p, "Attack Power: 20", 12, 135, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "Cursed: Unequipable.", 12, 240, 255, 0, 0));
    EXPECT_TRUE(ShowsText(p, "Equip What", 204, 105, 255, 255, 0));
    EXPECT_TRUE(ShowsText(p, "Long Sword", 204, 120, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Attack Power: 12", 204, 135, 255, 255, 0));
    EXPECT_TRUE(ShowsText(p, "A long, fine blade.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Weapon", 496, 120, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Armor", 496, 140, 128, 128, 128));
    Expect(p, "menu_equip_what");
}

TEST_F(MenuPages, ARingFitsEitherHandOnly) {
    Menu[MenuStageEquipWho].CommandID = 1;
    Menu[MenuStageEquipWhat].CommandID = test::kRing;
    for (int slot = 1; slot <= 7; ++slot) {
        Menu[MenuStageEquipSlot].CommandID = slot;
        // Slots 6 and 7 are the two hands. In slots 1 to 5 the ring is still drawn, but in grey,
        // so the colour is what tells the player that it does not fit.
        const bool fits = slot >= 6;
        EXPECT_TRUE(ShowsText(Page(MenuStageEquipWhat), "Ring", 204, 120, fits ? 255 : 128,
                              fits ? 255 : 128, fits ? 255 : 128))
            << slot;
    }
}

TEST_F(MenuPages, TheLinkMenuAndTheNoFitMessage) {
    CurrTurn = 1;
    Menu[MenuStageEquipWho].CommandID = 1;
    Menu[MenuStageEquipSlot].CommandID = 1;
    Menu[MenuStageEquipWhat].CommandID = test::kVenomEdge;
    // The two link cursors build on each other: command 2 is Magic, and spell 2 within it is
    // Venom.
    Menu[MenuStageLinkCommand].CommandID = 2;
    Menu[MenuStageLinkSpell].CommandID = 2;
    BITMAP* p = Page(MenuStageLinkSpell);
    EXPECT_TRUE(ShowsText(p, "Link to Spell", 17, 262, 255, 0, 255));
    EXPECT_TRUE(ShowsText(p, "Magic", 17, 275, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "Venom", 17, 295, 255, 255, 255));
    Expect(p, "menu_link_spell");
    // Set only after the link picture is taken. The message then belongs to the page that asks who
    // to equip, drawn with the same cursors.
    CantEquip = 1;
    p = Page(MenuStageEquipWho);
    EXPECT_TRUE(ShowsText(p, "There is nothing you can Equip.", 145, 303, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Equip Who", 403, 105, 255, 0, 255));
    Expect(p, "menu_equip_who_nothing");
}

TEST_F(MenuPages, AbilitiesSpellAndTarget) {
    CurrTurn = 2;
    Menu[MenuStageCaster].CommandID = 2;
    Menu[MenuStageAbilities].CommandID = 1;
    // The spell comes from the caster's battle entry, so entry 2 has to agree with CurrTurn and
    // the caster cursor. Spell 1 is Heal, and target 3 is Cato in the third row, y = 160.
    BattleLogic[2].FinalSpellsID = 1;
    Menu[MenuStageSpellTarget].CommandID = 3;
    BITMAP* p = Page(MenuStageSpellTarget);
    EXPECT_TRUE(ShowsText(p, "Magic", 465, 50, 255, 128, 0));
    EXPECT_TRUE(ShowsText(p, "Heal", 460, 70, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Target", 499, 105, 255, 0, 255));
    EXPECT_TRUE(ShowsText(p, "Cato", 496, 160, 255, 255, 255));
    Expect(p, "menu_spell_target");
}

TEST_F(MenuPages, TheReturnListShowsNoneForAnUnsetPoint) {
    SetText(Return[6].Name, "Harbour");
    // An X of 0 marks a return point as unset. Point 2 has an X, so its name is looked up through
    // ReturnNameID: 6 leads to Return[6], "Harbour". Both texts are expected at the same place
    // because only the point under the cursor is drawn.
    SaveFiles[1].ReturnX[1] = 0;
    SaveFiles[1].ReturnX[2] = 30;
    SaveFiles[1].ReturnNameID[2] = 6;
    Menu[MenuStageReturnTo].CommandID = 1;
    EXPECT_TRUE(ShowsText(Page(MenuStageReturnTo), "None", 400, 120, 255, 255, 255));
    Menu[MenuStageReturnTo].CommandID = 2;
    BITMAP* p = Page(MenuStageReturnTo);
    EXPECT_TRUE(ShowsText(p, "Harbour", 400, 120, 255, 255, 255));
    Expect(p, "menu_return_to");
}

TEST_F(MenuPages, TheItemUnderTheCursorWithItsCount) {
    // The cursor is an item number here too, and the count after the name is what the party holds.
    Menu[MenuStageItems].CommandID = test::kHerb;
    SetText(Items[test::kHerb].Description, "Heals a little.");
    BITMAP* p = Page(MenuStageItems);
    EXPECT_TRUE(ShowsText(p, "Herb: 3", 243, 126, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Heals a little.", 113, 335, 255, 255, 255));
    Expect(p, "menu_items");
}

TEST_F(MenuPages, ResultPagesArmTheResultPause) {
    // A seed's lines, and lines that are not formats for their values print as they stand.
    SetText(ResultL2, "The %s was used.");
    SetText(ResultL3, "%s's Strength was raised by %i.");
    // The values for the placeholders come from this entry: TempInt is the item named in the first
    // line, TargetID 3 gives Cato, and Result gives the 4.
    BattleLogic[1].TempInt = test::kPowerSeed;
    BattleLogic[1].TargetID = 3;
    BattleLogic[1].Result = 4;
    BITMAP* p = Page(MenuStageSeedResult);
    EXPECT_TRUE(ShowsText(p, "The Power Seed was used.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Cato's Strength was raised by 4.", 145, 350, 255, 255, 255));
    EXPECT_EQ(PauseSwitchArmed, PauseSwitch);
    EXPECT_EQ(RTimeWaitButton, RTime);
    Expect(p, "menu_seed_result");

    // Each row gives the stage, the group size, the pause switch before painting and the RTime
    // expected afterwards. A switch at 0 becomes 1, but one already at 2 is left as it is, so
    // repainting does not restart a pause under way. A group spell with members gets 2000, and
    // with none it waits for a button like the others.
    const struct {
        int stage;
        int8_t members;
        int pauseSwitch, rtime;
    } cases[] = {{MenuStageItemNothing, 0, 0, RTimeWaitButton},
                 {MenuStageKeyItemResult, 0, 0, RTimeWaitButton},
                 {MenuStageSpellResult, 0, 2, RTimeWaitButton},
                 {MenuStageGroupSpellResult, 2, 0, 2000},
                 {MenuStageGroupSpellResult, 0, 0, RTimeWaitButton}};
    for (const auto& c : cases) {
        PauseSwitch = static_cast<int16_t>(c.pauseSwitch);
        // Cleared for each case, so the value checked below must come from this painting and not
        // from the case before.
        RTime = 0;
        SNumber = c.members;
        MenuStage = static_cast<int16_t>(c.stage);
        PaintMenuPages();
        EXPECT_EQ(c.pauseSwitch == 0 ? 1 : c.pauseSwitch, PauseSwitch) << c.stage;
        EXPECT_EQ(c.rtime, RTime) << c.stage;
    }
    // This text does not take a name and then a number, so nothing is filled in and only the
    // doubled percent sign shrinks to one. A C format function would treat %n as a pointer to
    // write through, so the text must never be passed to one as its format.
    SetText(ResultL3, "%i%% of %n");
    EXPECT_TRUE(ShowsText(Page(MenuStageSeedResult), "%i% of %n", 145, 350, 255, 255, 255));
}

TEST_F(MenuPages, TheBattleOrderBeingPicked) {
    Menu[MenuStageTactics].CommandID = 1;
    Menu[MenuStageBattleOrder].CommandID = 2;
    // Marks Brom as already picked, which is why he is grey in the left column although the cursor
    // is on him. The order picked so far is listed on the right, member 2 at y = 120 and member 4
    // at y = 140.
    BattleLogic[2].UPartyMemberID = 1;
    TCharBattleCount = 2;
    BattleLogic[1].TPartyMemberID = 2;
    BattleLogic[2].TPartyMemberID = 4;
    BITMAP* p = Page(MenuStageBattleOrder);
    EXPECT_TRUE(ShowsText(p, "Brom", 400, 120, 128, 128, 128));
    EXPECT_TRUE(ShowsText(p, "Brom", 528, 120, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Dena", 528, 140, 255, 255, 255));
    Expect(p, "menu_battle_order");
}

TEST_F(MenuPages, TheMessageSpeed) {
    Menu[MenuStageTactics].CommandID = 2;
    // The cursor number is the speed itself, so 4 is printed as it stands.
    Menu[MenuStageMsgSpeed].CommandID = 4;
    BITMAP* p = Page(MenuStageMsgSpeed);
    EXPECT_TRUE(ShowsText(p, "Change Battle Order", 400, 120, 128, 128, 128));
    EXPECT_TRUE(ShowsText(p, "Change Battle Msg. Speed", 400, 140, 255, 255, 255));
    EXPECT_TRUE(ShowsText(p, "Battle Message Speed: 4", 400, 210, 255, 255, 255));
    Expect(p, "menu_msg_speed");
}

// The other pages, each against its reference picture.
TEST_F(MenuPages, EveryOtherPageAgainstItsReference) {
    // One state serves all the pages in the table. Each cursor has its own stage entry, so they
    // can be set together, and member 2 is the one acting throughout.
    CurrTurn = 2;
    Menu[MenuStageEquipWho].CommandID = 2;
    Menu[MenuStageEquipSlot].CommandID = 7;
    Menu[MenuStageEquipWhat].CommandID = test::kRing;
    Menu[MenuStageLinkCommand].CommandID = 2;
    Menu[MenuStageLinkSpell].CommandID = 1;
    Menu[MenuStageCaster].CommandID = 2;
    Menu[MenuStageAbilities].CommandID = 1;
    Menu[MenuStageItems].CommandID = test::kHerb;
    Menu[MenuStageItemTarget].CommandID = 4;
    Menu[MenuStageTactics].CommandID = 3;
    Menu[MenuStageDifficulty].CommandID = 2;
    Menu[MenuStageCommandOrderWho].CommandID = 2;
    Menu[MenuStageCommandOrder].CommandID = 2;
    Party[2].TBattleCommandsIDCount = 2;
    Party[2].TBattleCommandsID[1] = 1;
    Party[2].UBattleCommandsID[1] = 1;
    BattleLogic[2].FinalSpellsID = 1;
    BattleLogic[2].TargetID = 3;
    BattleLogic[2].Result = 24;
    // The two names differ: the first line takes the caster, Brom, and the second the target,
    // Cato, with Result 24 as its number.
    SetText(ResultL2, "%s casts Heal.");
    SetText(ResultL3, "%s is healed by %i.");
    // The key result page names the item held here, not the one under the item cursor, which is
    // the herb.
    doh = test::kKey;
    const struct {
        int stage;
        const char* name;
    } pages[] = {{MenuStageEquipSlot, "menu_equip_slot"},
                 {MenuStageLinkCommand, "menu_link_command"},
                 {MenuStageCaster, "menu_caster"},
                 {MenuStageAbilities, "menu_abilities"},
                 {MenuStageSpells, "menu_spells"},
                 {MenuStageSpellResult, "menu_spell_result"},
                 {MenuStageItemTarget, "menu_item_target"},
                 {MenuStageItemResult, "menu_item_result"},
                 {MenuStageItemNothing, "menu_item_nothing"},
                 {MenuStageKeyItemResult, "menu_key_result"},
                 {MenuStageTactics, "menu_tactics"},
                 {MenuStageDifficulty, "menu_difficulty"},
                 {MenuStageCommandOrder, "menu_command_order"}};
    for (const auto& page : pages) Expect(Page(page.stage), page.name);
    EXPECT_TRUE(ShowsText(Page(MenuStageSpellResult), "Brom casts Heal.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(Page(MenuStageSpellResult), "Cato is healed by 24.", 145, 350, 255, 255, 255));
    EXPECT_TRUE(ShowsText(Page(MenuStageKeyItemResult), "The Moon Key glowed.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(Page(MenuStageItemNothing), "Nothing happened.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(Page(MenuStageDifficulty), "Game Difficulty: Easy", 400, 210, 255, 255, 255));
    // An item's spell line names its user, as in battle; a spell book's names the spell taught.
    EXPECT_TRUE(ShowsText(Page(MenuStageItemResult), "Brom casts Heal.", 145, 335, 255, 255, 255));
    Menu[MenuStageItems].CommandID = test::kFireBook;
    SetText(ResultL2, "The %s Spell has been enabled.");
    EXPECT_TRUE(ShowsText(Page(MenuStageItemResult), "The Fire Spell has been enabled.", 145, 335,
                          255, 255, 255));
    BattleLogic[2].Dead = 0;
    // With no map commands left the page says so in place of a command name. The member is kept
    // alive, so the empty list is the only reason.
    Party[2].MapCommandsIDCount = 0;
    EXPECT_TRUE(ShowsText(Page(MenuStageAbilities), "No Abilities", 465, 50, 255, 128, 0));
}

TEST_F(MenuPages, ARefusedCasterIsNamedUntilTheNextButton) {
    Party[3].Dead = 1;
    JoySwitch = 1;
    MenuStage = MenuStageCaster;
    Menu[MenuStageCaster].CommandID = 3;
    // The press is given as the ID configured for Confirm, since the button is matched against the
    // joystick setup and not against a fixed number.
    JButton = static_cast<int16_t>(JoystickSetup[ButtonConfirm].ID);
    RunFieldButton(Faceing);
    const char* text = "Cato can not move and is unable to cast spells.";
    EXPECT_TRUE(ShowsText(Page(MenuStageCaster), text, 145, 335, 255, 0, 0));
    // Any handled button should drop the message; Down stands for it here. Page clears the picture
    // before drawing, so the missing text shows that the state was reset and not merely painted
    // over.
    JButton = static_cast<int16_t>(JoystickSetup[ButtonDown].ID);
    RunFieldButton(Faceing);
    EXPECT_FALSE(ShowsText(Page(MenuStageCaster), text, 145, 335, 255, 0, 0));
}

}  // namespace
}  // namespace lnf
