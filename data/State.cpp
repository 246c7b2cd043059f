// Definitions of every global table and scalar, and the reset to their start values.
#include <cstring>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf {

SpellDef Spells[kSpells];
SetupGameDef SetupGame[kSetupGame];
PermFlagsDef PermFlags[kPermFlags];
NPCDef NPC[kNPC];
ReturnDef Return[kReturn];
CharacterDef Characters[kCharacters];
SpeechDef Speeches[kSpeeches];
ClassDef Class[kClass];
BattleCommandsDef BattleCommands[kBattleCommands];
MonsterDef Monsters[kMonsters];
MapValueDef MapValues[kMapValues];
ItemDef Items[kItems];
ShopDef Shops[kShops];
BattleDef Battles[kBattles];
BaseDef Base[kBase];
MovieDef Movie[kMovieScenes][kMovieFrames];

// The save layout numbers the records of this table and the next three from 1: members to 10,
// battle slots to 13, worlds and items to 1000. Each table needs one entry more than that, as
// entry 0 exists but is not stored.
PartyDef Party[kParty];
BattleLogicDef BattleLogic[kBattleLogic];
SaveFilesDef SaveFiles[kSaveFiles];
PartyItemsDef PartyItems[kPartyItems];
MenuDef Menu[kMenu];
MapDef MapBlocks[kWorldSize][kWorldSize];
NMapDef NMapBlocks[kTownSize][kTownSize];
SolidsDef Solids[kWorldSize][kWorldSize];
BlocksDef Blocks1[kBlocks];
BlocksDef Blocks2[kBlocks];
DoorDef Door[kDoor];
DWindowDef DWindow[kDWindow];
SpriteBlocksDef SpriteBlocks[kSpriteBlocks][kSpriteFrames];
BattleSetupDef BattleSetup[kBattleSetup];
JoystickSetupDef JoystickSetup[kJoystickSetup];
KeysSetupDef KeysSetup[kKeysSetup];

int16_t GameStart;
int done;
int16_t BattleBool;
int16_t BattleStart;
int16_t BattleStage;
int BattleOver;
int16_t TurnEnd;
int16_t PauseSwitch;
int RTime;
int ResultSpeed;
int ControlSpeed;
uint8_t BatMultiplyTime;
int16_t MenuStage;
int16_t ShopStage;
int16_t CurrShopID;
int16_t ShopCursor;
int16_t TotalBuyQty;
int16_t Talking;
int16_t CurrSpeechID;
int16_t SYesNo;
int16_t Searching;
uint8_t DoorBool;
int16_t DoorID;
int16_t JoySwitch;
int16_t CantEquip;
int NameChange;
std::string NameLetter;
uint8_t RUSure;
int8_t SNumber;
int16_t ReturnSelected;
int8_t ReturnSquareActivate;
int16_t doh;
int abc;
int GameMenu;
int SMax;
int NPCCurrent;
uint8_t SaveYesNo;
int StoryScroll;
int EndScroll;

int GameID;
int LandID;
int SpriteX, SpriteY;
int16_t MapSize;
int16_t FlagsCount;
int NPCCount;
int16_t DayTime;
int16_t DayTimeSteps;
int16_t DayTimeStepsShift;
int8_t Dark;
int PlayerSprite;
int Face;
int Faceing;
int16_t WalkA, WalkB, WalkC;
int DirectBool;
double DirectBX, DirectBY;
double Speed;
int SolidBool;
uint8_t RepelOn;
uint8_t BlockMask;
int8_t CreateMap;

// The save file stores EasyMode, BattMsg and Speed at their own widths, 1, 1 and 8 bytes. Another
// type for one of them could change the file size, and existing saves would no longer fit.
int8_t EasyMode;
uint8_t BattMsg;
int PlayedPrior1, PlayedPrior2, PlayedPrior3;
uint8_t ZQEdit;
int8_t ZQMode;
uint8_t DisSound;

int16_t CurrTurn;
int CharF, CharL, CharC;
uint8_t BossFight;
uint8_t SuperBossFight;
uint8_t TempTarget;
int16_t YHit;
int16_t CounterM;
int TotalXP, TotalGold;
int LvlUp[7][12];
int TempStats[15][9];
int TempStatsRound[15][9];
int MonsterBattleSize;
int Wid;
char Elements[100][50];
int MonF, MonL, MonC;
int16_t BattleSteps;
uint8_t RepelSteps;
int TResult;
uint8_t UsingCommand;

int16_t LastMusic;
int TMus;
int NoRepeat;
int16_t JButton;

char ResultL1[100], ResultL2[100], ResultL3[100], ResultL4[100];

std::atomic<int> ticks;
std::atomic<int> framerate;

