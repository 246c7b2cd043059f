// Victory and defeat. A victory clears the battle statuses, pays experience and gold once,
// raises members who reached their next level, lets monster-magic members learn from the
// casters they beat, shows the result and arms the pause that ends the battle.
#include "battle/BattleEnd.h"

#include <vector>

#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleSetup.h"
#include "battle/BattleSlots.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/Painters.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace {

// Setting BattleOver first is what makes the payment happen once, since MonstersDead calls this
// only while it is 0.
void PayRewards() {
    BattleOver = 1;
    long long gold = TotalGold, xp = TotalXP;
    // The bonuses are percentages: 200 gold with PartyGoldUp at 25 becomes 250. The raised totals
    // go back into the globals, and ResultTexts prints those.
    if (PartyGoldUp > 0) gold += PartyGoldUp * gold / 100;
    if (PartyXPUp > 0) xp += PartyXPUp * xp / 100;
    if (xp < 1) xp = 1;
    TotalGold = SaturateInt32(gold);
    TotalXP = SaturateInt32(xp);

    const int members = MemberSlots();
    long long levels = 0;
    // Fallen members count in the average although they earn nothing. Levels 10, 11, 12 and 14
    // give 47 / 4 = 11.
    for (int k = 1; k <= members; ++k) levels += BattleLogic[k].Level;
    const int average = members > 0 ? static_cast<int>(levels / members) : 0;

    for (int k = 1; k <= members; ++k) {
        // Cleared before the skip below, so a dead member shows no level-up left from earlier.
        LvlUp[k][10] = 0;
        PartyDef* m = MemberRecord(k);
        if (!m || BattleLogic[k].Dead != 0) continue;
        m->XP = SaturateInt32(m->XP + ExperienceShare(TotalXP, BattleLogic[k].Level, average));
        // At most one level is gained per battle, even if the experience covers more. The surplus
        // stays in XP and counts after the next victory. The LastLevel test keeps Base[next]
        // inside the table.
        const int next = m->Level + 1;
        if (m->Level >= 0 && next <= LastLevel() && Base[next].XP <= m->XP) {
            LevelUp(BattleLogic[k].PartyMemberID, next, k);
            LvlUp[k][10] = 1;
        }
    }
    PartyGold = SaturateInt32(static_cast<long long>(PartyGold) + TotalGold);
}

// Monster-magic members may learn a spell of each caster they fought.
void LearnMonsterMagic() {
    const int spellCount = party::SpellCount();
    for (int k = 1; k <= MemberSlots(); ++k) {
        PartyDef* m = MemberRecord(k);
        if (!m || party::ClassOf(m->ClassID).MonsterMagic != 1) continue;
        for (int j = 1; j <= MonsterSlots(); ++j) {
            const int slot = kFirstMonsterSlot - 1 + j;
            const MonsterDef& monster = MonsterOf(slot);
            if (monster.MonsterType != MonsterTypeHalfCaster &&
                monster.MonsterType != MonsterTypeCaster)
                continue;
            const int id = BattleLogic[slot].MonID;
            const int n = ValidMonsterId(id) ? m->MonstersDeadCount[id] : 0;
            // The die shrinks as the count n grows while the winning rolls stay 1 to 20. The
            // chance is 20 in 100 up to 200, 20 in 50 up to 300 and 20 in 25 above that.
            const int die = n <= 200 ? 100 : (n <= 300 ? 50 : 25);
            if (Rand() % die + 1 > 20) continue;
            // Collecting the monster's spells first gives each an equal chance, and the empty test
            // prevents a modulo by zero. The draw may hit a spell already learned, which changes
            // nothing.
            std::vector<int> known;
            for (int s = 1; s <= spellCount; ++s)
                if (monster.SpellsEditor[s] == 1) known.push_back(s);
            if (known.empty()) continue;
            m->SpellsLearned[known[Rand() % known.size()]] = 1;
        }
    }
}

