// The cast sequence: the cost and its links, silence, too little MP, the success roll at its
// edges, reflection, resistance, absorb links, the amount range, weapon status links, the
// status fields, the result lines and casts in the field.
#include <cstring>
#include <string>

#include "engine/TextFormat.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MapFixture.h"
#include "tests/unit/SpellFixture.h"

namespace lnf {
namespace {

// Casts one spell under many conditions and checks the battle slots, the party records and the
// result lines it leaves. A test fills the spell, prepares caster and target and calls Cast with
// the raw random numbers for the amount; slots 1 and 2 are members, 5 is a monster and 12 a
// summon. A cast can stop at silence, at the MP check or at the success roll before its effect
// runs, and the closing steps then clamp the values and copy them to the party. The field tests at
// the end use the same path with BattleBool at 0 to move the party between places.
constexpr int kSpell = 20;

class SpellCast : public test::SpellTest {};

TEST_F(SpellCast, CostLinks) {
    // The links are percentages taken off the cost, rounded down: 10 * 75 / 100 = 7. When both
    // links apply, only the general one counts, giving 7 and not 5 or less. A link of 255 would
    // make the cost negative and is held at 0.
    struct Case {
        const char* name;
        int cost, lowerAll, lower, linked;
        int expected;
    } cases[] = {
        {"plain", 10, 0, 0, 0, 10},
        {"a quarter off everything, cut down", 10, 25, 0, 0, 7},
        {"a link on this spell", 10, 0, 50, kSpell, 5},
        {"a link on another spell", 10, 0, 50, kSpell + 1, 10},
        {"the general link wins over the spell link", 10, 25, 50, kSpell, 7},
        {"more than all off costs nothing, never gives MP", 10, 255, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spell(kSpell, EffectHealHP, 1, 1).MPCost = static_cast<int16_t>(c.cost);
        PartyDef& m = Party[1];
        m.LowerAllSpellLink = static_cast<int16_t>(c.lowerAll);
        m.LowerSpellLink = static_cast<int16_t>(c.lower);
        m.SkillsLinkedtoSpellID[LinkedLowerSpellMP] = static_cast<int16_t>(c.linked);
        EXPECT_EQ(c.expected, SpellMPCost(kSpell, 1));
        // Refilled for each row, so the MP missing after the cast can be compared with the cost
        // that SpellMPCost announced.
        BattleLogic[1].MP = 40;
        Cast(kSpell, 1, 2, {0});
        EXPECT_EQ(40 - c.expected, BattleLogic[1].MP);
    }
    // Monsters pay the spell's cost.
    EXPECT_EQ(10, SpellMPCost(kSpell, 5));
}

TEST_F(SpellCast, TooLittleMPRefusesAndGivesTheTurnBack) {
    Spell(kSpell, EffectHealHP, 10, 20).MPCost = 6;
    BattleLogic[1].MP = 5;
    // Set so that the refusal has something to clear: the choice of spell goes back to 0 and
    // TurnReset asks for a new command.
    BattleLogic[1].SpellNumber = 3;
    Cast(kSpell, 1, 2, {5});
    EXPECT_EQ("There is not enought MP for this action.", Line3());
    EXPECT_EQ(5, BattleLogic[1].MP);
    EXPECT_EQ(50, BattleLogic[2].HP);
    EXPECT_EQ(0, BattleLogic[1].SpellNumber);
    EXPECT_EQ(1, BattleLogic[1].TurnReset);
    EXPECT_EQ(0, YHit);
    EXPECT_EQ(CastOutcome::NoMP, LastSpellCast.outcome);

    // In the field nobody gets a turn back.
    BattleBool = 0;
    BattleLogic[1].TurnReset = 0;
    Cast(kSpell, 1, 2, {5});
    EXPECT_EQ(0, BattleLogic[1].TurnReset);

    // An item (MP already spent) never looks at the MP.
    Cast(kSpell, 1, 2, {5}, 0, 1);
    // Raw number 5 on the range 10..20 gives 10 + 5 = 15, so 50 HP become 65, although the 5 MP
    // left would not cover the cost of 6.
    EXPECT_EQ(65, BattleLogic[2].HP);
    EXPECT_EQ(5, BattleLogic[1].MP);
}

TEST_F(SpellCast, SilenceBlocksOnlySpells) {
    Spell(kSpell, EffectHealHP, 10, 20).MPCost = 4;
    BattleLogic[1].Silenced = 1;
    Cast(kSpell, 1, 2, {5});
    EXPECT_EQ("The spell can not be spoken.", Line3());
    EXPECT_EQ(40, BattleLogic[1].MP) << "nothing is paid";
    EXPECT_EQ(50, BattleLogic[2].HP);
    // Items and skills ignore silence.
    Cast(kSpell, 1, 2, {5}, 0, 1);
    EXPECT_EQ(65, BattleLogic[2].HP);
}

TEST_F(SpellCast, SuccessRollAtItsEdges) {
    // PercentWork counts against the spell: a cast works while the roll plus PercentWork is at
    // most 100. With 50, a roll of 50 works and 51 fails; with 99 only a roll of 1 works; with 100
    // even that fails. Rolls run from 1 to 99.
    struct Case {
        int percentWork, raw;  // the success roll is 1 + raw % 99
        bool works;
    } cases[] = {
        {50, 49, true},   // 50
        {50, 50, false},  // 51
        {50, 98, false},  // 99
        {0, 98, true},    // 99: never fails
        {1, 98, true},
        {100, 0, false},  // 1: always fails
        {99, 0, true},
        {99, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentWork << " roll " << 1 + c.raw % 99);
        // Run by hand for each row, because the checks below expect fresh values of 50 HP and 40
        // MP.
        SetUp();
        SpellDef& s = Spell(kSpell, EffectHealHP, 10, 20);
        s.PercentWork = static_cast<int16_t>(c.percentWork);
        s.MPCost = 3;
        if (c.works)
            host.QueueRandom({c.raw, 5});
        else
            host.QueueRandom({c.raw});  // a failed cast rolls no amount
        // CastSpell is called directly here so that the test can queue the success roll itself. It
        // takes the target from the caster's slot, so TargetID has to be set first.
        CurrTurn = 1;
        BattleLogic[1].TargetID = 2;
        CastSpell(kSpell, 1, 0, 0);
        EXPECT_EQ(1 + c.raw % 99, BattleLogic[1].TempInt);
        EXPECT_EQ(c.works ? 1 : 0, YHit);
        EXPECT_EQ(c.works ? 65 : 50, BattleLogic[2].HP);
        EXPECT_EQ(37, BattleLogic[1].MP) << "a failed cast is paid for";
        if (!c.works) {
            EXPECT_EQ("It Failed.", Line3());
        }
    }
}

TEST_F(SpellCast, ReflectionTurnsTheSpellOnItsCaster) {
    Spell(kSpell, EffectDamage, 10, 20);
    BattleLogic[5].Reflected = 1;
    // RegenedRound counts the reflections left. The only one is used up here, which also clears
    // Reflected; further down, 3 goes to 2 and the flag stays.
    BattleLogic[5].RegenedRound = 1;
    Cast(kSpell, 1, 5, {5});
    EXPECT_EQ(35, BattleLogic[1].HP);
    EXPECT_EQ(60, BattleLogic[5].HP);
    // The caster's target is turned to the caster itself, while TempTarget keeps the slot that
    // reflected.
    EXPECT_EQ(1, BattleLogic[1].TargetID);
    EXPECT_EQ(5, TempTarget);
    EXPECT_STREQ("%s's spell was reflected back.", ResultL2);
    EXPECT_EQ(0, BattleLogic[5].Reflected) << "its last reflection";
    EXPECT_EQ(5, LastSpellCast.reflectedBy);

    // With reflections left it keeps reflecting.
    BattleLogic[5].Reflected = 1;
    BattleLogic[5].RegenedRound = 3;
    Cast(kSpell, 1, 5, {5});
    EXPECT_EQ(1, BattleLogic[5].Reflected);
    EXPECT_EQ(2, BattleLogic[5].RegenedRound);
}

TEST_F(SpellCast, ResistanceAndMagicDefence) {
    // 13 / 4 = 3 comes off the amount first, leaving 47. Magic defence 30 then leaves 47 * 70 /
    // 100 = 32, and a summon counts it as 60, leaving 47 * 40 / 100 = 18. Ignoring resistance
    // skips both steps and keeps the full 50.
    struct Case {
        const char* name;
        int target, magDef, selector3, ignore;
        int expected;
    } cases[] = {
        // Vs = Level / 4 = 3 for a level-13 target; a roll of 50.
        {"resistance", 5, 0, 10, 0, 47},
        {"magic defence of a monster", 5, 30, CalculationMagDef, 0, 32},  // 47 x 70 / 100
        {"a summon counts its magic defence twice", 12, 30, CalculationMagDef, 0, 18},
        {"ignored resistance", 5, 30, CalculationMagDef, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Monsters[1].Level = 13;
        Monsters[1].MagDef = static_cast<int16_t>(c.magDef);
        // The summon slot becomes a copy of the monster slot, so both targets draw their level and
        // magic defence from the same monster record.
        BattleLogic[12] = BattleLogic[5];
        SpellDef& s = Spell(kSpell, EffectDamage, 50, 50);
        // SpellCount carries the third calculation selector here. The rows set it to
        // CalculationMagDef where magic defence is meant to count.
        s.SpellCount = static_cast<int16_t>(c.selector3);
        s.IgnoreMagDef = static_cast<int16_t>(c.ignore);
        Cast(kSpell, 1, c.target, {0});
        EXPECT_EQ(c.expected, BattleLogic[1].Result);
    }
    // Whatever the resistance, a damage spell deals at least 1.
    Monsters[1].Level = 400;
    Spell(kSpell, EffectDamage, 5, 5).IgnoreMagDef = 0;
    Cast(kSpell, 1, 5, {0});
    EXPECT_EQ(1, BattleLogic[1].Result);
}

TEST_F(SpellCast, ProtectionAgainstTheElement) {
    // All rows start from 7 damage. Protection 1 adds half, 7 * 3 / 2 = 10; 2 halves it to 3; 3
    // removes it, and the least damage of 1 does not lift that 0; 4 turns it into healing, 60 + 7
    // = 67.
    struct Case {
        int protection, damage, hp;
        const char* line3;
    } cases[] = {
        {0, 7, 53, "%s: %i."},
        {1, 10, 50, "%s: %i."},
        {2, 3, 57, "%s: %i."},
        {3, 0, 60, "%s: %i."},
        {4, 7, 67, "The %s absorbs the %i damage into HP."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protection);
        SetUp();
        Monsters[1].Elements[1] = static_cast<int16_t>(c.protection);
        Monsters[1].Elements[0] = 2;  // never read: the element index 0 is no element
        Spell(kSpell, EffectDamage, 7, 7).Element = 1;
        Cast(kSpell, 1, 5, {0});
        EXPECT_EQ(c.damage, BattleLogic[1].Result);
        EXPECT_EQ(c.hp, BattleLogic[5].HP);
        EXPECT_EQ(c.line3, Line3());
    }
}

TEST_F(SpellCast, AbsorbLinksPayTheCaster) {
    Spell(kSpell, EffectDamage, 20, 20);
    PartyDef& m = Party[1];
    // Only the MP link names this spell, yet both links pay. The share is 20 * 25 / 100 = 5 for HP
    // and for MP; the HP link's own 50 percent would have given 10.
    m.HPAbsorbSpellLink = 50;
    m.MPAbsorbSpellLink = 25;
    m.SkillsLinkedtoSpellID[LinkedMPAbsorb] = kSpell;
    Cast(kSpell, 1, 5, {0});
    EXPECT_EQ(5, TResult) << "both links take the MP link's share";
    EXPECT_EQ(55, BattleLogic[1].HP);
    EXPECT_EQ(45, BattleLogic[1].MP);
    EXPECT_EQ("Ana receives 5 Hitpoints & Magicpoints.", SpellResultMiscLine());

    // With the MP link gone, the HP link works at its own rate: 20 * 50 / 100 = 10, on top of the
    // 55 HP from the first cast.
    m.MPAbsorbSpellLink = 0;
    m.SkillsLinkedtoSpellID[LinkedMPAbsorb] = 0;
    m.SkillsLinkedtoSpellID[LinkedHPAbsorb] = kSpell;
    Cast(kSpell, 1, 5, {0});
    EXPECT_EQ(10, TResult);
    EXPECT_EQ(65, BattleLogic[1].HP);
    EXPECT_EQ("Ana receives 10 Hitpoints.", SpellResultMiscLine());

    // A link on another spell takes nothing, and draws nothing.
    m.SkillsLinkedtoSpellID[LinkedHPAbsorb] = kSpell + 1;
    Cast(kSpell, 1, 5, {0});
    // The result must return to 0 and not keep the 10 of the cast before, or the line below would
    // be drawn again.
    EXPECT_EQ(0, TResult);
    EXPECT_EQ("", SpellResultMiscLine());
}

TEST_F(SpellCast, AmountRangeUpsideDownOrEmpty) {
    // An upper end below the lower one gives the lower end whatever the raw number is. 0..0 is
    // widened to 1..2, where raw 1 picks 2. A range that is negative throughout ends at 1, so no
    // heal takes HP away.
    struct Case {
        int min, max, raw, expected;
    } cases[] = {
        {20, 5, 7, 20},   // upside down: its lower end
        {3, 2, 9, 3},     // max one below min
        {0, 0, 1, 2},     // widened to 1..2
        {-5, -9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Spell(kSpell, EffectHealHP, c.min, c.max);
        Cast(kSpell, 1, 2, {c.raw});
        EXPECT_EQ(c.expected, BattleLogic[1].Result);
    }
}

TEST_F(SpellCast, WeaponStatusLink) {
    // Only instant death and the status fields act on a strike's link.
    SpellDef& s = Spell(kSpell, EffectDamage, 10, 20);
    // The last argument marks the cast as a weapon's link. The damage part is then skipped, so no
    // amount is rolled and the list stays empty.
    Cast(kSpell, 1, 5, {}, 0, 1, 1);
    EXPECT_EQ(60, BattleLogic[5].HP);
    EXPECT_STREQ("Linked Spell has no Effect.", ResultL4);

    // The same damage spell now also stuns. The status acts, the HP stay at 60, and the message of
    // the previous cast is gone from ResultL4.
    s.Stuns = StatusInflict;
    s.RoundDuration = 2;
    Cast(kSpell, 1, 5, {}, 0, 1, 1);
    EXPECT_EQ(60, BattleLogic[5].HP);
    EXPECT_EQ(1, BattleLogic[5].Stuned);
    EXPECT_STREQ("", ResultL4);

    Spell(kSpell, EffectInstantDeath);
    Cast(kSpell, 1, 5, {}, 0, 1, 1);
    EXPECT_EQ(1, BattleLogic[5].Dead);
    EXPECT_STREQ("", ResultL4);
}

TEST_F(SpellCast, StatusFields) {
    SpellDef& s = Spell(kSpell, 0);
    s.Poisons = s.Stuns = s.Stones = s.Silences = s.Blinds = s.Confuses = StatusInflict;
    s.RoundDuration = 3;
    Cast(kSpell, 1, 5, {});
    // A reference into the slot, so the checks after the later casts see the current values.
    const BattleLogicDef& t = BattleLogic[5];
    // Each flag is 0 or 1, so a sum of 6 means that all six took hold.
    EXPECT_EQ(6, t.Poisoned + t.Stuned + t.Stoned + t.Silenced + t.Blinded + t.Confused);
    EXPECT_EQ(3, t.StunedRound);
    EXPECT_EQ(3, t.ConfusedRound);

    // A cure leaves the round counts as they were.
    s.Poisons = s.Stuns = s.Stones = s.Silences = s.Blinds = s.Confuses = StatusCure;
    Cast(kSpell, 1, 5, {});
    EXPECT_EQ(0, t.Poisoned + t.Stuned + t.Stoned + t.Silenced + t.Blinded + t.Confused);
    EXPECT_EQ(3, t.StunedRound);

    // Immunity: of several refusals the last text stays.
    s.Poisons = s.Stuns = StatusInflict;
    s.Stones = s.Silences = s.Blinds = s.Confuses = 0;
    PartyDef& m = Party[2];
    m.ImmunePoison = m.ImmuneStun = 1;
    Cast(kSpell, 1, 2, {});
    // Poison is handled before stun, and each refusal writes to the same line, so the stun text
    // replaces the poison text.
    EXPECT_STREQ("Stun has no effect.", ResultL4);
    EXPECT_EQ(0, BattleLogic[2].Poisoned + BattleLogic[2].Stuned);
    // The stun now succeeds, and a success writes nothing, so the earlier poison refusal stays on
    // the line.
    m.ImmuneStun = 0;
    Cast(kSpell, 1, 2, {});
    EXPECT_STREQ("Poison has no effect.", ResultL4);
    EXPECT_EQ(1, BattleLogic[2].Stuned);
    EXPECT_EQ("Poison has no effect.", SpellResultsLine());
}

TEST_F(SpellCast, SpellTextsAreShownAsTheyStand) {
    // Texts from data fill only the places they expect: the name and the amount.
    SpellDef& s = Spell(kSpell, EffectHealHP, 10, 20);
    std::snprintf(s.SText2, sizeof s.SText2, "%s", "%s casts %n%x at 100%");
    std::snprintf(s.SText3, sizeof s.SText3, "%s", "%i %s %s gains %i %p");
    Cast(kSpell, 1, 2, {5});
    // The cast stores the text with its placeholders; they are filled only when the line is drawn.
    EXPECT_STREQ(s.SText2, ResultL2);
    EXPECT_STREQ(s.SText3, ResultL3);
    // A placeholder is filled only if it fits the next value. In the second text the leading %i
    // meets a name and stays, %s takes Bo, the next %s meets a number and stays, and %i takes 15.
    // %n, %x and %p are left as plain text, where a printf call would act on them.
    EXPECT_EQ("Ana casts %n%x at 100%",
              FormatText(ResultL2, {BoundedText(Party[1].Name)}));
    EXPECT_EQ("%i Bo %s gains 15 %p",
              FormatText(ResultL3, {BoundedText(Party[2].Name), BattleLogic[1].Result}));

    // A text that fills its whole field is cut to fit, never read past its end.
    std::memset(s.SText2, 'x', sizeof s.SText2);
    Cast(kSpell, 1, 2, {5});
    EXPECT_EQ(sizeof ResultL2 - 1, std::strlen(ResultL2));

    // The status line names the target.
    s.Silences = StatusInflict;
    Party[2].ImmuneSilence = 1;
    Cast(kSpell, 1, 2, {5});
    EXPECT_EQ("Silence has no effect.", SpellResultsLine());
}

TEST_F(SpellCast, ClosingStepsOnEveryPath) {
    // Clamps, the dead at 0 HP and the copy back to the party, also when the cast fails.
    SpellDef& s = Spell(kSpell, EffectHealHP, 80, 80);
    Cast(kSpell, 1, 2, {0});
    // 50 + 80 = 130 is cut to the maximum of 100 before it is copied to the party.
    EXPECT_EQ(100, BattleLogic[2].HP) << "healed up to the maximum";
    EXPECT_EQ(100, Party[2].HP);

    s.PercentWork = 100;
    // HP and MP are put above their maximums of 100 and 60. The cast then fails at its roll, so
    // only the closing steps can bring them back down and copy the MP to the party.
    BattleLogic[2].HP = 150;
    BattleLogic[1].MP = 90;
    Cast(kSpell, 1, 2, {});
    EXPECT_EQ(0, YHit);
    EXPECT_EQ(100, BattleLogic[2].HP);
    EXPECT_EQ(60, BattleLogic[1].MP);
    EXPECT_EQ(60, Party[1].MP);
}

TEST_F(SpellCast, NoTargetOrNoSpellCastsNothing) {
    Spell(kSpell, EffectHealHP, 10, 20).MPCost = 5;
    // Target slots 0 and 14 both lie outside the slots that can be hit. The cast ends before the
    // cost of 5 is taken.
    Cast(kSpell, 1, 0, {});
    EXPECT_EQ(0, YHit);
    EXPECT_EQ(40, BattleLogic[1].MP);
    Cast(kSpell, 1, 14, {});
    EXPECT_EQ(0, YHit);
    CurrTurn = 1;
    BattleLogic[1].TargetID = 2;
    for (int id : {0, 2001, -1}) {
        SCOPED_TRACE(id);
        // A good cast first sets YHit and fills the result lines; otherwise the checks for cleared
        // values below would pass without proving anything.
        Cast(kSpell, 1, 2, {5});
        ASSERT_EQ(1, YHit);
        // Read again each round, because the good cast above has just paid another 5 MP.
        const int32_t mp = BattleLogic[1].MP;
        CastSpell(id, 1, 0, 0);
        EXPECT_EQ(0, YHit);
        EXPECT_EQ(mp, BattleLogic[1].MP);
        // The last cast's lines are not drawn again.
        EXPECT_EQ("", std::string(ResultL2));
        EXPECT_EQ("", Line3());
        EXPECT_EQ("", std::string(ResultL4));
    }
}

TEST_F(SpellCast, FieldCastsWithoutABattle) {
    // The field menu puts the member in its slot as CurrTurn; no battle is running.
    BattleBool = 0;
    TurnEnd = 0;
    Spell(kSpell, EffectHealHP, 10, 20).MPCost = 4;
    Cast(kSpell, 1, 2, {5});
    // The closing copy runs outside a battle too: 50 + 15 HP for the target and 40 - 4 MP for the
    // caster reach the party records.
    EXPECT_EQ(65, Party[2].HP);
    EXPECT_EQ(36, Party[1].MP);
    EXPECT_EQ(0, TurnEnd) << "no hit blink in the field";
}

class FieldSpells : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        BattleBool = 0;
        std::snprintf(MapValues[3].Name, sizeof MapValues[3].Name, "Cave");
        MapValues[3].Outside = 0;
        MapValues[3].Size = 1;
        LandID = 3;
        SpriteX = SpriteY = 40;
        Dark = DarkOn;
    }
    // The return spell, with "Brightwater" known as entry 2 of the list: cell (20, 21) of map
    // `land`, the ship's place (7, 8). The entry is the one picked.
    static SaveFilesDef& ReturnToBrightwater(int land) {
        Spell(kSpell, EffectReturn);
        std::snprintf(Return[4].Name, sizeof Return[4].Name, "Brightwater");
        Return[4].ReturnShipX = 7;
        Return[4].ReturnShipY = 8;
        ReturnSelected = 2;
        SaveFilesDef& w = SaveFiles[1];
        w.ReturnNameID[2] = 4, w.ReturnLandID[2] = static_cast<int16_t>(land);
        w.ReturnX[2] = 20, w.ReturnY[2] = 21;
        return w;
    }
};

TEST_F(FieldSpells, ExitAndReturnMoveTheParty) {
    Spell(kSpell, EffectOutside);
    SaveFiles[1].OutsideLandID = 3;  // the same map: no map file is needed
    SaveFiles[1].OutsideX = 12;
    SaveFiles[1].OutsideY = 14;
    Cast(kSpell, 1, 1);
    EXPECT_EQ(12, SpriteX);
    EXPECT_EQ(14, SpriteY);

    SaveFilesDef& w = ReturnToBrightwater(3);
    w.ShipOwn = 1, w.InShip = 1, w.BirdOwn = 1;
    PlayerSprite = 22;
    Cast(kSpell, 1, 1);
    EXPECT_EQ(20, SpriteX);
    EXPECT_EQ(21, SpriteY);
    EXPECT_EQ(0, w.InShip);
    EXPECT_EQ(7, w.ShipX);
    EXPECT_EQ(20, w.BirdX);
    EXPECT_EQ(22, w.BirdY);
    EXPECT_NE(22, PlayerSprite);
}

// A return to another map, loaded from its file: map 2 "Town" in a temporary data folder.
class FieldSpellsLoads : public FieldSpells {
protected:
    void SetUp() override {
        FieldSpells::SetUp();
        test::StartHeadlessLibrary();
        test::MakeFolder("LNFData/Maps2");
        ASSERT_TRUE(test::BlockBytes().Write());
        ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/Town.dat", test::MapBytes(99).bytes));
        std::snprintf(MapValues[2].Name, sizeof MapValues[2].Name, "Town");
        MapValues[2].Size = 1;
        MapValues[2].Outside = 0;
    }
    test::TempWorkDir dir;
};

TEST_F(FieldSpellsLoads, ReturnToAnotherMapBringsTheOwnedVehicles) {
    // Whether the party walks or rides, the ship and the bird wait at the return point, on the
    // map returned to, where they are drawn and boarded.
    struct Case {
        const char* name;
        int inShip, inBird;
    } cases[] = {{"walking", 0, 0}, {"in the ship", 1, 0}, {"on the bird", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SaveFilesDef& w = ReturnToBrightwater(2);
        w.ShipOwn = w.BirdOwn = 1;
        w.InShip = static_cast<int16_t>(c.inShip);
        w.InBird = static_cast<int16_t>(c.inBird);
        w.ShipLandID = w.BirdLandID = 5;  // parked, or last left, on a map far away
        Cast(kSpell, 1, 1);
        ASSERT_EQ(2, LandID);
        EXPECT_EQ(0, w.InShip);
        EXPECT_EQ(0, w.InBird);
        EXPECT_EQ(7, w.ShipX);
        EXPECT_EQ(8, w.ShipY);
        EXPECT_EQ(2, w.ShipLandID);
        EXPECT_EQ(20, w.BirdX);
        EXPECT_EQ(22, w.BirdY);
        EXPECT_EQ(2, w.BirdLandID);
    }
}

TEST_F(FieldSpells, RefusedMoves) {
    struct Case {
        const char* name;
        int effect;
        // Runs after SetUp and before the cast, and breaks the one condition the row is about. The
        // lambdas capture nothing, so they convert to plain function pointers and work on the
        // globals.
        void (*prepare)();
        const char* line3;
    } cases[] = {
        {"exit from a map that forbids it", EffectOutside,
         [] {
             MapValues[3].Outside = 1;
             SaveFiles[1].OutsideX = 5;
         },
         "A magical force blocks the spell."},
        {"exit with no known way out", EffectOutside, [] { SaveFiles[1].OutsideX = 0; },
         "You do not know a place to return to."},
        {"return from a map that forbids it", EffectReturn, [] { MapValues[3].Return = 1; },
         "A magical force blocks the spell."},
        {"return to a place that is none", EffectReturn,
         [] {
             std::snprintf(Return[1].Name, sizeof Return[1].Name, "None");
             SaveFiles[1].ReturnNameID[1] = 1;
             SaveFiles[1].ReturnX[1] = SaveFiles[1].ReturnY[1] = 5;
         },
         "You do not know a place to return to."},
        {"return to a map that cannot be loaded", EffectReturn,
         [] {
             std::snprintf(Return[1].Name, sizeof Return[1].Name, "Far");
             SaveFiles[1].ReturnNameID[1] = 1;
             SaveFiles[1].ReturnLandID[1] = 999;
             SaveFiles[1].ReturnX[1] = SaveFiles[1].ReturnY[1] = 5;
         },
         "You do not know a place to return to."},
        {"last square on a map that forbids returns", EffectLastSquare,
         [] {
             MapValues[3].Return = 1;
             SaveFiles[2].OutsideX = 5;
         },
         "A magical force blocks the spell."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh start, a map closed by one row would refuse the next row's spell for the
        // wrong reason.
        SetUp();
        ReturnSelected = 1;
        Spell(kSpell, c.effect);
        c.prepare();
        Cast(kSpell, 1, 1);
        EXPECT_EQ(c.line3, Line3());
        // A refusal must leave both map and position alone, also when the chosen map fails to load
        // after the place itself was accepted.
        EXPECT_EQ(3, LandID);
        EXPECT_EQ(40, SpriteX);
    }
}

}  // namespace
}  // namespace lnf
