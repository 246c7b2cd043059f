// Global scalars shared by several parts of the game. Every one starts at the value noted
// here (0 unless stated); ResetState() puts them, and every table, back to those values.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "data/Codes.h"  // the code values these globals take

namespace lnf {

// Modes and flow.
extern int16_t GameStart;          // GameStartSelect
extern int done;                   // -1 ends the main loop
extern int16_t BattleBool;
extern int16_t BattleStart;        // 1
extern int16_t BattleStage;
extern int BattleOver;
extern int16_t TurnEnd;
extern int16_t PauseSwitch;
extern int RTime;
extern int ResultSpeed;            // 2000
extern int ControlSpeed;           // 200
extern uint8_t BatMultiplyTime;    // 50
extern int16_t MenuStage;
extern int16_t ShopStage;
extern int16_t CurrShopID;
extern int16_t ShopCursor;
extern int16_t TotalBuyQty;
extern int16_t Talking;
extern int16_t CurrSpeechID;
extern int16_t SYesNo;
extern int16_t Searching;
extern uint8_t DoorBool;
extern int16_t DoorID;             // key item id of the door faced (16 bits: key ids above 255 fit)
extern int16_t JoySwitch;
extern int16_t CantEquip;
extern int NameChange;
extern std::string NameLetter;
extern uint8_t RUSure;
extern int8_t SNumber;
extern int16_t ReturnSelected;     // 1
extern int8_t ReturnSquareActivate;
extern int16_t doh;
extern int abc;
extern int GameMenu;               // 1: cursor of the selection and New/Load menus
extern int SMax;                   // games offered: 3, or 4
extern int NPCCurrent;             // 1: person being talked to
extern int StoryScroll;            // 470: scroll position of the story screen
extern int EndScroll;              // 470: scroll position of the ending screen
extern uint8_t SaveYesNo;          // 1 while the open question is the priest's save offer

// World, position and movement.
extern int GameID;                 // 2
extern int LandID;                 // 1
extern int SpriteX, SpriteY;       // 1, 1
extern int16_t MapSize;            // 500
extern int16_t FlagsCount;
extern int NPCCount;
extern int16_t DayTime;            // 3 (day)
extern int16_t DayTimeSteps;
extern int16_t DayTimeStepsShift;  // 170
extern int8_t Dark;
extern int PlayerSprite;           // 1
extern int Face;                   // 1
extern int Faceing;                // 1
extern int16_t WalkA, WalkB, WalkC;  // 1, 1, 1
extern int DirectBool;
extern double DirectBX, DirectBY;
extern double Speed;               // 1.0
extern int SolidBool;              // 1
extern uint8_t RepelOn;
extern uint8_t BlockMask;
extern int8_t CreateMap;

// Options and game progress.
extern int8_t EasyMode;
extern uint8_t BattMsg;            // 3
extern int PlayedPrior1, PlayedPrior2, PlayedPrior3;
extern uint8_t ZQEdit;
extern int8_t ZQMode;
extern uint8_t DisSound;

// Battle.
extern int16_t CurrTurn;
extern int CharF, CharL, CharC;
extern uint8_t BossFight;
extern uint8_t SuperBossFight;
extern uint8_t TempTarget;
extern int16_t YHit;
extern int16_t CounterM;
extern int TotalXP, TotalGold;
extern int LvlUp[7][12];
extern int TempStats[15][9];
extern int TempStatsRound[15][9];
extern int MonsterBattleSize;      // 2
extern int Wid;
extern char Elements[100][50];     // "None", "Fire", ... "Light" in entries 0..7
extern int MonF, MonL, MonC;       // first and last living monster slot, living monsters
extern int16_t BattleSteps;        // counted steps since the last random battle
extern uint8_t RepelSteps;         // steps taken under repel
extern int TResult;                // HP or MP an attacker's item link moved on the last strike
extern uint8_t UsingCommand;       // 1 while a command that equals a spell waits for its cast

// Audio and input.
extern int16_t LastMusic;
extern int TMus;
extern int NoRepeat;
extern int16_t JButton;            // JButtonNone (nothing pressed)

// Result lines of a field or battle action (always drawn through "%s").
extern char ResultL1[100], ResultL2[100], ResultL3[100], ResultL4[100];

// Frame counters, shared with the 1000 ms timer callback.
extern std::atomic<int> ticks;
extern std::atomic<int> framerate;

// Puts every table and every scalar above back to its start value.
void ResetState();

}  // namespace lnf
