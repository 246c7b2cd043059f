/*
 * Builds, for each record file, the ordered list of segments that ties its bytes to the fields of
 * a global table. Rows keeps all fields of one record together, Column keeps one field of all
 * records together, and the order of the Add calls is the order in the file. Loaders check a file
 * by its total size, so swapping two fields of equal width would pass that check and still put
 * values in the wrong places.
 */
#include "data/RecordLayouts.h"

#include "data/LNCStructs.h"
#include "data/Text.h"

namespace lnf {

using layout::Column;
using layout::Field;
using layout::FileLayout;
using layout::Rows;

// Ids outside 1..3 go to the nearest file number: 0 and -2 give 1, 4 gives 3.
int GameFileNumber(int gameId) { return gameId >= 3 ? 3 : (gameId < 1 ? 1 : gameId); }

std::string RecordFilePath(const char* name) { return std::string("LNFData/") + name; }

std::string SpeechesPath(int gameId) {
    return "LNFData/Speeches" + std::to_string(GameFileNumber(gameId)) + ".dat";
}

// Maps1.dat lies beside the folder Maps1/ that MapFolder names; this file holds the MapValues
// table, the folder holds the maps themselves.
std::string MapValuesPath(int gameId) {
    return "LNFData/Maps" + std::to_string(GameFileNumber(gameId)) + ".dat";
}

namespace {

// One column per field, in the order given, over records first..last.
template <typename Rec, std::size_t N>
void Columns(FileLayout& l, Rec (&table)[N], int first, int last, std::initializer_list<Field> fields) {
    // Each field becomes a segment of its own behind whatever l already holds, so a layout can add
    // more segments after the call, as ItemsLayout and ShopsLayout do. Fields A and B over records
    // 1..3 lie in the file as A1 A2 A3 B1 B2 B3.
    for (const Field& f : fields) l.Add(Column(table, first, last, f));
}

}  // namespace

FileLayout SpeechesLayout() {
    FileLayout l;
    l.Add(Rows(Speeches, 0, kSpeeches - 1,
               {LNF_FIELD(SpeechDef, Lines), LNF_FIELD(SpeechDef, DialogueType),
                LNF_FIELD(SpeechDef, SpeechLink1), LNF_FIELD(SpeechDef, ItemNeededID),
                LNF_FIELD(SpeechDef, BossID), LNF_FIELD(SpeechDef, SpeechLink2),
                LNF_FIELD(SpeechDef, JoinPartyID), LNF_FIELD(SpeechDef, SpeechCount),
                LNF_FIELD(SpeechDef, NeedSpriteID), LNF_FIELD(SpeechDef, ChangeToSpriteID),
                LNF_FIELD(SpeechDef, TurnInvisable), LNF_FIELD(SpeechDef, TurnsNPCVisable),
                LNF_FIELD(SpeechDef, OwnShip), LNF_FIELD(SpeechDef, TakeItem),
                LNF_FIELD(SpeechDef, GiveItem), LNF_FIELD(SpeechDef, NeedClassID),
                LNF_FIELD(SpeechDef, ChangeToClassID), LNF_FIELD(SpeechDef, RequiredLevel)}));
    return l;
}

// The file's record is 8192 bytes: element 0 of Elements is not stored (the file holds
// elements 1..9), nor element 2000 of SpellsEditor (kept one longer in memory so that spell id
// 2000 has a flag). Pad1 and Pad2 are the file's two gap words.
FileLayout MonstersLayout() {
    FileLayout l;
    // Elems takes a first element and a count: (1, 9) is elements 1..9, (0, 2000) is elements
    // 0..1999. A load leaves the elements outside these runs as they were. The gap words are
    // listed because every byte of the record must be accounted for; without Pad1, HPMax and all
    // that follows would be read from the wrong place.
    l.Add(Rows(Monsters, 0, kMonsters - 1,
               {LNF_FIELD(MonsterDef, Name), LNF_FIELD(MonsterDef, Strength),
                LNF_FIELD(MonsterDef, Defence), LNF_FIELD(MonsterDef, Agility),
                LNF_FIELD(MonsterDef, Int), LNF_FIELD(MonsterDef, Luck),
                LNF_FIELD(MonsterDef, Pad1), LNF_FIELD(MonsterDef, HPMax),
                LNF_FIELD(MonsterDef, MPMax), LNF_FIELD(MonsterDef, XP),
                LNF_FIELD(MonsterDef, Gold), LNF_FIELD(MonsterDef, ItemsID),
                LNF_FIELD(MonsterDef, Elements).Elems(1, 9),
                LNF_FIELD(MonsterDef, SpellsEditor).Elems(0, 2000),
                LNF_FIELD(MonsterDef, SpellsID), LNF_FIELD(MonsterDef, SpellsIDCount),
                LNF_FIELD(MonsterDef, Haste), LNF_FIELD(MonsterDef, MagDef),
                LNF_FIELD(MonsterDef, Undead), LNF_FIELD(MonsterDef, MonsterType),
                LNF_FIELD(MonsterDef, MonsterCount), LNF_FIELD(MonsterDef, Immunity),
                LNF_FIELD(MonsterDef, Level), LNF_FIELD(MonsterDef, Category),
                LNF_FIELD(MonsterDef, Pad2)}));
    return l;
}

FileLayout BaseLayout() {
    FileLayout l;
    // Pad completes the 48-byte record; without it, each record after the first would be read from
    // too early in the file.
    l.Add(Rows(Base, 0, kBase - 1,
               {LNF_FIELD(BaseDef, HPMin), LNF_FIELD(BaseDef, HPMax), LNF_FIELD(BaseDef, MPMin),
                LNF_FIELD(BaseDef, MPMax), LNF_FIELD(BaseDef, StrengthMin),
                LNF_FIELD(BaseDef, StrengthMax), LNF_FIELD(BaseDef, DefenceMin),
                LNF_FIELD(BaseDef, DefenceMax), LNF_FIELD(BaseDef, AgilityMin),
                LNF_FIELD(BaseDef, AgilityMax), LNF_FIELD(BaseDef, IntMin),
                LNF_FIELD(BaseDef, IntMax), LNF_FIELD(BaseDef, LuckMin),
                LNF_FIELD(BaseDef, LuckMax), LNF_FIELD(BaseDef, HasteMin),
                LNF_FIELD(BaseDef, HasteMax), LNF_FIELD(BaseDef, XP),
                LNF_FIELD(BaseDef, BaseCount), LNF_FIELD(BaseDef, Pad)}));
    return l;
}

// Scene s, frame f is record s x 20 + f of the file: the two-dimensional table in row order.
FileLayout MovieLayout() {
    layout::Segment s;
    // Filled in by hand from the address of the first frame, so that the two-dimensional table is
    // walked as one flat run. This works because the scenes of a C++ array lie one after another
    // without a gap.
    s.base = reinterpret_cast<char*>(&Movie[0][0]);
    s.recordSize = sizeof(MovieDef);
    s.first = 0;
    // 50 x 20 frames give records 0..999. Scene 2, frame 3 is record 2 x 20 + 3 = 43.
    s.last = kMovieScenes * kMovieFrames - 1;
    s.fields = {LNF_FIELD(MovieDef, Name),     LNF_FIELD(MovieDef, LandID),
                LNF_FIELD(MovieDef, CameraX),  LNF_FIELD(MovieDef, CameraY),
                LNF_FIELD(MovieDef, SpriteID), LNF_FIELD(MovieDef, SpeechID),
                LNF_FIELD(MovieDef, Faceing),  LNF_FIELD(MovieDef, Face),
                LNF_FIELD(MovieDef, X),        LNF_FIELD(MovieDef, Y),
                LNF_FIELD(MovieDef, IsVisable)};
    FileLayout l;
    l.Add(s);
    return l;
}

FileLayout SetupGameLayout() {
    FileLayout l;
    l.Add(Rows(SetupGame, 1, 4,
               {LNF_FIELD(SetupGameDef, StartingX), LNF_FIELD(SetupGameDef, StartingY),
                LNF_FIELD(SetupGameDef, ShipX), LNF_FIELD(SetupGameDef, ShipY),
                LNF_FIELD(SetupGameDef, GItem1), LNF_FIELD(SetupGameDef, GItem2),
                LNF_FIELD(SetupGameDef, GItem3), LNF_FIELD(SetupGameDef, GItem4),
                LNF_FIELD(SetupGameDef, GItem5), LNF_FIELD(SetupGameDef, CharacterID),
                LNF_FIELD(SetupGameDef, MaxLevel), LNF_FIELD(SetupGameDef, BirdX),
                LNF_FIELD(SetupGameDef, BirdY)}));
    return l;
}

// Three columns of 500 entries; entries 1..100 are the return points, entries 101..500
// belong to no record (passed over on read, zeros on write).
FileLayout ReturnLayout() {
    // The array length kReturn counts record 0, which is not stored, so kPoints is 100 and kUnused
    // is 500 - 100 = 400. If the table grows, the gaps shrink by as much and the file keeps its
    // size, up to 500 points.
    constexpr int kPoints = kReturn - 1, kEntries = 500, kUnused = kEntries - kPoints;
    FileLayout l;
    l.Add(Column(Return, 1, kPoints, LNF_FIELD(ReturnDef, Name)));
    // Every column is filled up to 500 entries before the next one starts, so each gap must
    // directly follow its own column. With a Name of 100 bytes this gap is 400 x 100 = 40,000
    // bytes; the ones after the ship columns are 400 x 2 = 800 each.
    l.Add(layout::Skipped(kUnused * sizeof(ReturnDef::Name), "Name of entries 101..500"));
    l.Add(Column(Return, 1, kPoints, LNF_FIELD(ReturnDef, ReturnShipX)));
    l.Add(layout::Skipped(kUnused * 2, "ReturnShipX of entries 101..500"));
    l.Add(Column(Return, 1, kPoints, LNF_FIELD(ReturnDef, ReturnShipY)));
    l.Add(layout::Skipped(kUnused * 2, "ReturnShipY of entries 101..500"));
    return l;
}

FileLayout BattlesLayout() {
    // The array length includes record 0, so the last record is one less, here 1000. The other
    // column files find their last record the same way, and a load leaves record 0 of their tables
    // alone.
    const int last = kBattles - 1;
    FileLayout l;
    // A battle takes 2 + 2 + 1000 x 2 = 2004 bytes over three columns. In the MonID column the
    // 1000 elements of one battle stay together before those of the next.
    Columns(l, Battles, 1, last,
            {LNF_FIELD(BattleDef, BattlesCount), LNF_FIELD(BattleDef, MonMaxCount),
             LNF_FIELD(BattleDef, MonID).Elems(1, 1000)});
    return l;
}

FileLayout CharactersLayout() {
    const int last = kCharacters - 1;
    FileLayout l;
    Columns(l, Characters, 1, last,
            {LNF_FIELD(CharacterDef, Name), LNF_FIELD(CharacterDef, ArmorID),
             LNF_FIELD(CharacterDef, ClassID), LNF_FIELD(CharacterDef, HelmetID),
             LNF_FIELD(CharacterDef, Level), LNF_FIELD(CharacterDef, LRingID),
             LNF_FIELD(CharacterDef, RRingID), LNF_FIELD(CharacterDef, ShieldID),
             LNF_FIELD(CharacterDef, SpriteID), LNF_FIELD(CharacterDef, WaistID),
             LNF_FIELD(CharacterDef, WeaponID), LNF_FIELD(CharacterDef, XP)});
    return l;
}

FileLayout MapValuesLayout() {
    const int last = kMapValues - 1;
    FileLayout l;
    Columns(l, MapValues, 1, last,
            {LNF_FIELD(MapValueDef, Name), LNF_FIELD(MapValueDef, DayNightRotation),
             LNF_FIELD(MapValueDef, MapsCount), LNF_FIELD(MapValueDef, Outside),
             LNF_FIELD(MapValueDef, Return), LNF_FIELD(MapValueDef, Size),
             LNF_FIELD(MapValueDef, RandomBattles), LNF_FIELD(MapValueDef, MusicID)});
    return l;
}

// EquipStats is not stored. The last block is 1000 passes: pass i holds the ten protection
// bytes of item i followed by the XYOn byte of every item, so XYOn is read 1000 times (the
// last pass stays) and written alike in every pass.
FileLayout ItemsLayout() {
    const int last = kItems - 1;
    FileLayout l;
    Columns(l, Items, 1, last,
            {LNF_FIELD(ItemDef, Description), LNF_FIELD(ItemDef, Name),
             LNF_FIELD(ItemDef, EquipBy), LNF_FIELD(ItemDef, Cursed),
             LNF_FIELD(ItemDef, EquipmentType), LNF_FIELD(ItemDef, ItemType),
             LNF_FIELD(ItemDef, PerishableAfter), LNF_FIELD(ItemDef, Priceless),
             LNF_FIELD(ItemDef, SkillStats), LNF_FIELD(ItemDef, SkillType),
             LNF_FIELD(ItemDef, StatsBonusType), LNF_FIELD(ItemDef, AglBonus),
             LNF_FIELD(ItemDef, DefBonus), LNF_FIELD(ItemDef, HPMaxBonus),
             LNF_FIELD(ItemDef, IntBonus), LNF_FIELD(ItemDef, ItemCount),
             LNF_FIELD(ItemDef, LuckBonus), LNF_FIELD(ItemDef, MaxAmount),
             LNF_FIELD(ItemDef, MinAmount), LNF_FIELD(ItemDef, MPMaxBonus),
             LNF_FIELD(ItemDef, NewBlockID), LNF_FIELD(ItemDef, SkillNewCommand),
             LNF_FIELD(ItemDef, SkillOldCommand), LNF_FIELD(ItemDef, SpellID),
             LNF_FIELD(ItemDef, StrBonus), LNF_FIELD(ItemDef, BuyPrice),
             LNF_FIELD(ItemDef, SellPrice), LNF_FIELD(ItemDef, Location),
             LNF_FIELD(ItemDef, Level),
             // The 23 one-byte skill columns.
             LNF_FIELD(ItemDef, GoldUp), LNF_FIELD(ItemDef, XPUp),
             LNF_FIELD(ItemDef, FinalAttack), LNF_FIELD(ItemDef, CounterAttack),
             LNF_FIELD(ItemDef, CounterMagic), LNF_FIELD(ItemDef, LowerSpellMP),
             LNF_FIELD(ItemDef, LowerAllSpellMP), LNF_FIELD(ItemDef, WalkHP),
             LNF_FIELD(ItemDef, WalkMP), LNF_FIELD(ItemDef, HPAbsorbLink),
             LNF_FIELD(ItemDef, MPAbsorbLink), LNF_FIELD(ItemDef, WeaponEffect),
             LNF_FIELD(ItemDef, WeaponElement), LNF_FIELD(ItemDef, WeaponStrbyStats),
             LNF_FIELD(ItemDef, ArmorDefbyStats), LNF_FIELD(ItemDef, EncounterRateChange),
             LNF_FIELD(ItemDef, UndeadStepReviveChange), LNF_FIELD(ItemDef, DamageSelf),
             LNF_FIELD(ItemDef, DamageAbsorbHP), LNF_FIELD(ItemDef, DamageAbsorbMP),
             LNF_FIELD(ItemDef, Immunities), LNF_FIELD(ItemDef, CounterMagicbyHP),
             LNF_FIELD(ItemDef, CounterMagicbyMP)});
    // OfRecords runs XYOn over all items within one record of this segment, so a pass is 10 + 1000
    // bytes and the block 1000 x 1010 = 1,010,000. The columns above take the other 669 bytes an
    // item. An XYOn value changed in a single pass of a file has no lasting effect unless that is
    // the last pass.
    l.Add(Rows(Items, 1, last,
               {LNF_FIELD(ItemDef, ArmorElements).Elems(1, 10),
                LNF_FIELD(ItemDef, XYOn).OfRecords(Items, 1, last)}));
    return l;
}

FileLayout ShopsLayout() {
    const int last = kShops - 1;
    FileLayout l;
    Columns(l, Shops, 1, last,
            {LNF_FIELD(ShopDef, Name), LNF_FIELD(ShopDef, ItemCount), LNF_FIELD(ShopDef, ShopCount),
             LNF_FIELD(ShopDef, ShopType), LNF_FIELD(ShopDef, InnPrice)});
    // Every element is a column of its own: the first item of all 500 shops, then the second item
    // of all shops. One Elems(1, 7) column would have the same size but keep each shop's seven
    // items together, which is another order.
    for (int e = 1; e <= 7; ++e) l.Add(Column(Shops, 1, last, LNF_FIELD(ShopDef, ItemID).Elems(e, 1)));
    // The speech columns start only after all seven item columns, so the two loops must not be
    // merged.
    for (int e = 1; e <= 7; ++e)
        l.Add(Column(Shops, 1, last, LNF_FIELD(ShopDef, SpeechID).Elems(e, 1)));
    l.Add(Column(Shops, 1, last, LNF_FIELD(ShopDef, ChangePrices)));
    return l;
}

namespace {
// Gives text such as spell 12 "Fire" to name one record. The name is read from the table at the
// time of the call, and record must be a valid index, as it is not checked here.
std::string SpellLabel(int record) {
    return "spell " + std::to_string(record) + " \"" + TextOf(Spells[record].Name) + "\"";
}
}  // namespace

// SpellCount, the third calculation selector, is stored twice (the 6th and the 18th two-byte
// columns): read into the same field, the 18th stays. MinAmount is stored as an unsigned 16-bit
// item; the writer refuses a value outside 0..65535 instead of cutting it.
FileLayout SpellsLayout() {
    const int last = kSpells - 1;
    FileLayout l;
    // Dropping either SpellCount would shorten the file by 2000 x 2 = 4000 bytes and move every
    // later column. A save makes the two equal even where the loaded file had different values.
    // InFile(2, false) sets the stored width and an unsigned reading, so 40000 comes back as 40000
    // and not as a negative number.
    Columns(l, Spells, 1, last,
            {LNF_FIELD(SpellDef, Name), LNF_FIELD(SpellDef, FText1), LNF_FIELD(SpellDef, FText2),
             LNF_FIELD(SpellDef, FText3), LNF_FIELD(SpellDef, SText1), LNF_FIELD(SpellDef, SText2),
             LNF_FIELD(SpellDef, SText3),
             // The 23 two-byte columns.
             LNF_FIELD(SpellDef, AffectsUndead), LNF_FIELD(SpellDef, AutoLearnedatLvl),
             LNF_FIELD(SpellDef, Blinds), LNF_FIELD(SpellDef, Calculation[1]),
             LNF_FIELD(SpellDef, Calculation[2]), LNF_FIELD(SpellDef, SpellCount),
             LNF_FIELD(SpellDef, Confuses), LNF_FIELD(SpellDef, Effect),
             LNF_FIELD(SpellDef, Element), LNF_FIELD(SpellDef, IgnoreMagDef),
             LNF_FIELD(SpellDef, LevelLearnedAt), LNF_FIELD(SpellDef, MPCost),
             LNF_FIELD(SpellDef, PercentDamageHeal), LNF_FIELD(SpellDef, PercentWork),
             LNF_FIELD(SpellDef, Poisons), LNF_FIELD(SpellDef, RoundDuration),
             LNF_FIELD(SpellDef, Silences), LNF_FIELD(SpellDef, SpellCount),
             LNF_FIELD(SpellDef, Stones), LNF_FIELD(SpellDef, Stuns),
             LNF_FIELD(SpellDef, SummonID), LNF_FIELD(SpellDef, Target),
             LNF_FIELD(SpellDef, UsedWhere),
             //
             LNF_FIELD(SpellDef, MaxAmount), LNF_FIELD(SpellDef, MinAmount).InFile(2, false),
             LNF_FIELD(SpellDef, TempStats)});
    l.recordLabel = &SpellLabel;
    return l;
}

FileLayout BattleCommandsLayout() {
    const int last = kBattleCommands - 1;
    FileLayout l;
    // Elements 1..2000 of SpellsEnabled cover the same range as the stored records of Spells;
    // element 0 stays in memory only. Each command's 2000 elements lie together, and a command
    // takes 4108 bytes in all.
    Columns(l, BattleCommands, 1, last,
            {LNF_FIELD(BattleCommandsDef, Name), LNF_FIELD(BattleCommandsDef, BattleCommandCount),
             LNF_FIELD(BattleCommandsDef, EqualToSpellID), LNF_FIELD(BattleCommandsDef, Type),
             LNF_FIELD(BattleCommandsDef, UsedWhere),
             LNF_FIELD(BattleCommandsDef, SpellsEnabled).Elems(1, 2000)});
    return l;
}

FileLayout ClassLayout() {
    const int last = kClass - 1;
    FileLayout l;
    // Unlike ItemID in ShopsLayout, an array here is one column: elements 1..100 of
    // CommandsStartWith for class 1, then those for class 2, up to class 100. The runs start at
    // element 1, so a load does not touch element 0. A class takes 1366 bytes in all.
    Columns(l, Class, 1, last,
            {LNF_FIELD(ClassDef, Name),
             // The 11 two-byte columns.
             LNF_FIELD(ClassDef, AglPercent), LNF_FIELD(ClassDef, ClassCount),
             LNF_FIELD(ClassDef, CommandsStartWithCount), LNF_FIELD(ClassDef, DefPercent),
             LNF_FIELD(ClassDef, HastePercent), LNF_FIELD(ClassDef, HPPercent),
             LNF_FIELD(ClassDef, IntPercent), LNF_FIELD(ClassDef, LuckPercent),
             LNF_FIELD(ClassDef, MagDefPercent), LNF_FIELD(ClassDef, MPPercent),
             LNF_FIELD(ClassDef, StrPercent),
             // Runs of array elements, record by record.
             LNF_FIELD(ClassDef, CommandsStartWith).Elems(1, 100),
             LNF_FIELD(ClassDef, EquipableItemID).Elems(1, 500),
             LNF_FIELD(ClassDef, Immunity).Elems(1, 10),
             LNF_FIELD(ClassDef, ArmorElements).Elems(1, 10),
             //
             LNF_FIELD(ClassDef, MonsterMagic), LNF_FIELD(ClassDef, Undead),
             LNF_FIELD(ClassDef, Nick)});
    return l;
}

}  // namespace lnf
