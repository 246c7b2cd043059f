#include "tools/SampleFields.h"

#include <cstring>
#include <type_traits>

#include "data/LNCStructs.h"

namespace lnf::sample {

namespace {

template <typename Member>
FieldInfo Describe(std::size_t offset, const char* name) {
    using Elem = std::remove_cv_t<std::remove_all_extents_t<Member>>;
    FieldInfo f;
    f.name = name;
    f.offset = offset;
    if constexpr (std::is_same<Elem, char>::value) {
        f.text = true;
        f.elemSize = std::extent<Member, std::rank<Member>::value - 1>::value;
        f.count = static_cast<int>(sizeof(Member) / f.elemSize);
    } else {
        static_assert(std::is_integral<Elem>::value, "sources set integers and texts");
        f.elemSize = sizeof(Elem);
        f.isSigned = std::is_signed<Elem>::value;
        f.count = static_cast<int>(sizeof(Member) / sizeof(Elem));
    }
    return f;
}

#define F(Record, member) Describe<decltype(Record::member)>(offsetof(Record, member), #member)

template <typename Rec, std::size_t N>
RecordKind Kind(const char* name, Rec (&table)[N], int first, int last, std::vector<FieldInfo> fields,
                std::vector<std::string> extra = {}) {
    RecordKind k;
    k.name = name;
    k.table = reinterpret_cast<char*>(&table[0]);
    k.recordSize = sizeof(Rec);
    k.first = first;
    k.last = last;
    k.fields = std::move(fields);
    k.extraKeys = std::move(extra);
    return k;
}

const std::vector<RecordKind>& Kinds() {
    static const std::vector<RecordKind> kinds = {
        Kind("spell", Spells, 1, kSpells - 1,
             {F(SpellDef, Name), F(SpellDef, PercentWork), F(SpellDef, PercentDamageHeal),
              F(SpellDef, MPCost), F(SpellDef, Element), F(SpellDef, UsedWhere),
              F(SpellDef, LevelLearnedAt), F(SpellDef, Target), F(SpellDef, AutoLearnedatLvl),
              F(SpellDef, MinAmount), F(SpellDef, MaxAmount), F(SpellDef, Stuns),
              F(SpellDef, Poisons), F(SpellDef, Stones), F(SpellDef, Blinds), F(SpellDef, Confuses),
              F(SpellDef, Silences), F(SpellDef, Effect), F(SpellDef, AffectsUndead),
              F(SpellDef, IgnoreMagDef), F(SpellDef, RoundDuration), F(SpellDef, Calculation),
              F(SpellDef, SpellCount), F(SpellDef, SText1), F(SpellDef, SText2), F(SpellDef, SText3),
              F(SpellDef, FText1), F(SpellDef, FText2), F(SpellDef, FText3), F(SpellDef, SummonID),
              F(SpellDef, TempStats)}),
        Kind("setup", SetupGame, 1, kSetupGame - 1,
             {F(SetupGameDef, StartingX), F(SetupGameDef, StartingY), F(SetupGameDef, ShipX),
              F(SetupGameDef, ShipY), F(SetupGameDef, GItem1), F(SetupGameDef, GItem2),
              F(SetupGameDef, GItem3), F(SetupGameDef, GItem4), F(SetupGameDef, GItem5),
              F(SetupGameDef, CharacterID), F(SetupGameDef, MaxLevel), F(SetupGameDef, BirdX),
              F(SetupGameDef, BirdY)}),
        Kind("return", Return, 1, kReturn - 1,
             {F(ReturnDef, Name), F(ReturnDef, ReturnShipX), F(ReturnDef, ReturnShipY)}),
        Kind("character", Characters, 1, kCharacters - 1,
             {F(CharacterDef, Name), F(CharacterDef, ClassID), F(CharacterDef, WeaponID),
              F(CharacterDef, ArmorID), F(CharacterDef, ShieldID), F(CharacterDef, HelmetID),
              F(CharacterDef, WaistID), F(CharacterDef, LRingID), F(CharacterDef, RRingID),
              F(CharacterDef, Level), F(CharacterDef, XP), F(CharacterDef, SpriteID)}),
        Kind("speech", Speeches, 1, kSpeeches - 1,
             {F(SpeechDef, Lines), F(SpeechDef, DialogueType), F(SpeechDef, SpeechLink1),
              F(SpeechDef, ItemNeededID), F(SpeechDef, BossID), F(SpeechDef, SpeechLink2),
              F(SpeechDef, JoinPartyID), F(SpeechDef, SpeechCount), F(SpeechDef, NeedSpriteID),
              F(SpeechDef, ChangeToSpriteID), F(SpeechDef, TurnInvisable),
              F(SpeechDef, TurnsNPCVisable), F(SpeechDef, OwnShip), F(SpeechDef, TakeItem),
              F(SpeechDef, GiveItem), F(SpeechDef, NeedClassID), F(SpeechDef, ChangeToClassID),
              F(SpeechDef, RequiredLevel)}),
        Kind("class", Class, 1, kClass - 1,
             {F(ClassDef, Name), F(ClassDef, ArmorElements), F(ClassDef, CommandsStartWith),
              F(ClassDef, EquipableItemID), F(ClassDef, CommandsStartWithCount),
              F(ClassDef, StrPercent), F(ClassDef, DefPercent), F(ClassDef, AglPercent),
              F(ClassDef, LuckPercent), F(ClassDef, IntPercent), F(ClassDef, HastePercent),
              F(ClassDef, HPPercent), F(ClassDef, MPPercent), F(ClassDef, Undead),
              F(ClassDef, MagDefPercent), F(ClassDef, ClassCount), F(ClassDef, Immunity),
              F(ClassDef, MonsterMagic), F(ClassDef, Nick)}),
        Kind("command", BattleCommands, 1, kBattleCommands - 1,
             {F(BattleCommandsDef, Name), F(BattleCommandsDef, BattleCommandCount),
              F(BattleCommandsDef, Type), F(BattleCommandsDef, EqualToSpellID),
              F(BattleCommandsDef, SpellsEnabled), F(BattleCommandsDef, UsedWhere)}),
        Kind("monster", Monsters, 1, kMonsters - 1,
             {F(MonsterDef, Name), F(MonsterDef, Strength), F(MonsterDef, Defence),
              F(MonsterDef, Agility), F(MonsterDef, Int), F(MonsterDef, Luck), F(MonsterDef, HPMax),
              F(MonsterDef, MPMax), F(MonsterDef, XP), F(MonsterDef, Gold), F(MonsterDef, ItemsID),
              F(MonsterDef, Elements), F(MonsterDef, SpellsEditor), F(MonsterDef, SpellsID),
              F(MonsterDef, SpellsIDCount), F(MonsterDef, Haste), F(MonsterDef, MagDef),
              F(MonsterDef, Undead), F(MonsterDef, MonsterType), F(MonsterDef, MonsterCount),
              F(MonsterDef, Immunity), F(MonsterDef, Level), F(MonsterDef, Category)},
             {"Picture"}),
        Kind("map", MapValues, 1, kMapValues - 1,
             {F(MapValueDef, Name), F(MapValueDef, Outside), F(MapValueDef, Return),
              F(MapValueDef, DayNightRotation), F(MapValueDef, Size), F(MapValueDef, MapsCount),
              F(MapValueDef, RandomBattles), F(MapValueDef, MusicID)}),
        Kind("item", Items, 1, kItems - 1,
             {F(ItemDef, ItemType), F(ItemDef, ArmorElements), F(ItemDef, PerishableAfter),
              F(ItemDef, StatsBonusType), F(ItemDef, EquipmentType), F(ItemDef, Cursed),
              F(ItemDef, Priceless), F(ItemDef, SkillStats), F(ItemDef, SkillType),
              F(ItemDef, GoldUp), F(ItemDef, XPUp), F(ItemDef, FinalAttack),
              F(ItemDef, CounterAttack), F(ItemDef, CounterMagic), F(ItemDef, LowerSpellMP),
              F(ItemDef, LowerAllSpellMP), F(ItemDef, WalkHP), F(ItemDef, WalkMP),
              F(ItemDef, HPAbsorbLink), F(ItemDef, MPAbsorbLink), F(ItemDef, WeaponEffect),
              F(ItemDef, WeaponElement), F(ItemDef, WeaponStrbyStats), F(ItemDef, ArmorDefbyStats),
              F(ItemDef, EncounterRateChange), F(ItemDef, UndeadStepReviveChange),
              F(ItemDef, DamageSelf), F(ItemDef, DamageAbsorbHP), F(ItemDef, DamageAbsorbMP),
              F(ItemDef, Immunities), F(ItemDef, CounterMagicbyHP), F(ItemDef, CounterMagicbyMP),
              F(ItemDef, XYOn), F(ItemDef, Name), F(ItemDef, Description), F(ItemDef, EquipBy),
              F(ItemDef, Location), F(ItemDef, MinAmount), F(ItemDef, MaxAmount),
              F(ItemDef, DefBonus), F(ItemDef, AglBonus), F(ItemDef, HPMaxBonus),
              F(ItemDef, MPMaxBonus), F(ItemDef, LuckBonus), F(ItemDef, IntBonus),
              F(ItemDef, SpellID), F(ItemDef, StrBonus), F(ItemDef, ItemCount),
              F(ItemDef, SkillOldCommand), F(ItemDef, SkillNewCommand), F(ItemDef, NewBlockID),
              F(ItemDef, Level), F(ItemDef, BuyPrice), F(ItemDef, SellPrice)}),
        Kind("shop", Shops, 1, kShops - 1,
             {F(ShopDef, Name), F(ShopDef, ItemID), F(ShopDef, SpeechID), F(ShopDef, ShopType),
              F(ShopDef, InnPrice), F(ShopDef, ItemCount), F(ShopDef, ShopCount),
              F(ShopDef, ChangePrices)}),
        Kind("battle", Battles, 1, kBattles - 1,
             {F(BattleDef, MonID), F(BattleDef, BattlesCount), F(BattleDef, MonMaxCount)}),
        Kind("base", Base, 1, kBase - 1,
             {F(BaseDef, HPMin), F(BaseDef, HPMax), F(BaseDef, MPMin), F(BaseDef, MPMax),
              F(BaseDef, StrengthMin), F(BaseDef, StrengthMax), F(BaseDef, DefenceMin),
              F(BaseDef, DefenceMax), F(BaseDef, AgilityMin), F(BaseDef, AgilityMax),
              F(BaseDef, IntMin), F(BaseDef, IntMax), F(BaseDef, LuckMin), F(BaseDef, LuckMax),
              F(BaseDef, HasteMin), F(BaseDef, HasteMax), F(BaseDef, XP), F(BaseDef, BaseCount)}),
    };
    return kinds;
}

#undef F

bool Fits(long long v, std::size_t size, bool isSigned) {
    const int bits = 8 * static_cast<int>(size);
    if (bits >= 64) return true;
    if (isSigned) return v >= -(1LL << (bits - 1)) && v <= (1LL << (bits - 1)) - 1;
    return v >= 0 && v <= (1LL << bits) - 1;
}

void StoreInt(char* p, std::size_t size, long long v) {
    switch (size) {
        case 1: { const uint8_t x = static_cast<uint8_t>(v); std::memcpy(p, &x, 1); break; }
        case 2: { const uint16_t x = static_cast<uint16_t>(v); std::memcpy(p, &x, 2); break; }
        case 4: { const uint32_t x = static_cast<uint32_t>(v); std::memcpy(p, &x, 4); break; }
        default: { const uint64_t x = static_cast<uint64_t>(v); std::memcpy(p, &x, 8); break; }
    }
}

bool Fail(std::string& error, const Assignment& line, const std::string& message) {
    error = line.where + ": " + line.key + ": " + message;
    return false;
}

}  // namespace

const RecordKind* FindRecordKind(const std::string& name) {
    for (const RecordKind& k : Kinds())
        if (name == k.name) return &k;
    return nullptr;
}

bool ApplyAssignment(const RecordKind& kind, int id, const Assignment& line, std::string& error) {
    for (const std::string& extra : kind.extraKeys)
        if (line.key == extra) return true;
    const FieldInfo* field = nullptr;
    for (const FieldInfo& f : kind.fields)
        if (line.key == f.name) field = &f;
    if (!field) return Fail(error, line, std::string("no such field of a ") + kind.name);
    if (id < kind.first || id > kind.last)
        return Fail(error, line, std::string(kind.name) + " " + std::to_string(id) +
                                     " is outside " + std::to_string(kind.first) + ".." +
                                     std::to_string(kind.last));
    const bool isArray = field->count > 1;
    if (isArray != line.hasElements)
        return Fail(error, line, isArray ? "an array: name its elements, as in Field[1] = value"
                                         : "not an array: no element list");
    std::vector<int> elements = line.hasElements ? line.elements : std::vector<int>{0};
    char* record = kind.table + static_cast<std::size_t>(id) * kind.recordSize;
    long long value = 0;
    if (!field->text) {
        if (!ParseInt(line.value, value)) return Fail(error, line, "\"" + line.value + "\" is not a number");
        if (!Fits(value, field->elemSize, field->isSigned))
            return Fail(error, line, std::to_string(value) + " does not fit the field");
    } else if (line.value.size() >= field->elemSize) {
        return Fail(error, line, "the text is " + std::to_string(line.value.size()) +
                                     " characters; at most " + std::to_string(field->elemSize - 1) +
                                     " fit");
    }
    for (int e : elements) {
        if (e < 0 || e >= field->count)
            return Fail(error, line, "element " + std::to_string(e) + " is outside 0.." +
                                         std::to_string(field->count - 1));
        char* p = record + field->offset + static_cast<std::size_t>(e) * field->elemSize;
        if (field->text) {
            std::memset(p, 0, field->elemSize);
            std::memcpy(p, line.value.data(), line.value.size());
        } else {
            StoreInt(p, field->elemSize, value);
        }
    }
    return true;
}

bool ApplySection(const Section& section, std::string& error) {
    const RecordKind* kind = FindRecordKind(section.kind);
    if (!kind) {
        error = section.where + ": unknown record kind \"" + section.kind + "\"";
        return false;
    }
    for (int id : section.ids)
        for (const Assignment& line : section.lines)
            if (!ApplyAssignment(*kind, id, line, error)) return false;
    return true;
}

}  // namespace lnf::sample