namespace {

// T is the array type itself, so sizeof covers the whole table; a pointer passed here would have
// only its own bytes cleared. It suits plain data only: a std::string such as NameLetter owns
// memory and is emptied with clear() instead.
template <typename T>
void Zero(T& table) {
    std::memset(static_cast<void*>(&table), 0, sizeof table);
}

// Each table defined above has its line here. A new one needs its own, or it would keep its
// entries through a reset.
void ResetTables() {
    Zero(Spells);
    Zero(SetupGame);
    Zero(PermFlags);
    Zero(NPC);
    Zero(Return);
    Zero(Characters);
    Zero(Speeches);
    Zero(Class);
    Zero(BattleCommands);
    Zero(Monsters);
    Zero(MapValues);
    Zero(Items);
    Zero(Shops);
    Zero(Battles);
    Zero(Base);
    Zero(Movie);
    Zero(Party);
    Zero(BattleLogic);
    Zero(SaveFiles);
    Zero(PartyItems);
    Zero(Menu);
    Zero(MapBlocks);
    Zero(NMapBlocks);
    Zero(Solids);
    Zero(Blocks1);
    Zero(Blocks2);
    Zero(Door);
    Zero(DWindow);
    Zero(SpriteBlocks);
    Zero(BattleSetup);
    Zero(JoystickSetup);
    Zero(KeysSetup);
}

}  // namespace

// Brings the globals of this file back to their start values, tables first. Scalars are set one by
// one, so one added above without a line here would keep its old value after a reset. CMusic and
// the music and sound slots are not covered: ResetAudio clears those.
void ResetState() {
    // This clears KeysSetup and JoystickSetup too, so the settings must be loaded after a reset.
    // LoadJoystick notices the change by comparing the table with its copy.
    ResetTables();

    GameStart = GameStartSelect;
    done = 0;
    BattleBool = 0;
    BattleStart = 1;
    BattleStage = 0;
    BattleOver = 0;
    TurnEnd = 0;
    PauseSwitch = PauseSwitchOff;
    RTime = 0;
    ResultSpeed = 2000;
    ControlSpeed = 200;
    BatMultiplyTime = 50;
    MenuStage = MenuStageNone;
    ShopStage = ShopStageNone;
    CurrShopID = 0;
    ShopCursor = 0;
    TotalBuyQty = 0;
    Talking = 0;
    CurrSpeechID = 0;
    SYesNo = 0;
    SaveYesNo = 0;
    Searching = 0;
    DoorBool = 0;
    DoorID = 0;
    JoySwitch = 0;
    CantEquip = 0;
    NameChange = 0;
    NameLetter.clear();
    RUSure = 0;
    SNumber = 0;
    ReturnSelected = 1;
    ReturnSquareActivate = 0;
    doh = 0;
    abc = 0;
    GameMenu = 1;
    SMax = 3;
    NPCCurrent = 1;
    StoryScroll = 470;
    EndScroll = 470;

    GameID = 2;
    LandID = 1;
    SpriteX = 1;
    SpriteY = 1;
    MapSize = 500;
    FlagsCount = 0;
    NPCCount = 0;
    DayTime = DayTimeDay;
    DayTimeSteps = 0;
    DayTimeStepsShift = 170;
    Dark = DarkOff;
    PlayerSprite = 1;
    Face = 1;
    Faceing = FaceingDown;
    WalkA = WalkB = WalkC = 1;
    DirectBool = DirectBoolNone;
    DirectBX = DirectBY = 0.0;
    Speed = 1.0;
    SolidBool = 1;
    RepelOn = 0;
    BlockMask = 0;
    CreateMap = 0;

    EasyMode = 0;
    BattMsg = 3;
    PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
    ZQEdit = 0;
    ZQMode = ZQModeOff;
    DisSound = 0;

    CurrTurn = 0;
    CharF = CharL = CharC = 0;
    BossFight = 0;
    SuperBossFight = 0;
    TempTarget = 0;
    YHit = 0;
    CounterM = 0;
    TotalXP = TotalGold = 0;
    Zero(LvlUp);
    Zero(TempStats);
    Zero(TempStatsRound);
    MonsterBattleSize = 2;
    Wid = 0;
    MonF = MonL = MonC = 0;
    BattleSteps = 0;
    RepelSteps = 0;
    TResult = 0;
    UsingCommand = 0;
    // Cleared first because strcpy writes just a name and its terminator. The longest name,
    // Lightning, takes 10 of the 50 characters in its row, and rows 8 to 99 stay empty strings.
    Zero(Elements);
    static const char* const kElementNames[] = {"None",  "Fire",  "Ice",  "Lightning",
                                                "Wind",  "Earth", "Dark", "Light"};
    // The 8 is the number of names in kElementNames and must change with it.
    for (int e = 0; e < 8; ++e) std::strcpy(Elements[e], kElementNames[e]);

    LastMusic = 0;
    TMus = 0;
    // At 0 the next tune PlayMusic starts is looped; at 1 it plays once.
    NoRepeat = 0;
    JButton = JButtonNone;

    Zero(ResultL1);
    Zero(ResultL2);
    Zero(ResultL3);
    Zero(ResultL4);

    ticks = 0;
    framerate = 0;
}

namespace {
// The program starts with every global at its start value.
struct StartValues {
    // Runs during start-up, before main. Globals of one file are constructed in the order of their
    // definitions, so this object must stay below NameLetter, which ResetState clears.
    // Constructors of globals in other files may run earlier and would not yet see these values.
    StartValues() { ResetState(); }
} startValues;
}  // namespace

}  // namespace lnf