// Entries 1 to 8 of LvlUp[k] hold the gains in the order of the labels, and entry 10 is the
// level-up flag. The bar variant ends each line with a divider for the column to its right.
void LevelColumn(int k, int x, bool bar) {
    static const char* const kPlain[] = {"Str Up %i pts", "Sta Up %i pts", "Agl Up %i pts",
                                         "Luc Up %i pts", "Int Up %i pts", "Has Up %i pts",
                                         "HP Up %i pts",  "MP Up %i pts"};
    static const char* const kBar[] = {"Str Up %i pts|", "Sta Up %i pts|", "Agl Up %i pts|",
                                       "Luc Up %i pts|", "Int Up %i pts|", "Has Up %i pts|",
                                       "HP Up %i pts |", "MP Up %i pts |"};
    PaintText("Level Up!", x, 70, battle::Magenta());
    for (int i = 0; i < 8; ++i)
        PaintInt(bar ? kBar[i] : kPlain[i], x, 80 + 10 * i,
                 i % 2 == 0 ? battle::White() : battle::Green(), LvlUp[k][i + 1]);
    // Replaces the RTimeBattleOver set by ResultTexts, so ResultPauseAndContinue plays the
    // level-up sound and uses that pause instead.
    RTime = RTimeLevelUp;
}

void ResultTexts() {
    PaintText("The Monsters were slain.", 145, 335, battle::White());
    RTime = RTimeBattleOver;
    const int members = MemberSlots();
    if (members < 2) {
        PaintStrInt("%s Gains %i Experience Points.", 145, 345, battle::White(), SlotName(1),
                    TotalXP);
        PaintStrInt("%s Gains %i Gold.", 145, 355, battle::White(), SlotName(1), TotalGold);
        if (LvlUp[1][10] == 1) {
            DisplayWindow(3, 2, 4, 4);
            LevelColumn(1, 110, false);
            PaintStr("%s has gained a level.", 145, 375, battle::White(), SlotName(1));
        }
        return;
    }
    PaintInt("The Party Gains %i Experience Points.", 145, 345, battle::White(), TotalXP);
    PaintInt("The Party Gains %i Gold.", 145, 355, battle::White(), TotalGold);
    bool any = false;
    for (int k = 1; k <= 4; ++k) any = any || LvlUp[k][10] == 1;
    if (!any) return;
    // Indexed by the number of members. The single-member case has returned already, so the first
    // two entries only fill the index.
    static const int kWidths[] = {4, 4, 7, 11, 14};
    DisplayWindow(3, 2, kWidths[members], 4);
    for (int k = 1; k <= 4; ++k) {
        if (LvlUp[k][10] != 1) continue;
        // Column k starts at 110 * k, and the fourth needs no divider.
        LevelColumn(k, 110 * k, k < 4);
        PaintStr("%s has gained a level.", 145, 365 + 10 * k, battle::White(), SlotName(k));
    }
}

}  // namespace

int LastLevel() { return kBase - 1; }  // the last base record

// The widest gaps are tested first, as a nearer band would catch them too. With an average of 30,
// levels 29 to 32 get the full total, 33 to 39 a fifth, 40 to 49 a tenth and 50 up a twentieth.
// Levels 21 to 28 get three times the total, 11 to 20 five times and lower ones ten times.
long long ExperienceShare(long long total, int L, int A) {
    if (L >= A + 20) return total / 20;
    if (L <= A - 20) return total * 10;
    if (L >= A + 10) return total / 10;
    if (L <= A - 10) return total * 5;
    if (L >= A + 3) return total / 5;
    if (L <= A - 2) return total * 3;
    return total;
}

void MonstersDead() {
    SummonActivated = 0;
    SummonBattleCount = 0;
    EraseTempStats();
    PlaySound(SoundVictory);
    // Comes before LearnMonsterMagic, which therefore reads the monsters as their file holds them.
    RestoreMonsters();
    for (int s = 1; s <= kLastSummonSlot; ++s) ClearBattleStatuses(BattleLogic[s]);
    DisplayBattleWindows();
    if (BattleOver == 0 && ZQMode != ZQModeNoGain) PayRewards();
    LearnMonsterMagic();
    ResultTexts();
    // With BattleOver at 1, BattleMain does not draw the opening lines for this stage. The armed
    // switch makes it wait on a later frame and then end the battle.
    BattleStage = BattleStageOpening;
    PauseSwitch = PauseSwitchArmed;
    DirectBool = DirectBoolNone;
    DirectBX = DirectBY = 0.0;
    BattleToPartyStats();
    CalculateEquipment();
    PlayMusic(LastMusic);
}

// Nothing is paid and no pause is armed. The boss flags must go to 0, or the next BattleBegin
// would multiply the monsters' HP and MP.
void PartyDead() {
    GameStart = GameStartDead;
    BossFight = 0;
    SuperBossFight = 0;
    SummonActivated = 0;
    SummonBattleCount = 0;
    EraseTempStats();
    EasyMode = 0;  // "Hard"
    Speed = 1.0;
    RestoreMonsters();
}

}  // namespace lnf
