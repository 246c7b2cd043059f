// Database records: every kind of game object read from the record files, and the global
// tables that hold them. Tables are 1-based: record 0 is never a game object (the speech,
// monster and base tables hold exactly what their whole-table files hold, from record 0).
#pragma once

#include <cstdint>

namespace lnf {

struct SpellDef {
    char Name[100];
    int16_t PercentWork;
    int16_t PercentDamageHeal;
    int16_t MPCost;
    int16_t Element;
    int16_t UsedWhere;
    int16_t LevelLearnedAt;
    int16_t Target;
    int16_t AutoLearnedatLvl;
    int32_t MinAmount;   // stored in 16 bits (0..65535) in the spell file
    int32_t MaxAmount;
    int16_t Stuns;
    int16_t Poisons;
    int16_t Stones;
    int16_t Blinds;
    int16_t Confuses;
    int16_t Silences;
    int16_t Effect;
    int16_t AffectsUndead;
    int16_t IgnoreMagDef;
    int16_t RoundDuration;
    int16_t Calculation[3];  // 1 and 2 used; the third selector is SpellCount
    int16_t SpellCount;      // third calculation selector; record 1: number of spells
    char SText1[100];
    char SText2[100];
    char SText3[100];
    char FText1[100];
    char FText2[100];
    char FText3[100];
    int16_t SummonID;
    int16_t TempStats;
};

struct SetupGameDef {
    int16_t StartingX, StartingY;
    int16_t ShipX, ShipY;
    int16_t GItem1, GItem2, GItem3, GItem4, GItem5;
    int16_t CharacterID;
    int16_t MaxLevel;
    int16_t BirdX, BirdY;
};

struct PermFlagsDef {
    int16_t Count;  // record 1: FlagsCount; record 2: TwinLandID
    int16_t X, Y;
    int16_t TX, TY;
    int16_t Type;
    int16_t Amount;
    int16_t ChestID;
    int16_t DayNight;
    int16_t IsVisable;
    int16_t Category;
};

struct NPCDef {
    int16_t SpriteID;
    int16_t SpeechID;
    int16_t Faceing;
    int16_t Face;
    int16_t PX, PY;
    int16_t TFaceing;
    int16_t X, Y;
    int16_t MovingD;
    int16_t DX, DY;
    int16_t Stationary;
    int16_t FlagID;
    int16_t IsVisable;
    int16_t IsDead;
    int16_t NPCCount;  // record 1: number of people
};

struct ReturnDef {
    char Name[100];
    int16_t ReturnShipX, ReturnShipY;
};

struct CharacterDef {
    char Name[100];
    int16_t ClassID;
    int16_t WeaponID, ArmorID, ShieldID, HelmetID, WaistID, LRingID, RRingID;
    int16_t Level;
    int32_t XP;
    int16_t SpriteID;
};

struct SpeechDef {
    char Lines[8][50];  // lines 1..7 shown
    int16_t DialogueType;
    int16_t SpeechLink1;
    int16_t ItemNeededID;
    int16_t BossID;
    int16_t SpeechLink2;
    int16_t JoinPartyID;
    int16_t SpeechCount;
    int16_t NeedSpriteID;
    int16_t ChangeToSpriteID;
    int16_t TurnInvisable;
    int16_t TurnsNPCVisable;
    int16_t OwnShip;
    int16_t TakeItem;
    int16_t GiveItem;
    int16_t NeedClassID;
    int16_t ChangeToClassID;
    int16_t RequiredLevel;
};

struct ClassDef {
    char Name[100];
    uint8_t ArmorElements[11];
    int16_t CommandsStartWith[101];
    int16_t EquipableItemID[501];
    int16_t CommandsStartWithCount;
    int16_t StrPercent, DefPercent, AglPercent, LuckPercent, IntPercent, HastePercent, HPPercent,
        MPPercent;
    int16_t Undead;
    int16_t MagDefPercent;
    int16_t ClassCount;  // record 1: number of classes
    int16_t Immunity[11];
    int16_t MonsterMagic;
    char Nick[10];
};

struct BattleCommandsDef {
    char Name[100];
    int16_t BattleCommandCount;
    int16_t Type;
    int16_t EqualToSpellID;
    int16_t SpellsEnabled[2001];
    int16_t UsedWhere;
};

struct MonsterDef {
    char Name[100];
    int16_t Strength, Defence, Agility, Int, Luck;
    int16_t Pad1;  // the file's alignment gap at offset 110, kept so it round-trips
    int32_t HPMax, MPMax;
    int32_t XP, Gold;
    int16_t ItemsID[4];
    int16_t Elements[10];       // the file stores elements 1..9
    int16_t SpellsEditor[2001]; // indexed by spell id 1..2000; the file stores elements 0..1999
    int16_t SpellsID[2000];
    int16_t SpellsIDCount;
    int16_t Haste;
    int16_t MagDef;
    int16_t Undead;
    int16_t MonsterType;
    int16_t MonsterCount;  // record 1: number of monster pictures
    int16_t Immunity[10];
    int16_t Level;
    int16_t Category;
    int16_t Pad2;  // the file's tail gap at offset 8190
};

struct MapValueDef {
    char Name[255];
    int16_t Outside;
    int16_t Return;
    int16_t DayNightRotation;
    int16_t Size;
    int16_t MapsCount;
    int16_t RandomBattles;
    int16_t MusicID;
};

struct ItemDef {
    uint8_t ItemType;
    uint8_t ArmorElements[11];
    uint8_t PerishableAfter;
    uint8_t StatsBonusType;
    uint8_t EquipmentType;
    uint8_t Cursed;
    uint8_t Priceless;
    uint8_t SkillStats;
    uint8_t SkillType;
    uint8_t GoldUp, XPUp;
    uint8_t FinalAttack, CounterAttack, CounterMagic, LowerSpellMP, LowerAllSpellMP, WalkHP,
        WalkMP, HPAbsorbLink, MPAbsorbLink, WeaponEffect, WeaponElement, WeaponStrbyStats,
        ArmorDefbyStats, EncounterRateChange, UndeadStepReviveChange, DamageSelf, DamageAbsorbHP,
        DamageAbsorbMP, Immunities, CounterMagicbyHP, CounterMagicbyMP;
    uint8_t XYOn;
    char Name[100];
    char Description[100];
    char EquipBy[100];
    char EquipStats[100];  // built at run time, not stored
    char Location[300];
    uint16_t MinAmount, MaxAmount;
    uint16_t DefBonus, AglBonus, HPMaxBonus, MPMaxBonus, LuckBonus, IntBonus;
    uint16_t SpellID;
    uint16_t StrBonus;
    uint16_t ItemCount;  // record 1: number of items
    uint16_t SkillOldCommand, SkillNewCommand;
    uint16_t NewBlockID;
    uint16_t Level;
    int32_t BuyPrice, SellPrice;
};

struct ShopDef {
    char Name[100];
    int32_t ItemID[8];
    int32_t SpeechID[10];
    int16_t ShopType;
    int32_t InnPrice;
    int16_t ItemCount;
    int16_t ShopCount;
    int16_t ChangePrices;
};

struct BattleDef {
    int16_t MonID[1001];
    int16_t BattlesCount;
    int16_t MonMaxCount;
};

struct BaseDef {
    int32_t HPMin, HPMax, MPMin, MPMax;
    int16_t StrengthMin, StrengthMax, DefenceMin, DefenceMax, AgilityMin, AgilityMax, IntMin,
        IntMax, LuckMin, LuckMax, HasteMin, HasteMax;
    int32_t XP;
    int16_t BaseCount;
    int16_t Pad;  // the file's tail gap at offset 46
};

struct MovieDef {
    char Name[100];
    int16_t LandID, CameraX, CameraY;
    int16_t SpriteID[20];
    int16_t SpeechID;
    int16_t Faceing[20], Face[20], X[20], Y[20], IsVisable[20];
};

// Table sizes.
constexpr int kSpells = 2001, kSetupGame = 5, kPermFlags = 301, kNPC = 51, kReturn = 101,
              kCharacters = 101, kSpeeches = 1000, kClass = 101, kBattleCommands = 101,
              kMonsters = 1000, kMapValues = 1001, kItems = 1001, kShops = 501, kBattles = 1001,
              kBase = 500, kMovieScenes = 50, kMovieFrames = 20;

extern SpellDef Spells[kSpells];
extern SetupGameDef SetupGame[kSetupGame];
extern PermFlagsDef PermFlags[kPermFlags];
extern NPCDef NPC[kNPC];
extern ReturnDef Return[kReturn];
extern CharacterDef Characters[kCharacters];
extern SpeechDef Speeches[kSpeeches];
extern ClassDef Class[kClass];
extern BattleCommandsDef BattleCommands[kBattleCommands];
extern MonsterDef Monsters[kMonsters];
extern MapValueDef MapValues[kMapValues];
extern ItemDef Items[kItems];
extern ShopDef Shops[kShops];
extern BattleDef Battles[kBattles];
extern BaseDef Base[kBase];
extern MovieDef Movie[kMovieScenes][kMovieFrames];

}  // namespace lnf
