// Random encounters: the repel countdown, the roll against the steps counted since the last
// battle, the monster count and the line-up drawn from the cell's battle group.
#include "battle/Encounter.h"

#include <allegro.h>

#include "battle/Battle.h"
#include "battle/BattleSlots.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"

namespace lnf {

namespace {

constexpr int kEncounterTile = HPMPTypeEncounters;
constexpr int kRepelLimit = 72;
constexpr int16_t kStepsCap = 1000;  // the step count stops growing while no battle can start
constexpr int kCandidates = 7;
constexpr int kLastMonsterId = 999;

// The cell under the player, or null off the map; the callers below turn null into block 0 or
// group 0.
const MapDef* WorldCell() {
    const int c = ColumnOfStored(SpriteX), r = SpriteY;
    if (c < 0 || c >= kWorldSize || r < 0 || r >= kWorldSize) return nullptr;
    return &MapBlocks[c][r];
}

const NMapDef* TownCell() {
    const int c = ColumnOfStored(SpriteX), r = SpriteY;
    if (c < 0 || c >= kTownSize || r < 0 || r >= kTownSize) return nullptr;
    return &NMapBlocks[c][r];
}

int CellLayer1() {
    if (CurrentMapIsWorld()) {
        const MapDef* m = WorldCell();
        return m ? m->ID1 : 0;
    }
    const NMapDef* n = TownCell();
    return n ? n->ID1 : 0;
}

int CellGroupId() {
    if (CurrentMapIsWorld()) {
        const MapDef* m = WorldCell();
        return m ? m->BattleID : 0;
    }
    const NMapDef* n = TownCell();
    return n ? n->BattleID : 0;
}

// The first seven monster ids the group flags, into BattleSetup[1..n]; n.
int CollectCandidates(int g) {
    // Ids are collected in ascending order, so BattleSetup[n] ends up with the highest one taken.
    // Entries above n keep their old contents.
    int n = 0;
    for (int m = 1; m <= kLastMonsterId && n < kCandidates; ++m)
        if (Battles[g].MonID[m] == 1) BattleSetup[++n].MonID = m;
    return n;
}

// Counts by the same rule as CollectCandidates but leaves BattleSetup alone, so it can be asked on
// every step. The two loops must agree: a result above 0 here is what guarantees n >= 1 when a
// line-up is drawn.
int CandidateCount(int g) {
    int n = 0;
    for (int m = 1; m <= kLastMonsterId && n < kCandidates; ++m)
        if (Battles[g].MonID[m] == 1) ++n;
    return n;
}

void PlayBattleMusic() {
    switch (GameID) {
        case 1:
        case 4: PlayMusic(MusicBattleOne); break;
        case 2: PlayMusic(MusicBattleTwo); break;
        case 3: PlayMusic(MusicBattleThree); break;
        default: break;
    }
}

}  // namespace

double CellEncounterRate() {
    const MapValueDef* map = CurrentMapValues();
    // Without map values the rate is 1. With RandomBattles 1 it is 2, and 4 on an encounter tile.
    double rate = (map ? map->RandomBattles : 0) + 1;
    const int block = CellLayer1();
    if (block >= 0 && block < kBlocks && Blocks1[block].HPMPType == kEncounterTile &&
        Blocks1[block].HPMPAmount > 0)
        rate *= 2;
    return rate;
}

int CellBattleGroup() {
    const int g = CellGroupId();
    if (g < 1 || g >= kBattles) return 0;
    return CandidateCount(g) > 0 ? g : 0;
}

int MonsterPictureWidth(int id) {
    if (id < 1 || id >= static_cast<int>(sizeof Mon / sizeof Mon[0]) || Mon[id] == nullptr)
        return 0;
    return Mon[id]->w;
}

int LineUpWidth(int count) {
    // Summed in 64 bits and saturated after scaling, so large widths cannot wrap around.
    long long w = 0;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + count && s <= kLastMonsterSlot; ++s)
        w += MonsterPictureWidth(BattleLogic[s].MonID);
    return SaturateInt32(w * MonsterBattleSize);
}

