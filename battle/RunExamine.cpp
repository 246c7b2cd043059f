// The party's run-away attempt and the examine page of a monster.
#include "battle/BattleColours.h"
#include "battle/BattleSlots.h"
#include "battle/MonsterTurns.h"
#include "battle/TurnOrder.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/Painters.h"
#include "party/Party.h"

namespace lnf {

namespace {

// Two turn actions that take the actor from CurrTurn and print their lines down the screen in
// steps of ten. RunAway settles an escape with one roll weighted by luck: a win leaves the battle
// at once, while a loss or a boss fight favours the monsters through CaughtPenalty. ShowExamine
// only reads the combatants. Apart from a won escape, both end in ArmPause, which sets the pause
// stage and its length.
constexpr int kRunPause = 3000;
constexpr int kExaminePause = 6000;
constexpr int kEscapeFrom = 71;
constexpr int kLuckEdge = 21;

// The factor 4LL widens the product to 64 bits, so it cannot overflow before ClampGauge limits it.
// The party's gauges restart from 0.
void CaughtPenalty() {
    for (int s = kFirstMonsterSlot; s <= kLastMonsterSlot; ++s)
        BattleLogic[s].HasteGage = ClampGauge(4LL * BattleLogic[s].HasteGage);
    for (int s = 1; s <= kLastMemberSlot; ++s) BattleLogic[s].HasteGage = 0;
}

void ArmPause(int ms) {
    PauseSwitch = PauseSwitchArmed;
    BattleStage = BattleStagePause;
    RTime = ms;
}

// Averages keep a larger group from gaining by its size alone. Division drops fractions and an
// empty side counts as 0: lucks of 40 and 61 average 50, and against foes averaging 29 the edge is
// 21.
int LuckEdge() {
    const int members = MemberSlots(), monsters = MonsterSlots();
    long long party = 0, foes = 0;
    for (int s = 1; s <= members; ++s) party += MemberOf(s).Luck;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + monsters; ++s) foes += MonsterOf(s).Luck;
    return static_cast<int>((members > 0 ? party / members : 0) - (monsters > 0 ? foes / monsters : 0));
}

}  // namespace

void RunAway() {
    const int m = CurrTurn;
    const int white = battle::White();
    Rand();
    PaintStr("%s looks at the closet foe.", 145, 335, white, SlotName(m));
    PaintStr("%s makes a dash for it.", 145, 345, white, SlotName(m));
    if (BossFight == 1) {
        PaintText("You can not run away from a boss fight!", 145, 355, white);
        CaughtPenalty();
        ArmPause(kRunPause);
        return;
    }
    // An edge of 21 or more rolls 30 to 129, so 59 of 100 values reach 71; below that the roll is
    // 1 to 100 and only 30 do.
    const int roll = LuckEdge() >= kLuckEdge ? Rand() % 100 + 30 : Rand() % 100 + 1;
    const bool alone = CharBattleCount < 2;
    if (roll >= kEscapeFrom) {
        PlaySound(SoundEscape);
        if (alone)
            PaintStr("%s successfully runs away.", 145, 355, white, SlotName(m));
        else
            PaintText("The party successfully runs away.", 145, 355, white);
        // Set directly rather than through ArmPause, which would put the pause stage here instead.
        BattleStage = BattleStageOpening;
        PauseSwitch = PauseSwitchArmed;
        DirectBool = DirectBoolNone;
        DirectBX = DirectBY = 0.0;
        BattleToPartyStats();
        RTime = RTimeBattleOver;
        PlayMusic(LastMusic);
        return;
    }
    CaughtPenalty();
    if (alone)
        PaintStr("%s was caught by the enemy.", 145, 355, white, SlotName(m));
    else
        PaintText("The party was caught by the enemy.", 145, 355, white);
    ArmPause(kRunPause);
}

void ShowExamine() {
    static const char* const kElementLines[8][5] = {
        {},
        {"Fire: Normal", "Fire: Weak", "Fire: 1/2 Damage", "Fire: Immune", "Fire: Absorb"},
        {"Ice: Normal", "Ice: Weak", "Ice: 1/2 Damage", "Ice: Immune", "Ice: Absorb"},
        {"Lightning: Normal", "Lightning: Weak", "Lightning: 1/2 Damage", "Lightning: Immune",
         "Lightning: Absorb"},
        {"Wind: Normal", "Wind: Weak", "Wind: 1/2 Damage", "Wind: Immune", "Wind: Absorb"},
        {"Earth: Normal", "Earth: Weak", "Earth: 1/2 Damage", "Earth: Immune", "Earth: Absorb"},
        {"Dark: Normal", "Dark: Weak", "Dark: 1/2 Damage", "Dark: Immune", "Dark: Absorb"},
        {"Light: Normal", "Light: Weak", "Light: 1/2 Damage", "Light: Immune", "Light: Absorb"},
    };
    const int m = CurrTurn;
    const int t = IsBattleSlot(m) ? BattleLogic[m].TargetID : 0;
    const int white = battle::White();
    PaintStr("%s examines the foe closely.", 145, 335, white, SlotName(m));
    PaintStr("The %s details are shown.", 145, 345, white, SlotName(t));
    const int hp = IsBattleSlot(t) ? BattleLogic[t].HP : 0, mp = IsBattleSlot(t) ? BattleLogic[t].MP : 0;
    PaintStrInt("The %s's Hitpoints are %i.", 145, 355, white, SlotName(t), hp);
    PaintStrInt("The %s's Magicpoints are %i.", 145, 365, white, SlotName(t), mp);
    const MonsterDef& monster = MonsterOf(t);
    for (int e = 1; e <= 7; ++e) {
        const int v = monster.Elements[e];
        // Values outside 1 to 4 fall back to column 0, Normal. A Fire entry of 3 prints "Fire:
        // Immune" at 375, and element 7 lands at 435.
        PaintText(kElementLines[e][v >= 1 && v <= 4 ? v : 0], 145, 375 + 10 * (e - 1), white);
    }
    ArmPause(kExaminePause);
}

}  // namespace lnf
