/*
 * Describes the bytes of the save file and of the game-end files as ordered segments over the
 * tables, without reading or writing anything itself. SaveFileLayout and GameEndLayout assemble
 * the segments in file order from the shared helpers above them. The order of the Add calls, and
 * of the fields within each, is the file format: moving, adding or dropping one shifts the bytes
 * after it, and files already on disk would be misread. A change to a world helper alters both
 * kinds of file.
 */
#include "data/SaveLayout.h"

#include "data/Globals.h"

namespace lnf {

using layout::Field;
using layout::FileLayout;
using layout::Rows;
using layout::Segment;

std::string SaveFilePath(int gameId) { return "LNFData/LNFT" + std::to_string(gameId) + ".sav"; }

std::string GameEndPath(int file) { return "LNFData/LN" + std::to_string(file) + "GameEnd.sav"; }

namespace {

// Elements 1..count of several arrays of one record, taken in passes: pass j holds element j
// of each array in turn.
template <typename Rec, std::size_t N>
Segment Passes(Rec (&table)[N], int record, int count, std::initializer_list<Field> arrays) {
    std::vector<Field> fields;
    // Each field is cut to its element 1, which moves on by one element per inner step. For
    // ReturnLandID, ReturnNameID, ReturnX and ReturnY the file holds element 1 of all four, then
    // element 2 of all four, up to element 100.
    for (const Field& f : arrays) fields.push_back(f.Elems(1, 1).Loops(0, f.stride));
    Segment s = Rows(table, record, record, fields);
    // Turns the single-element row into `count` passes. Element 0 is skipped, so each array needs
    // at least count + 1 entries.
    s.innerCount = count;
    return s;
}

// Member p: the name, the 62 two-byte and the 10 four-byte fields, the command passes, the
// linked spells, protections, learned spells and kill counts, the spell lists and the classes
// mastered. The immunity flags are not stored.
void AddMember(FileLayout& l, int p) {
    // Fields are stored in the order listed here, whatever their order in PartyDef. Swapping two
    // of the same width leaves the file size unchanged, so a size check would not notice it.
    l.Add(Rows(Party, p, p,
               {LNF_FIELD(PartyDef, Name),
                // The 62 two-byte fields.
                LNF_FIELD(PartyDef, DamageSelf), LNF_FIELD(PartyDef, DamageHPAbsorb),
                LNF_FIELD(PartyDef, DamageMPAbsorb), LNF_FIELD(PartyDef, UndeadRevive),
                LNF_FIELD(PartyDef, Agility), LNF_FIELD(PartyDef, Agility2),
                LNF_FIELD(PartyDef, Agility3), LNF_FIELD(PartyDef, AI), LNF_FIELD(PartyDef, Armor),
                LNF_FIELD(PartyDef, ArmorStrbyStats), LNF_FIELD(PartyDef, AttackPower),
                LNF_FIELD(PartyDef, AttackPower3), LNF_FIELD(PartyDef, BattleCommandsIDCount),
                LNF_FIELD(PartyDef, CharacterID), LNF_FIELD(PartyDef, ClassID),
                LNF_FIELD(PartyDef, CommandsLearnedCount), LNF_FIELD(PartyDef, CounterAttack),
                LNF_FIELD(PartyDef, CounterWithSpellLink),
                LNF_FIELD(PartyDef, CounterWithSpellLinkbyHP),
                LNF_FIELD(PartyDef, CounterWithSpellLinkbyMP), LNF_FIELD(PartyDef, Dead),
                LNF_FIELD(PartyDef, DefencePower), LNF_FIELD(PartyDef, DefencePower3),
                LNF_FIELD(PartyDef, UndeadRateChange), LNF_FIELD(PartyDef, EncounterRateChange),
                LNF_FIELD(PartyDef, FinalAttackLink), LNF_FIELD(PartyDef, GainHPbyStep),
                LNF_FIELD(PartyDef, GainMPbyStep), LNF_FIELD(PartyDef, GoldUp),
                LNF_FIELD(PartyDef, Haste), LNF_FIELD(PartyDef, Helmet),
                LNF_FIELD(PartyDef, HPAbsorbSpellLink), LNF_FIELD(PartyDef, Int),
                LNF_FIELD(PartyDef, Level), LNF_FIELD(PartyDef, LowerAllSpellLink),
                LNF_FIELD(PartyDef, LowerSpellLink), LNF_FIELD(PartyDef, LRing),
                LNF_FIELD(PartyDef, Luck), LNF_FIELD(PartyDef, Luck2), LNF_FIELD(PartyDef, Luck3),
                LNF_FIELD(PartyDef, MagDef), LNF_FIELD(PartyDef, MapCommandsIDCount),
                LNF_FIELD(PartyDef, MPAbsorbSpellLink), LNF_FIELD(PartyDef, PartyCharCount),
                LNF_FIELD(PartyDef, Poisoned), LNF_FIELD(PartyDef, RRing),
                LNF_FIELD(PartyDef, Shield), LNF_FIELD(PartyDef, SpellsLearnedCount),
                LNF_FIELD(PartyDef, SpriteID), LNF_FIELD(PartyDef, Stamina),
                LNF_FIELD(PartyDef, StaringCharID), LNF_FIELD(PartyDef, Stoned),
                LNF_FIELD(PartyDef, Strength), LNF_FIELD(PartyDef, SummonedBattleLogicID),
                LNF_FIELD(PartyDef, TBattleCommandsIDCount),
                LNF_FIELD(PartyDef, UBattleCommandsIDCount), LNF_FIELD(PartyDef, Waist),
                LNF_FIELD(PartyDef, Weapon), LNF_FIELD(PartyDef, WeaponEffect),
                LNF_FIELD(PartyDef, WeaponElement), LNF_FIELD(PartyDef, WeaponStrbyStats),
                LNF_FIELD(PartyDef, XPUp),
                // The 10 four-byte fields.
                LNF_FIELD(PartyDef, Gold), LNF_FIELD(PartyDef, HP), LNF_FIELD(PartyDef, HPMax),
                LNF_FIELD(PartyDef, HPMax2), LNF_FIELD(PartyDef, HPMax3), LNF_FIELD(PartyDef, MP),
                LNF_FIELD(PartyDef, MPMax), LNF_FIELD(PartyDef, MPMax2),
                LNF_FIELD(PartyDef, MPMax3), LNF_FIELD(PartyDef, XP)}));
    // Element 1 of all eight arrays, from BattleCommandsID to UBattleCommandsID, comes before
    // element 2 of the first. Element 0 is left out.
    l.Add(Passes(Party, p, 100,
                 {LNF_FIELD(PartyDef, BattleCommandsID), LNF_FIELD(PartyDef, BattleSpellsIDCount),
                  LNF_FIELD(PartyDef, CommandsLearned), LNF_FIELD(PartyDef, MapCommandsID),
                  LNF_FIELD(PartyDef, MapSpellsIDCount), LNF_FIELD(PartyDef, ReplaceCommand),
                  LNF_FIELD(PartyDef, TBattleCommandsID), LNF_FIELD(PartyDef, UBattleCommandsID)}));
    l.Add(Rows(Party, p, p,
               {LNF_FIELD(PartyDef, SkillsLinkedtoSpellID).Elems(1, 8),
                LNF_FIELD(PartyDef, ArmorElements).Elems(1, 10),
                LNF_FIELD(PartyDef, SpellsLearned).Elems(1, 2000),
                LNF_FIELD(PartyDef, MonstersDeadCount).Elems(1, 1000)}));
    // The spell lists: for list position k = 1..2000, for command j = 1..100, element [j][k] of
    // the battle list and then of the field list.
    constexpr std::size_t kNextPosition = sizeof(int16_t);
    // The step from [j][k] to [j + 1][k] is a whole row, element 0 included. MapSpellsID is walked
    // with the same step, so the rows of both arrays must have the same size.
    constexpr std::size_t kNextCommand = sizeof(PartyDef::BattleSpellsID[0]);
    // The list position is the slow index and the command the quick one, the reverse of memory
    // order. Each position takes 100 x 2 x 2 = 400 bytes, so battle element [3][2] lies 400 + 2 x
    // 4 = 408 bytes in. The whole block is 2000 x 400 = 800,000 of the member's 808,090 bytes.
    Segment lists = Rows(Party, p, p,
                         {LNF_FIELD(PartyDef, BattleSpellsID[1][1]).Loops(kNextPosition, kNextCommand),
                          LNF_FIELD(PartyDef, MapSpellsID[1][1]).Loops(kNextPosition, kNextCommand)});
    lists.outerCount = 2000;
    lists.innerCount = 100;
    l.Add(lists);
    l.Add(Rows(Party, p, p, {LNF_FIELD(PartyDef, ClassesMastered).Elems(1, 17)}));
}

// What follows the position fields in a world record: the return list in 100 passes, the
// people marks in 1000 passes, and the 2000 flag marks.
template <std::size_t N>
void AddWorldMarks(FileLayout& l, SaveFilesDef (&worlds)[N], int w) {
    // The marks take the same room in both kinds of file: 100 x 8 bytes here, 1000 x 6 for the
    // people and 2000 x 2 for the flags, 10,800 in all.
    l.Add(Passes(worlds, w, 100,
                 {LNF_FIELD(SaveFilesDef, ReturnLandID), LNF_FIELD(SaveFilesDef, ReturnNameID),
                  LNF_FIELD(SaveFilesDef, ReturnX), LNF_FIELD(SaveFilesDef, ReturnY)}));
    l.Add(Passes(worlds, w, 1000,
                 {LNF_FIELD(SaveFilesDef, NPCDead), LNF_FIELD(SaveFilesDef, NPCGiveItem),
                  LNF_FIELD(SaveFilesDef, NPCVisable)}));
    l.Add(Rows(worlds, w, w, {LNF_FIELD(SaveFilesDef, PermFlag).Elems(1, 2000)}));
}

// The first sixteen position fields of a world record, as both files store them.
std::vector<Field> WorldPositionFields() {
    // These fourteen two-byte fields make 28 bytes. The callers append their own before adding the
    // row: a save file goes on with the Bird fields, a game-end file with SpriteX.
    return {LNF_FIELD(SaveFilesDef, DayTime),       LNF_FIELD(SaveFilesDef, GameEnd),
            LNF_FIELD(SaveFilesDef, InShip),        LNF_FIELD(SaveFilesDef, LandID),
            LNF_FIELD(SaveFilesDef, MusicID),       LNF_FIELD(SaveFilesDef, OutsideLandID),
            LNF_FIELD(SaveFilesDef, OutsideX),      LNF_FIELD(SaveFilesDef, OutsideY),
            LNF_FIELD(SaveFilesDef, ReturnCount),   LNF_FIELD(SaveFilesDef, ShipFace),
            LNF_FIELD(SaveFilesDef, ShipLandID),    LNF_FIELD(SaveFilesDef, ShipOwn),
            LNF_FIELD(SaveFilesDef, ShipX),         LNF_FIELD(SaveFilesDef, ShipY)};
}

}  // namespace

FileLayout SaveFileLayout() {
    FileLayout l;
    // Records count from 1, and record 0 is not stored. Ten members of 808,090 bytes put the bag
    // at 8,080,900, the value of kSaveBagAt.
    for (int p = 1; p <= 10; ++p) AddMember(l, p);

    // Only the quantity is stored, so an item's number is its place in the column: item 7 lies 6 x
    // 2 = 12 bytes after kSaveBagAt.
    l.Add(layout::Column(PartyItems, 1, 1000, LNF_FIELD(PartyItemsDef, Quanity)));

    // One slot is 26 two-byte fields, 4 four-byte fields and 1000 SummonDead marks: 52 + 16 + 2000
    // = 2,068 bytes, which must stay equal to kSaveSlotBytes.
    l.Add(Rows(BattleLogic, 1, 13,
               {LNF_FIELD(BattleLogicDef, AI), LNF_FIELD(BattleLogicDef, CharBattleCount),
                LNF_FIELD(BattleLogicDef, CharorMon), LNF_FIELD(BattleLogicDef, Confused),
                LNF_FIELD(BattleLogicDef, ConfusedRound), LNF_FIELD(BattleLogicDef, CritcalHit),
                LNF_FIELD(BattleLogicDef, Dead), LNF_FIELD(BattleLogicDef, FinalSpellsID),
                LNF_FIELD(BattleLogicDef, Haste), LNF_FIELD(BattleLogicDef, HasteGage),
                LNF_FIELD(BattleLogicDef, ItemStolenID), LNF_FIELD(BattleLogicDef, Level),
                LNF_FIELD(BattleLogicDef, MonID), LNF_FIELD(BattleLogicDef, MonsterBattleCount),
                LNF_FIELD(BattleLogicDef, Mug), LNF_FIELD(BattleLogicDef, NoOneHere),
                LNF_FIELD(BattleLogicDef, PartyMemberID), LNF_FIELD(BattleLogicDef, Poisoned),
                LNF_FIELD(BattleLogicDef, ReadTurn), LNF_FIELD(BattleLogicDef, Stoned),
                LNF_FIELD(BattleLogicDef, SummonActivated),
                LNF_FIELD(BattleLogicDef, SummonBattleCount),
                LNF_FIELD(BattleLogicDef, TCharBattleCount),
                LNF_FIELD(BattleLogicDef, TPartyMemberID),
                LNF_FIELD(BattleLogicDef, UPartyMemberID),
                LNF_FIELD(BattleLogicDef, UPartyMemberIDCount),
                // Four-byte fields.
                LNF_FIELD(BattleLogicDef, HP), LNF_FIELD(BattleLogicDef, HPMax),
                LNF_FIELD(BattleLogicDef, MP), LNF_FIELD(BattleLogicDef, MPMax),
                LNF_FIELD(BattleLogicDef, SummonDead).Elems(1, 1000)}));

    // InBird is not stored.
    for (int w = 1; w <= 1000; ++w) {
        // A fresh list for each world, or the fields pushed below would pile up. With those seven
        // the row has 21 fields, 42 bytes, and the 10,800 bytes of marks bring the record to
        // kSaveWorldBytes, 10,842.
        std::vector<Field> position = WorldPositionFields();
        for (const Field& f :
             {LNF_FIELD(SaveFilesDef, BirdFace), LNF_FIELD(SaveFilesDef, BirdLandID),
              LNF_FIELD(SaveFilesDef, BirdOwn), LNF_FIELD(SaveFilesDef, BirdX),
              LNF_FIELD(SaveFilesDef, BirdY), LNF_FIELD(SaveFilesDef, SpriteX),
              LNF_FIELD(SaveFilesDef, SpriteY)})
            position.push_back(f);
        l.Add(Rows(SaveFiles, w, w, position));
        AddWorldMarks(l, SaveFiles, w);
    }

    l.Add(layout::Scalar(BattMsg, "BattMsg"));
    l.Add(layout::Scalar(Speed, "Speed"));
    l.Add(layout::Scalar(EasyMode, "EasyMode"));
    return l;
}

FileLayout GameEndLayout(int file, SaveFilesDef (&worlds)[kGameEndWorlds + 1], uint8_t& blockMask,
                         double& speed) {
    // The layout refers to the caller's worlds, blockMask and speed, so these must outlive it.
    FileLayout l;
    for (int w = 1; w <= kGameEndWorlds; ++w) {
        std::vector<Field> position = WorldPositionFields();
        position.push_back(LNF_FIELD(SaveFilesDef, SpriteX));
        position.push_back(LNF_FIELD(SaveFilesDef, SpriteY));
        // Here BirdOwn follows SpriteY, while a save file has it among the Bird fields. It adds 2
        // bytes per record.
        if (file == 3) position.push_back(LNF_FIELD(SaveFilesDef, BirdOwn));
        l.Add(Rows(worlds, w, w, position));
        AddWorldMarks(l, worlds, w);
    }
    l.Add(layout::Scalar(blockMask, "BlockMask"));
    l.Add(layout::Scalar(speed, "Speed"));
    return l;
}

// Worked out apart from GameEndLayout, so the two must change together. The 9 is BlockMask (1
// byte) plus Speed (8); file 3 gives 100 x 10,834 + 9 = 1,083,409.
std::size_t GameEndFileBytes(int file) {
    return kGameEndWorlds * (file == 3 ? 10834 : 10832) + 9;
}

}  // namespace lnf