// Drops monsters from the end of the line-up until it fits. The slots' MonID must be filled in
// first, since the widths are read from them.
void CheckMonsterSize() {
    if (MonsterBattleCount > kMaxMonsters) MonsterBattleCount = kMaxMonsters;
    // A line-up exactly as wide as the page fits; the last monster always stays (one picture
    // wider than the page is drawn scaled down by the line-up painter).
    Wid = LineUpWidth(MonsterSlots());
    while (Wid > kPageW && MonsterBattleCount > 1) {
        --MonsterBattleCount;
        Wid = LineUpWidth(MonsterSlots());
    }
}

void CheckforBattle() {
    const MapValueDef* map = CurrentMapValues();
    double rate = CellEncounterRate();

    if (map && map->Return == 1) RepelOn = 0;
    if (RepelOn == 1) {
        // The group's number itself is compared with the level in slot 1: at level 10, group 11
        // ends the repel and group 10 does not.
        if (CellGroupId() > BattleLogic[1].Level) {
            RepelOn = 0;
            RepelSteps = 0;
        }
        ++RepelSteps;
        // The repel holds for 72 counted steps; the 73rd ends it and can itself start a battle.
        if (RepelSteps > kRepelLimit) {
            RepelOn = 0;
            RepelSteps = 0;
        }
    }

    const int g = CellBattleGroup();
    // Placed after the countdown, so these modes switch the repel back on at every step, whatever
    // ended it above.
    if (ZQMode > ZQModeNoGain) {
        RepelOn = 1;
        if (map && map->Outside == 0) Dark = DarkLit;
    }
    // Steps taken under repel, in the bird or on a cell without a usable group are not counted and
    // draw no random number.
    if (RepelOn != 0 || SaveFiles[1].InBird != 0 || g <= 0) return;

    if (BattleSteps < kStepsCap) ++BattleSteps;
    int roll = Rand() % 100 + 1;
    switch (PartyEncounterRateChange) {
        case 1: rate *= 4; break;
        case 2: rate *= 2; break;
        case 3: rate *= 0.5; break;
        case 4: rate *= 0.25; break;
        case 5: rate = 0; break;
        default: break;
    }
    // Raising the roll delays battles: with EasyMode 1 it lies in 31..130, with EasyMode 2 in
    // 71..170.
    if (EasyMode == 1) roll += 30;
    if (EasyMode == 2) roll += 70;
    // Even a rate of 0 beats this roll, since 0 > -100.
    if (ZQMode == ZQModeEncounters) roll = -100;
    // The chance grows with each counted step. At rate 4 after 10 steps, 40 beats rolls 1 to 39, a
    // 39% chance; with EasyMode 1 only 31 to 39 are beaten, 9%.
    if (!(BattleSteps * rate > roll)) return;

    BattleSteps = 0;
    const int r = Rand() % 100 + 1;
    // The die has 5 sides for r 1..15, 3 for 16..45, 4 for 46..89 and 3 for 90..100; the count is
    // then uniform from 1 up to its sides.
    const int die = r <= 15 ? 5 : (r <= 45 ? 3 : (r <= 89 ? 4 : 3));
    int count = Rand() % die + 1;

    const int n = CollectCandidates(g);
    // The highest candidate id alone sets the limit below. Up to level 10 at most two monsters
    // appear, at 11..15 at most three; an invalid id counts as level 0 and gives two.
    const int last = BattleSetup[n].MonID;
    const int lastLevel = ValidMonsterId(last) ? Monsters[last].Level : 0;
    if (lastLevel <= 10 && count > 2)
        count = 2;
    else if (lastLevel <= 15 && count > 3)
        count = 3;

    MonsterBattleCount = static_cast<int16_t>(count);
    // Each slot draws independently from candidates 1..n, so the same monster may appear several
    // times.
    for (int i = 1; i <= count; ++i)
        BattleLogic[kFirstMonsterSlot - 1 + i].MonID =
            static_cast<int16_t>(BattleSetup[Rand() % n + 1].MonID);

    BossFight = 0;
    SuperBossFight = 0;
    // Has to follow the draw, as it may lower MonsterBattleCount to fit the chosen pictures.
    CheckMonsterSize();
    BattleStart = 1;
    BattleBool = 1;
    BattleStage = BattleStageOpening;
    PlayBattleMusic();
}

}  // namespace lnf
