// The code values of record fields and shared globals, under the game's own names: one home
// for every code that more than one part of the game reads or writes. Codes that belong to one
// owner stay with it: tune and sound numbers (engine/Audio.h), datafile object numbers
// (engine/Datafiles.h), key entries and joystick slots (data/LNFMaps.h).
#pragma once

#include <cstdint>

namespace lnf {

// --- Record fields -------------------------------------------------------------------------

// Command kinds (BattleCommandsDef::Type).
enum CommandTypeCode : int16_t {
    CommandTypeAttack = 1,
    CommandTypeMagic = 2,
    CommandTypeSteal = 4,
    CommandTypeSkill = 6,
    CommandTypeExamine = 7,
    CommandTypeMug = 9,
    CommandTypeItem = 12,
    CommandTypeRun = 13,
    CommandTypeAttack2 = 14,
    CommandTypeAttack4 = 15,
    CommandTypeAttack8 = 16,
    CommandTypeAttackAll = 17,
    CommandTypeMonsterMagic = 18,
};

// Where a command or a spell is used (BattleCommandsDef::UsedWhere, SpellDef::UsedWhere).
enum UsedWhereCode : int16_t {
    UsedWhereBattle = 0,
    UsedWhereField = 1,
    UsedWhereBoth = 2,
};

// Item kinds (ItemDef::ItemType).
enum ItemTypeCode : uint8_t {
    ItemTypeEquipment = 0,
    ItemTypeSpell = 1,
    ItemTypeSpellBook = 2,
    ItemTypeSeed = 3,
    ItemTypeKey = 4,
    ItemTypePlain = 5,
};

// Equipment kinds of an item (ItemDef::EquipmentType); 0 is not equipment.
enum EquipmentTypeCode : uint8_t {
    EquipmentTypeWeapon = 1,
    EquipmentTypeArmor = 2,
    EquipmentTypeShield = 3,
    EquipmentTypeHelmet = 4,
    EquipmentTypeWaist = 5,
    EquipmentTypeRing = 6,
};

// Command skills of an item (ItemDef::SkillType).
enum SkillTypeCode : uint8_t {
    SkillTypeAddCommand = 1,
    SkillTypeReplaceCommand = 2,
};

// Link slots of PartyDef::SkillsLinkedtoSpellID (the spell each linked item skill casts), also
// the counter move under way (CounterM).
enum LinkSlot : int {
    LinkedFinalAttack = 1,
    LinkedCounterMagic = 2,
    LinkedLowerSpellMP = 3,
    LinkedHPAbsorb = 4,
    LinkedMPAbsorb = 5,
    LinkedWeaponEffect = 6,
    LinkedCounterMagicbyHP = 7,
    LinkedCounterMagicbyMP = 8,
};

// Flag square kinds (PermFlagsDef::Type); 0 is an ordinary square.
enum FlagTypeCode : int16_t {
    FlagTypeTeleport = 1,
    FlagTypeHiddenItem = 2,
    FlagTypeGoldChest = 3,
    FlagTypeItemChest = 4,
    FlagTypeDoor = 5,
    FlagTypeShop = 6,
    FlagTypeCounter = 7,
    FlagTypeReturnSquare = 8,
    FlagTypeOutsidePoint = 9,
    FlagTypeKeySpot = 10,
};

// When a teleport square works (PermFlagsDef::DayNight).
enum DayNightCode : int16_t {
    DayNightAny = 0,
    DayNightDay = 1,    // day or dawn
    DayNightNight = 2,  // night or dusk
};

// Tile effects of a layer-1 block on every step (BlocksDef::HPMPType); 0 is none.
enum HPMPTypeCode : int16_t {
    HPMPTypeHurtHP = 1,
    HPMPTypeHurtMP = 2,
    HPMPTypeHurtBoth = 3,
    HPMPTypeHealHP = 4,
    HPMPTypeHealMP = 5,
    HPMPTypeHealBoth = 6,
    HPMPTypeEncounters = 7,
};

// Walking codes of the solidity grid (SolidsDef::Passable); the one-way codes come only from
// layer-1 blocks (BlocksDef::Passable).
enum PassableCode : uint8_t {
    PassableFree = 0,
    PassableBlocked = 1,
    PassableUpOnly = 2,
    PassableRightOnly = 3,
    PassableDownOnly = 4,
    PassableLeftOnly = 5,
};

// What a spell does (SpellDef::Effect); 0, 18 and any other value have no effect part.
enum SpellEffectCode : int16_t {
    EffectDamage = 1,
    EffectHealHP = 2,
    EffectHealMP = 3,
    EffectHealBoth = 4,
    EffectDrainHP = 5,
    EffectDrainMP = 6,
    EffectDrainBoth = 7,
    EffectReflect = 8,
    EffectRegenHP = 9,
    EffectRegenMP = 10,
    EffectRegenBoth = 11,
    EffectReturn = 12,
    EffectOutside = 13,
    EffectRepel = 14,
    EffectInstantDeath = 15,
    EffectDoom = 16,
    EffectPayback = 17,
    EffectRevive = 19,
    EffectFullRevive = 20,
    EffectSummon = 21,
    EffectPercentDamage = 22,
    EffectHealPercentHP = 23,
    EffectHealPercentMP = 24,
    EffectLastSquare = 25,
    EffectLight = 26,
    EffectBuff = 27,
    EffectDebuff = 28,
};

// Values of a spell's six status fields (SpellDef::Poisons ... Confuses).
enum StatusFieldCode : int16_t {
    StatusInflict = 1,
    StatusCure = 2,
};

// The status index shared by the immunity fields of members, classes, items and monsters.
enum ImmunityIndex : int {
    ImmunityPoison = 1,
    ImmunityStun = 2,
    ImmunityStone = 3,
    ImmunitySilence = 4,
    ImmunityBlind = 5,
    ImmunityConfuse = 6,
    ImmunityInstantDeath = 7,
};

// Regeneration of a battle slot at every round end (BattleLogicDef::Regened); 0 is none.
enum RegenedCode : int16_t {
    RegenedHP = 1,
    RegenedMP = 2,
    RegenedBoth = 3,
};

// The power selectors of a spell (SpellDef::Calculation[1], [2] and the third, SpellCount).
enum CalculationCode : int16_t {
    CalculationStr = 0,
    CalculationDef = 1,
    CalculationAgl = 2,
    CalculationInt = 3,
    CalculationLuck = 4,
    CalculationHP = 5,
    CalculationMP = 6,
    CalculationHPMax = 7,
    CalculationMPMax = 8,
    CalculationMagDef = 9,
};

// The statistic a buff or debuff changes (SpellDef::TempStats).
enum TempStatsKind : int16_t {
    TempStatsStr = 1,
    TempStatsDef = 2,
    TempStatsAgl = 3,
    TempStatsInt = 4,
    TempStatsLuck = 5,
    TempStatsHaste = 6,
    TempStatsHPMax = 7,
    TempStatsMPMax = 8,
};

// Behaviour of a monster or summon (MonsterDef::MonsterType).
enum MonsterTypeCode : int16_t {
    MonsterTypeFighter = 0,
    MonsterTypeHalfCaster = 1,
    MonsterTypeCaster = 2,
    MonsterTypeHunter = 3,
};

// Damage rule of an element (MonsterDef::Elements[e], PartyDef::ArmorElements[e]); any other
// value is normal damage.
enum ProtectionCode : int16_t {
    ProtectionNormal = 0,
    ProtectionWeak = 1,
    ProtectionHalf = 2,
    ProtectionImmune = 3,
    ProtectionAbsorb = 4,
};

// Elements of a weapon or spell; protections exist for 1..7.
enum ElementCode : int16_t {
    ElementNone = 0,
    ElementFire = 1,
    ElementLight = 7,
};

// What sets the range of a member's strike (PartyDef::WeaponStrbyStats); any other value is
// the attack power.
enum StrbyStatsCode : int16_t {
    StrbyStatsPower = 0,
    StrbyStatsHP = 1,
    StrbyStatsMP = 2,
    StrbyStatsLevel = 3,
    StrbyStatsLostHP = 4,
    StrbyStatsLostMP = 5,
};

// Spell targets (SpellDef::Target).
enum SpellTargetCode : int16_t {
    TargetSelf = 0,
    TargetOneAlly = 1,
    TargetAllAllies = 2,
    TargetOneEnemy = 3,
    TargetAllEnemies = 4,
    TargetEveryone = 5,
    TargetRandom = 6,
};

// Kinds of a shop record (ShopDef::ShopType).
enum ShopTypeCode : int16_t {
    ShopTypeShop = 0,
    ShopTypeInn = 1,
};

// Price rules of a shop (ShopDef::ChangePrices); any other value sells at the item's BuyPrice.
enum ChangePricesCode : int16_t {
    ChangePricesThreeQuarters = 1,
    ChangePricesHalf = 2,
    ChangePricesQuarter = 3,
    ChangePricesDouble = 4,
};

// Day-and-night kinds of a map (MapValueDef::DayNightRotation).
enum DayNightRotationCode : int16_t {
    DayNightRotationNight = 3,  // always night
};

// What a Confirm on a speech does (SpeechDef::DialogueType).
enum DialogueTypeCode : int16_t {
    DialogueTypePlain = 0,
    DialogueTypeYesNo = 1,
    DialogueTypePriest = 2,
    DialogueTypeNeedItem = 3,
    DialogueTypeJoin = 4,
    DialogueTypeBoss = 5,
    DialogueTypeSpriteCheck = 6,
    DialogueTypeChangeSprite = 7,
    DialogueTypeGift = 8,
    DialogueTypeGameEnd = 9,
    DialogueTypeLevelCheck = 10,
    DialogueTypeClassCheck = 11,
    DialogueTypeClassChange = 12,
    DialogueTypeRemoveCurse = 13,
    DialogueTypeRename = 14,
    DialogueTypeSuperBoss = 15,
    DialogueTypeMastered = 16,
};

// The vehicle a speech gives (SpeechDef::OwnShip).
enum OwnShipCode : int16_t {
    OwnShipShip = 1,
    OwnShipBird = 2,
};

// --- Shared globals ------------------------------------------------------------------------

// Main-loop modes (GameStart).
enum GameStartMode : int16_t {
    GameStartSelect = 0,
    GameStartStory = 1,
    GameStartPlay = 2,
    GameStartDead = 99,
    GameStartTitle = 111,
};

// The logical button when nothing is pressed (JButton); otherwise a joystick button number.
constexpr int16_t JButtonNone = 100;

// The result-pause handshake (PauseSwitch).
enum PauseSwitchCode : int16_t {
    PauseSwitchOff = 0,
    PauseSwitchArmed = 1,
    PauseSwitchWait = 2,
};

// Result pauses that are not a length in ms (RTime).
enum RTimeCode : int {
    RTimeBattleOver = 7777,
    RTimeLevelUp = 7778,
    RTimeWaitButton = 10000,
};

// Field-menu levels (MenuStage), also the index of each level's cursor in Menu.
enum MenuStageCode : int16_t {
    MenuStageNone = 0,
    MenuStageMain = 1,
    MenuStageStatusWho = 3,
    MenuStageStatus = 4,
    MenuStageTactics = 5,
    MenuStageBattleOrder = 6,
    MenuStageCommandOrderWho = 7,
    MenuStageCommandOrder = 8,
    MenuStageEquipWho = 12,
    MenuStageEquipSlot = 13,
    MenuStageEquipWhat = 14,
    MenuStageLinkCommand = 15,
    MenuStageLinkSpell = 16,
    MenuStageItems = 21,
    MenuStageItemTarget = 22,
    MenuStageItemResult = 23,
    MenuStageItemNothing = 24,
    MenuStageCaster = 25,
    MenuStageAbilities = 26,
    MenuStageSpells = 27,
    MenuStageSpellTarget = 28,
    MenuStageSpellResult = 29,
    MenuStageViewBorder = 30,
    MenuStagePause = 50,
    MenuStageReturnTo = 99,
    MenuStageMsgSpeed = 533,
    MenuStageDifficulty = 535,
    MenuStageKeyItemResult = 795,
    MenuStageGroupSpellResult = 856,
    MenuStageSeedResult = 895,
    MenuStageStatusSpells = 897,
    MenuStageStatusSkills = 899,
};

// Shop and inn dialogue stages (ShopStage).
enum ShopStageCode : int16_t {
    ShopStageNone = 0,
    ShopStageWelcome = 1,
    ShopStageBuy = 2,
    ShopStageSell = 3,
    ShopStageBought = 10,
    ShopStageCantBuy = 20,
    ShopStageSold = 30,
    ShopStageCancel = 40,
    ShopStageInnNight = 200,
    ShopStageInnNoGold = 300,
    ShopStageInnCancel = 400,
    ShopStageInnFarewell = 500,
};

// Step directions (DirectBool), also the slide of a person (NPCDef::MovingD).
enum DirectBoolCode : int {
    DirectBoolNone = 0,
    DirectBoolUp = 1,
    DirectBoolRight = 2,
    DirectBoolDown = 3,
    DirectBoolLeft = 4,
};

// Facings of the player (Faceing) and of a person (NPCDef::Faceing, TFaceing).
enum FaceingCode : int {
    FaceingDown = 1,
    FaceingUp = 2,
    FaceingRight = 3,
    FaceingLeft = 4,
};

// Times of day (DayTime).
enum DayTimeCode : int16_t {
    DayTimeDawn = 0,
    DayTimeNight = 1,
    DayTimeDusk = 2,
    DayTimeDay = 3,
};

// Darkness (Dark).
enum DarkCode : int8_t {
    DarkOff = 0,
    DarkOn = 1,
    DarkLit = 2,
};

// Sprites drawn for the player besides the members' own (PlayerSprite); the parked ship and
// bird are drawn with the same sprites.
constexpr int PlayerSpriteShip = 22;
constexpr int PlayerSpriteUndead = 56;
constexpr int PlayerSpriteBird = 82;

// Developer levels (ZQMode).
enum ZQModeLevel : int8_t {
    ZQModeOff = 0,
    ZQModeEncounters = 1,
    ZQModeNoGain = 2,
    ZQModeStrong = 3,
    ZQModeWalkThrough = 4,
};

// Stages of a battle (BattleStage).
enum BattleStageCode : int16_t {
    BattleStageOpening = 0,
    BattleStageCommand = 1,
    BattleStageAttackTarget = 2,
    BattleStageAttackResult = 3,
    BattleStageSpellList = 4,
    BattleStageSpellEnemy = 5,
    BattleStageSpellAlly = 6,
    BattleStageSpellResult = 7,
    BattleStageStealTarget = 8,
    BattleStageStealResult = 9,
    BattleStageAttackAllResult = 10,
    BattleStageExamineTarget = 11,
    BattleStageExamineResult = 12,
    BattleStageGroupSpellResult = 13,
    BattleStageAllSpellResult = 14,
    BattleStageSkill = 16,
    BattleStageRun = 56,
    BattleStageItemList = 60,
    BattleStageItemTarget = 61,
    BattleStageItemResult = 62,
    BattleStageMonsterTurn = 101,
    BattleStageMonsterAttackResult = 102,
    BattleStageMonsterSpellResult = 103,
    BattleStageMonsterGroupSpellResult = 104,
    BattleStageMonsterAllSpellResult = 105,
    BattleStageSummonTurn = 201,
    BattleStageSummonAttackResult = 202,
    BattleStageSummonSpellResult = 203,
    BattleStageSummonGroupSpellResult = 204,
    BattleStageSummonAllSpellResult = 205,
    BattleStageGauges = 777,
    BattleStagePause = 999,
};

// Kind of the acting battle slot (BattleLogicDef::CharorMon).
enum CharorMonCode : int16_t {
    CharorMonParty = 0,
    CharorMonMonster = 1,
    CharorMonSummon = 2,
};

// A monster's or summon's choice (BattleLogicDef::AIResult).
enum AIResultCode : int16_t {
    AIResultAttack = 1,
    AIResultSpell = 2,
};

// Steal state of a monster slot (BattleLogicDef::Stolen).
enum StolenCode : int16_t {
    StolenGuarded = 0,
    StolenOpen = 1,
    StolenEmpty = 3,
};

// A game's flag of the game-end files when that game was finished (PlayedPrior1..3).
constexpr int PlayedPriorDone = 100;

// Speech ids with a fixed meaning (CurrSpeechID): 1..989 show their record, 990..996 show
// nothing, 997..999 show built-in texts; 0 is no speech.
constexpr int16_t SpeechIDLastShown = 989;
constexpr int16_t SpeechIDCantRename = 997;
constexpr int16_t SpeechIDPartyFull = 998;
constexpr int16_t SpeechIDCantChangeClass = 999;

// An open question and its highlighted answer (SYesNo).
enum SYesNoCode : int16_t {
    SYesNoNone = 0,
    SYesNoYes = 1,
    SYesNoNo = 2,
};

// The search of the player's tile (Searching).
enum SearchingCode : int16_t {
    SearchingNone = 0,
    SearchingStarted = 1,
    SearchingShown = 2,
};

// The name entry (NameChange).
enum NameChangeCode : int {
    NameChangeNone = 0,
    NameChangeOpen = 1,
    NameChangeTyping = 2,
};

// The return-square message (ReturnSquareActivate).
enum ReturnSquareCode : int8_t {
    ReturnSquareOff = 0,
    ReturnSquareShown = 1,
    ReturnSquareWait = 2,
};

}  // namespace lnf
