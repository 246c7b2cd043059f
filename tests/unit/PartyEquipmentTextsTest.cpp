// The item texts: the bonus summary, the classes that may wear an item, the priceless flag,
// and a class list too long for its field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

// Tests GetWhoCanEquip, which writes the text fields and the priceless flag into the item records,
// and CanEquip, which answers for one class and one item. Both depend on the EquipableItemID flags
// of the classes; the number of classes is kept in Class[1].ClassCount and must be set before the
// lists are built.
void FiveClasses() {
    test::EmptyParty();
    const char* nicks[] = {"", "Ftr", "Thf", "Mge", "Prs", "Mnk"};
    for (int c = 1; c <= 5; ++c) test::Text(Class[c].Nick, nicks[c]);
    Class[1].ClassCount = 5;
    // Drops whatever the database lets class 1 wear; a flag left on item 10 would add Ftr to the
    // sword's list.
    std::memset(Class[1].EquipableItemID, 0, sizeof Class[1].EquipableItemID);
}

TEST(PartyEquipmentTexts, StatsSummaryPricelessAndClassLists) {
    FiveClasses();
    ItemDef& sword = test::PutItem(10, "Sword", EquipmentTypeWeapon);
    sword.StrBonus = 12;
    sword.SellPrice = 30;
    Class[2].EquipableItemID[10] = Class[5].EquipableItemID[10] = 1;
    ItemDef& cloak = test::PutItem(11, "Cloak", EquipmentTypeArmor);
    // The largest unsigned 16-bit bonus must print as +65535; read as signed it would be -1.
    cloak.DefBonus = 65535;
    cloak.MPMaxBonus = 7;
    for (int c = 1; c <= 5; ++c) Class[c].EquipableItemID[11] = 1;
    ItemDef& herb = test::PutItem(12, "Herb", 0);
    herb.ItemType = 5;
    test::Text(herb.EquipBy, "stored text");
    ItemDef& gem = test::PutItem(13, "Gem", 0);
    Class[3].EquipableItemID[13] = 1;

    GetWhoCanEquip();

    EXPECT_STREQ("Str:+12 Def:+0 Agl:+0 Int:+0 Lck:+0 HP:+0 MP:+0", sword.EquipStats);
    EXPECT_STREQ("Str:+0 Def:+65535 Agl:+0 Int:+0 Lck:+0 HP:+0 MP:+7", cloak.EquipStats);
    EXPECT_STREQ("", herb.EquipStats);
    EXPECT_STREQ("Equip: Thf, Mnk", sword.EquipBy);
    EXPECT_STREQ("Equip: All Classes", cloak.EquipBy);
    EXPECT_STREQ("stored text", herb.EquipBy) << "no class may wear it";
    EXPECT_STREQ("Equip: Mge", gem.EquipBy);
    EXPECT_EQ(0, sword.Priceless);
    EXPECT_EQ(1, herb.Priceless) << "sell price 0";
    // Record 999 lies far past the items placed here, yet it is flagged as well.
    EXPECT_EQ(1, Items[999].Priceless);
}

TEST(PartyEquipmentTexts, AListOfManyClassesStaysInsideItsField) {
    test::EmptyParty();
    Class[1].ClassCount = 100;
    for (int c = 1; c <= 100; ++c) {
        // Each nick fills its whole field, so reading it must stop at the field's size: class 1
        // gives ten B, class 2 ten C. The full list would take 7 + 99 * 10 + 98 * 2 = 1193
        // characters.
        std::memset(Class[c].Nick, 'A' + c % 26, sizeof Class[c].Nick);  // no terminator
        Class[c].EquipableItemID[20] = c != 50;  // 99 of 100 classes: not "All Classes"
    }
    ItemDef& spear = test::PutItem(20, "Spear", EquipmentTypeWeapon);

    GetWhoCanEquip();

    EXPECT_EQ('\0', spear.EquipBy[sizeof spear.EquipBy - 1]);
    const std::string text(spear.EquipBy);
    EXPECT_EQ(sizeof spear.EquipBy - 1, text.size());
    EXPECT_EQ("Equip: BBBBBBBBBB, CCCCCCCCCC", text.substr(0, 29)) << "nicks of ten letters";
    EXPECT_STREQ("Str:+0 Def:+0 Agl:+0 Int:+0 Lck:+0 HP:+0 MP:+0", spear.EquipStats)
        << "the field after the list is untouched";
}

// Both ids start at 1, so 0 is refused, as are item 501 and class 101, the first ones past the
// limits.
TEST(PartyEquipmentTexts, NoClassMayWearAnItemAboveFiveHundredOrOfNoClass) {
    test::EmptyParty();
    Class[1].EquipableItemID[500] = 1;
    EXPECT_TRUE(CanEquip(1, 500));
    EXPECT_FALSE(CanEquip(1, 501));
    EXPECT_FALSE(CanEquip(1, 1000));
    EXPECT_FALSE(CanEquip(1, 0));
    EXPECT_FALSE(CanEquip(0, 500));
    EXPECT_FALSE(CanEquip(101, 500));
    Class[1].EquipableItemID[1] = 2;  // only 1 means "may wear"
    EXPECT_FALSE(CanEquip(1, 1));
}

}  // namespace
}  // namespace lnf
