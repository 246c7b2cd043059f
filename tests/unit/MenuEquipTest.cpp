// The equipment branch: the slot's first candidate, putting a piece on and taking it off, a
// cursed piece that stays on, the pieces that may not be put on, Optimize, and the spell
// linked to a piece with a linked skill.
#include <gtest/gtest.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/Input.h"
#include "tests/unit/MenuFixture.h"

namespace lnf {
namespace {

using namespace test;

class MenuEquip : public MenuTest {
protected:
    // Member slot `slot`, equipment slot `piece`, the candidate list open on its first.
    void Choose(int slot, int piece) {
        At(MenuStageEquipWho, slot);
        Press(ButtonConfirm);
        Menu[MenuStageEquipSlot].CommandID = piece;
        Press(ButtonConfirm);
    }
    // The candidate `item` put on at the open candidate list.
    void PutOn(int item) {
        Menu[MenuStageEquipWhat].CommandID = item;
        host.sleeps.clear();
        Press(ButtonConfirm);
    }
};

TEST_F(MenuEquip, ASlotOpensOnItsFirstCandidate) {
    Choose(2, 1);
    EXPECT_EQ(MenuStageEquipWhat, MenuStage);
    EXPECT_EQ(kLongSword, Menu[MenuStageEquipWhat].CommandID);
    EXPECT_EQ(2, CurrTurn);
    EXPECT_EQ(EquipmentTypeWeapon, abc);
    Press(ButtonDown);
    EXPECT_EQ(kDarkBlade, Menu[MenuStageEquipWhat].CommandID);
    Choose(1, 7);  // the left hand takes rings too
    EXPECT_EQ(kRing, Menu[MenuStageEquipWhat].CommandID);
    EXPECT_EQ(EquipmentTypeRing, abc);
}

TEST_F(MenuEquip, ASlotWithNothingToPutOnGoesBackToTheMembers) {
    Choose(3, 3);  // no shield in the bag
    EXPECT_EQ(MenuStageEquipWho, MenuStage);
    EXPECT_EQ(1, CantEquip);
    EXPECT_EQ(1, Menu[MenuStageEquipWho].CommandID);
    EXPECT_EQ(0, Menu[MenuStageEquipWhat].CommandID);
    EXPECT_EQ(1, CurrTurn);
    Press(ButtonConfirm);
    EXPECT_EQ(0, CantEquip);
}

TEST_F(MenuEquip, PuttingOnAWeaponSwapsItWithTheBagAndRecomputes) {
    Choose(2, 1);
    PutOn(kLongSword);
    EXPECT_EQ(kLongSword, Party[2].Weapon);
    EXPECT_EQ(1, PartyItems[kSword].Quanity);
    EXPECT_EQ(0, PartyItems[kLongSword].Quanity);
    EXPECT_EQ(10 + 12, Party[2].AttackPower);
    EXPECT_EQ(MenuStageNone, MenuStage);
    EXPECT_EQ(0, JoySwitch);
    EXPECT_EQ(Waits({HostFake::HoldOf(200), HostFake::HoldOf(500)}), host.sleeps);
}

TEST_F(MenuEquip, PiecesThatMayNotBePutOnChangeNothing) {
    const struct {
        const char* what;
        int piece, item;
        void (*prepare)();
    } cases[] = {
        {"not held", 1, kLongSword, [] { PartyItems[kLongSword].Quanity = 0; }},
        {"the class may not wear it", 1, kLongSword, [] { Class[1].EquipableItemID[kLongSword] = 0; }},
        {"another kind", 2, kLongSword, [] {}},
        {"not equipment", 1, kHerb, [] {}},
        {"a cursed left ring", 7, kRing, [] { Party[2].LRing = kDarkBlade; }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.prepare();
        At(MenuStageEquipWho, 2);
        Press(ButtonConfirm);
        At(MenuStageEquipWhat, c.item);
        Menu[MenuStageEquipSlot].CommandID = c.piece;
        const PartyDef before = Party[2];
        const int16_t held = PartyItems[c.item].Quanity;
        Press(ButtonConfirm);
        EXPECT_EQ(MenuStageEquipWhat, MenuStage) << c.what;
        EXPECT_EQ(before.Weapon, Party[2].Weapon) << c.what;
        EXPECT_EQ(before.Armor, Party[2].Armor) << c.what;
        EXPECT_EQ(before.LRing, Party[2].LRing) << c.what;
        EXPECT_EQ(held, PartyItems[c.item].Quanity) << c.what;
    }
}

// An end request during the curse's jingle ends it, and the waits after it (the equipment's and
// the press's), at once.
TEST_F(MenuEquip, AnEndRequestDuringTheCurseJingleEndsItAndTheWaitsAfterIt) {
    for (const auto request : HostFake::kEndRequests) {
        Choose(1, 1);
        Menu[MenuStageEquipWhat].CommandID = kDarkBlade;
        host.sleeps.clear();
        host.RequestEndAt(1000, request);
        Press(ButtonConfirm);
        host.afterSleep = nullptr;
        EXPECT_EQ(kDarkBlade, Party[1].Weapon);
        EXPECT_LE(host.WaitedAfterRequest(), kHoldSlice);
        done = 0;
        SetEndSignalled(false);
        TakeCloseRequest();
        SetUp();
    }
}

TEST_F(MenuEquip, ACursedBladePlaysItsJingleAndStaysOn) {
    LastMusic = 11;
    Choose(1, 1);
    PutOn(kDarkBlade);
    EXPECT_EQ(kDarkBlade, Party[1].Weapon);
    EXPECT_EQ((std::vector<int>{MusicCursed, 11}), audio.tunes);
    EXPECT_EQ(Waits({HostFake::HoldOf(4200), HostFake::HoldOf(200), HostFake::HoldOf(500)}),
              host.sleeps);

    Choose(1, 1);
    PutOn(kLongSword);  // refused: the blade holds
    EXPECT_EQ(kDarkBlade, Party[1].Weapon);
    EXPECT_EQ(1, PartyItems[kLongSword].Quanity);
    EXPECT_EQ(MenuStageEquipWhat, MenuStage);
    Press(ButtonMenu);  // nor can it be taken off
    EXPECT_EQ(kDarkBlade, Party[1].Weapon);
    EXPECT_EQ(MenuStageEquipWhat, MenuStage);
}

TEST_F(MenuEquip, TheMenuButtonTakesThePieceOff) {
    Choose(1, 1);
    host.sleeps.clear();
    audio.sounds.clear();
    Press(ButtonMenu);
    EXPECT_EQ(0, Party[1].Weapon);
    EXPECT_EQ(1, PartyItems[kSword].Quanity);
    EXPECT_EQ(10, Party[1].AttackPower);
    EXPECT_EQ(1, audio.Count(SoundConfirm));
    EXPECT_EQ(HostFake::HoldOf(200), host.sleeps);
    EXPECT_EQ(MenuStageNone, MenuStage);
}

TEST_F(MenuEquip, OptimizeShowsTheStatusOfTheSameMember) {
    Items[kDarkBlade].Cursed = 0;
    Choose(3, 8);
    EXPECT_EQ(kDarkBlade, Party[3].Weapon);
    EXPECT_EQ(MenuStageStatus, MenuStage);
    EXPECT_EQ(3, Menu[MenuStageStatusWho].CommandID);
    EXPECT_EQ(0, CantEquip);
}

// A weapon whose skill inflicts its linked spell takes only a spell that inflicts a status.
TEST_F(MenuEquip, AWeaponEffectLinksOnlyAStatusSpell) {
    Choose(1, 1);
    PutOn(kVenomEdge);
    EXPECT_EQ(kVenomEdge, Party[1].Weapon);
    EXPECT_EQ(MenuStageLinkCommand, MenuStage);
    Menu[MenuStageLinkCommand].CommandID = 1;  // Attack: no spells to link
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageLinkCommand, MenuStage);
    Menu[MenuStageLinkCommand].CommandID = 2;  // Magic
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageLinkSpell, MenuStage);
    Menu[MenuStageLinkSpell].CommandID = 3;  // Bolt does damage only
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageLinkSpell, MenuStage);
    EXPECT_EQ(0, Party[1].SkillsLinkedtoSpellID[LinkedWeaponEffect]);
    Press(ButtonUp);  // Venom poisons
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageNone, MenuStage);
    EXPECT_EQ(5, Party[1].SkillsLinkedtoSpellID[LinkedWeaponEffect]);
    EXPECT_EQ(1, Party[1].WeaponEffect);
}

