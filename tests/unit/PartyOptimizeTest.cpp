// "Optimize": the strongest owned pieces that the class may wear, ties to the lowest id, a
// cursed piece worn stays on, the waits and the curse tune.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::HostFake;
using test::PutItem;

// The tunes started, as (tune slot, looping), while installed.
struct TuneLog {
    static inline std::vector<std::pair<MIDI*, bool>> played;
    AudioOps saved = AudioOut;
    TuneLog() {
        played.clear();
        ResetAudio();
        AudioOut.PlayMidi = [](MIDI* midi, bool loop) { played.emplace_back(midi, loop); };
    }
    ~TuneLog() {
        AudioOut = saved;
        ResetAudio();
    }
    // A distinct stand-in for the tune in a slot; never played for real.
    static MIDI* Tune(int number) {
        static char marks[kTunes + 1];
        MusicFx[number + 1] = reinterpret_cast<MIDI*>(&marks[number]);
        return MusicFx[number + 1];
    }
};

// Member 2 in battle slot 1 (the "Equip Who" cursor), wearing a weak sword and helmet.
class PartyOptimize : public testing::Test {
protected:
    void SetUp() override {
        test::EmptyParty();
        test::PutMember(1, 2, 1);
        Menu[12].CommandID = 1;
        Own(70, "Rusty Sword", EquipmentTypeWeapon, 2, 0);
        Own(71, "Leather Cap", EquipmentTypeHelmet, 0, 1);
        Party[2].Weapon = 70;
        Party[2].Helmet = 71;
        PartyItems[70].Quanity = 0;
        PartyItems[71].Quanity = 0;
    }
    static ItemDef& Own(int id, const char* name, int type, int str, int def, int count = 1) {
        ItemDef& item = PutItem(id, name, type);
        item.StrBonus = static_cast<uint16_t>(str);
        item.DefBonus = static_cast<uint16_t>(def);
        if (id < 501) Class[1].EquipableItemID[id] = 1;
        PartyItems[id].Quanity = static_cast<int16_t>(count);
        return item;
    }
    PartyDef& m = Party[2];
};

TEST_F(PartyOptimize, TheStrongestOwnedPiecesThatTheClassMayWear) {
    Own(72, "Broadsword", EquipmentTypeWeapon, 9, 0, 2);
    Own(73, "Falchion", EquipmentTypeWeapon, 9, 0);   // a tie: the lower id stays chosen
    Own(74, "Short Sword", EquipmentTypeWeapon, 4, 0);
    Own(75, "Plate", EquipmentTypeArmor, 0, 12);
    Own(76, "Chain", EquipmentTypeArmor, 0, 6);
    Own(77, "Kite Shield", EquipmentTypeShield, 0, 3);
    Own(78, "Iron Helm", EquipmentTypeHelmet, 0, 5);
    Own(79, "Spike Belt", EquipmentTypeWaist, 50, 50);   // waists are not considered
    Own(80, "Holy Blade", EquipmentTypeWeapon, 40, 0);
    Class[1].EquipableItemID[80] = 0;  // not for this class
    Own(81, "Dragon Helm", EquipmentTypeHelmet, 0, 30);
    PartyItems[81].Quanity = 0;  // not owned
    Own(82, "Odd Sword", EquipmentTypeWeapon, 60, 0);
    Items[82].ItemType = 5;  // not equipment
    Own(600, "Far Sword", EquipmentTypeWeapon, 99, 0);  // above 500: no class may wear it
    Items[1].ItemCount = 600;
    HostFake host;

    OptimizeEquipment();

    EXPECT_EQ(72, m.Weapon);
    EXPECT_EQ(75, m.Armor);
    EXPECT_EQ(77, m.Shield);
    EXPECT_EQ(78, m.Helmet);
    EXPECT_EQ(0, m.Waist);
    EXPECT_EQ(1, PartyItems[70].Quanity) << "the old sword goes back to the bag";
    EXPECT_EQ(1, PartyItems[71].Quanity);
    EXPECT_EQ(1, PartyItems[72].Quanity);
    EXPECT_EQ(0, PartyItems[75].Quanity);
    EXPECT_EQ(m.Strength + 9, m.AttackPower) << "recomputed";
    const std::vector<int> wait = test::HostFake::HoldOf(200);
    EXPECT_EQ(test::Waits({wait, wait, wait, wait}), host.sleeps);
}

TEST_F(PartyOptimize, ACursedHelmetStaysAndACursedBestArmourPlaysTheCurseTune) {
    Items[71].Cursed = 1;
    Own(78, "Iron Helm", EquipmentTypeHelmet, 0, 5);
    Own(75, "Doom Plate", EquipmentTypeArmor, 0, 12).Cursed = 1;
    HostFake host;
    TuneLog tunes;
    MIDI* const field = TuneLog::Tune(17);
    MIDI* const curse = TuneLog::Tune(MusicCursed);
    PlayMusic(17);
    tunes.played.clear();

    OptimizeEquipment();

    EXPECT_EQ(71, m.Helmet);
    EXPECT_EQ(1, PartyItems[78].Quanity);
    EXPECT_EQ(75, m.Armor);
    EXPECT_EQ(17, TMus);
    // The curse tune once, then the field tune again, looping.
    EXPECT_EQ((std::vector<std::pair<MIDI*, bool>>{{curse, false}, {field, true}}), tunes.played);
    // Weapon (the worn sword again), armour with the tune; the shield slot stays empty.
    const std::vector<int> wait = test::HostFake::HoldOf(200);
    EXPECT_EQ(test::Waits({wait, wait, test::HostFake::HoldOf(4200)}), host.sleeps);
    EXPECT_EQ(0, PartyItems[70].Quanity) << "the worn sword is taken off and on again";
}

TEST_F(PartyOptimize, OnlyWeaponsOfNoStrengthLeaveAnEmptySlotEmpty) {
    m.Weapon = 0;
    m.Helmet = 0;
    Items[70].StrBonus = 0;
    PartyItems[70].Quanity = 1;
    HostFake host;
    OptimizeEquipment();
    EXPECT_EQ(0, m.Weapon);
    EXPECT_EQ(1, PartyItems[70].Quanity);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(PartyOptimize, ACursorOnNoMemberDoesNothing) {
    Own(72, "Broadsword", EquipmentTypeWeapon, 9, 0);
    for (int cursor : {0, 2, 5, -1}) {
        Menu[12].CommandID = cursor;
        HostFake host;
        OptimizeEquipment();
        EXPECT_EQ(70, m.Weapon) << cursor;
        EXPECT_TRUE(host.sleeps.empty());
    }
}

}  // namespace
}  // namespace lnf
