// The field menu under test: the field fixture with a party of four named members, a bag with
// pieces to put on, a cursed blade, seeds, a spell book, a healing herb and a key, and the
// lists of every member built as the Menu button builds them.
#pragma once

#include <gtest/gtest.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Input.h"
#include "party/Party.h"
#include "tests/unit/FieldFixture.h"

namespace lnf::test {

// Item ids of the bag.
enum MenuItem {
    kSword = 1,        // worn by every member
    kLongSword = 2,    // a stronger weapon
    kDarkBlade = 3,    // cursed
    kRing = 4,         // a ring for either hand
    kVenomEdge = 5,    // a weapon whose skill inflicts the linked spell
    kHerb = 10,        // heals one member (spell 2)
    kElixir = 11,      // heals the user (spell 3)
    kPowerSeed = 12,   // Strength +2..4
    kLifeSeed = 13,    // HP +10..10
    kFireBook = 14,    // teaches spell 4
    kOldBook = 15,     // a book whose spell can not be taught
    kKey = 16,         // opens the key spot of the town
    kPlainStone = 17,  // no use in the field
    kUnowned = 18,     // a herb the party does not hold
};

// Spells: 1 Heal (from the minimal database), 2 Cure (ally), 3 Revive (self), 4 Fire
// (teachable), 5 Venom (poisons), 6 Bolt (damage), 7 Return.
inline void FillMenuWorld() {
    FillWalkWorld();
    MakeParty(4);
    const char* names[] = {"", "Aria", "Brom", "Cato", "Dena"};
    for (int m = 1; m <= 4; ++m) {
        SetText(Party[m].Name, names[m]);
        Party[m].Weapon = kSword;
        Party[m].Strength = 10;
        Party[m].Stamina = 8;
        Party[m].CommandsLearned[1] = 1;
        Party[m].CommandsLearned[2] = 2;
        Party[m].CommandsLearnedCount = 2;
    }
    Class[1].CommandsStartWith[2] = 1;
    for (int i = 1; i <= 20; ++i) Class[1].EquipableItemID[i] = 1;
    Items[1].ItemCount = 20;

    auto item = [](int id, const char* name, uint8_t type) -> ItemDef& {
        ItemDef& it = Items[id];
        SetText(it.Name, name);
        it.ItemType = type;
        return it;
    };
    item(kLongSword, "Long Sword", ItemTypeEquipment).EquipmentType = EquipmentTypeWeapon;
    Items[kLongSword].StrBonus = 12;
    item(kDarkBlade, "Dark Blade", ItemTypeEquipment).EquipmentType = EquipmentTypeWeapon;
    Items[kDarkBlade].StrBonus = 20;
    Items[kDarkBlade].Cursed = 1;
    item(kRing, "Ring", ItemTypeEquipment).EquipmentType = EquipmentTypeRing;
    Items[kRing].LuckBonus = 3;
    item(kVenomEdge, "Venom Edge", ItemTypeEquipment).EquipmentType = EquipmentTypeWeapon;
    Items[kVenomEdge].WeaponEffect = 1;
    item(kHerb, "Herb", ItemTypeSpell).SpellID = 1;     // spell 2
    item(kElixir, "Elixir", ItemTypeSpell).SpellID = 2; // spell 3
    ItemDef& power = item(kPowerSeed, "Power Seed", ItemTypeSeed);
    power.StatsBonusType = 0, power.MinAmount = 2, power.MaxAmount = 4;
    ItemDef& life = item(kLifeSeed, "Life Seed", ItemTypeSeed);
    life.StatsBonusType = 5, life.MinAmount = 10, life.MaxAmount = 10;
    item(kFireBook, "Fire Tome", ItemTypeSpellBook).SpellID = 3;  // spell 4
    item(kOldBook, "Old Tome", ItemTypeSpellBook).SpellID = 4;    // spell 5
    item(kKey, "Moon Key", ItemTypeKey).NewBlockID = 9;
    item(kPlainStone, "Stone", ItemTypePlain);
    item(kUnowned, "Herb", ItemTypeSpell).SpellID = 1;
    for (int id : {kLongSword, kDarkBlade, kRing, kVenomEdge, kHerb, kElixir, kPowerSeed,
                   kLifeSeed, kFireBook, kOldBook, kKey, kPlainStone})
        PartyItems[id].Quanity = 1;
    PartyItems[kHerb].Quanity = 3;

    auto spell = [](int id, const char* name, int16_t target) -> SpellDef& {
        SpellDef& s = Spells[id];
        SetText(s.Name, name);
        s.Target = target;
        s.UsedWhere = UsedWhereBoth;
        return s;
    };
    Spells[1].SpellCount = 7;
    Spells[1].Target = 1;
    spell(2, "Cure", 1);
    spell(3, "Revive", 0);
    spell(4, "Fire", 1).AutoLearnedatLvl = 1;
    spell(5, "Venom", 1).Poisons = 1;
    spell(6, "Bolt", 1);
    spell(7, "Return", 0).Effect = 12;
    for (int s = 1; s <= 7; ++s) BattleCommands[2].SpellsEnabled[s] = 1;
    BattleCommands[2].UsedWhere = UsedWhereBoth;
    for (int m = 1; m <= 4; ++m)
        for (int s : {1, 5, 6, 7}) Party[m].SpellsLearned[s] = 1;
    Menu[MenuStageMain].CommandIDCount = 6;  // as start-up sets them
    Menu[MenuStageStatus].CommandIDCount = 6;
    Menu[MenuStageStatusSpells].CommandIDCount = 50;
    Menu[MenuStageStatusWho].CommandIDCount = 4;
    CalculateEquipment();
}

class MenuTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        FillMenuWorld();
        StandOn(2, 50, 50);
        Faceing = FaceingDown;
    }
    // The menu open at `stage` with its cursor on `cursor`.
    static void At(int stage, int cursor) {
        MenuStage = static_cast<int16_t>(stage);
        Menu[stage].CommandID = cursor;
        JoySwitch = 1;
    }
};

}  // namespace lnf::test