// With no weapon effect the link menu takes whatever its cursor stands on, even a row with no
// spell: the menu closes and links nothing. A weapon effect waits for a status spell.
TEST_F(MenuEquip, ARowWithoutASpellClosesTheLinkMenuOnlyWithoutAWeaponEffect) {
    struct Case {
        const char* what;
        uint8_t weaponEffect, finalAttack;
        int16_t stageAfter;
    } cases[] = {
        {"a final-attack link", 0, 1, MenuStageNone},
        {"a weapon effect", 1, 0, MenuStageLinkSpell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items[kVenomEdge].WeaponEffect = c.weaponEffect;
        Items[kVenomEdge].FinalAttack = c.finalAttack;
        Party[1].Weapon = kSword;
        PartyItems[kVenomEdge].Quanity = 1;
        Choose(1, 1);
        PutOn(kVenomEdge);
        ASSERT_EQ(MenuStageLinkCommand, MenuStage);
        Menu[MenuStageLinkCommand].CommandID = 2;  // Magic
        Press(ButtonConfirm);
        ASSERT_EQ(MenuStageLinkSpell, MenuStage);
        Menu[MenuStageLinkSpell].CommandID = 40;  // past the last spell of the list
        Press(ButtonConfirm);
        EXPECT_EQ(c.stageAfter, MenuStage);
        EXPECT_EQ(0, Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack]);
        EXPECT_EQ(0, Party[1].SkillsLinkedtoSpellID[LinkedWeaponEffect]);
        MenuStage = MenuStageNone;
    }
}

// Leaving the link menu by Cancel keeps the piece on with the stats it gives.
TEST_F(MenuEquip, CancelInTheLinkMenuStillRecomputes) {
    Items[kVenomEdge].StrBonus = 7;
    Choose(1, 1);
    PutOn(kVenomEdge);
    Press(ButtonCancel);
    EXPECT_EQ(MenuStageMain, MenuStage);
    EXPECT_EQ(10 + 7, Party[1].AttackPower);
}

}  // namespace
}  // namespace lnf
