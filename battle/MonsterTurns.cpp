// Monster and summon behaviour by the monster record's type: fighters attack, casters mix
// attacks and spells, hunters pick the weakest. Draws never loop: a first value that names
// no living slot is replaced by a uniform pick among the living.
#include "battle/MonsterTurns.h"

#include <vector>

#include "battle/Battle.h"
#include "battle/BattleSlots.h"
#include "battle/LineUp.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"
#include "party/Lookups.h"

namespace lnf {

namespace {

constexpr int kMonsterSpellIds = 1000;

int Pick(const std::vector<int>& candidates) {
    if (candidates.empty()) return 0;
    return candidates[Rand() % candidates.size()];
}

// The slots first..first+count-1 that are not dead.
std::vector<int> Living(int first, int count) {
    std::vector<int> v;
    for (int s = first; s < first + count; ++s)
        if (BattleLogic[s].Dead == 0) v.push_back(s);
    return v;
}

std::vector<int> LivingMembers() {
    const int count = MemberSlots() < PartyCharCount ? MemberSlots() : PartyCharCount;
    return Living(kFirstMemberSlot, count);
}
std::vector<int> LivingMonsters() { return Living(kFirstMonsterSlot, MonsterSlots()); }
std::vector<int> LivingSummons() { return Living(kFirstSummonSlot, SummonSlots()); }

// The slot of `first`..`last` with the fewest HP, starting from `from` (the earlier slot
// wins a tie); the dead are passed over.
int Weakest(int from, int first, int last) {
    int target = from;
    for (int s = first; s <= last; ++s)
        if (BattleLogic[s].Dead == 0 && BattleLogic[s].HP < BattleLogic[target].HP) target = s;
    return target;
}

bool In(const std::vector<int>& v, int s) {
    for (int x : v)
        if (x == s) return true;
    return false;
}

int Draw(const std::vector<int>& living, int first) { return In(living, first) ? first : Pick(living); }

int Mod(int n) { return n > 0 ? Rand() % n : (Rand(), 0); }

// A summon draw: when no summon lives after all, a member is drawn instead.
int SummonOrMember() {
    const int s = SummonDraw(Mod(2) + kFirstSummonSlot);
    return s ? s : MemberDraw(Mod(CharL) + CharF);
}

void Attack(BattleLogicDef& a, int target, int stage) {
    if (target == 0) {
        // Nobody to strike: the turn passes.
        a.ReadTurn = 0;
        PauseSwitch = PauseSwitchArmed;
        BattleStage = BattleStagePause;
        return;
    }
    a.TargetID = static_cast<int16_t>(target);
    a.AttackNumber = 0;
    AttackDamage();
    BattleStage = static_cast<int16_t>(stage);
}

// The spell a monster casts: spell 2 when it knows it, otherwise one of those it knows among
// ids 1..1000; 0 when it knows none.
int MonsterSpell(const MonsterDef& m) {
    if (m.SpellsEditor[2] >= 1) return 2;
    std::vector<int> known;
    for (int s = 1; s <= kMonsterSpellIds && s < kSpells; ++s)
        if (m.SpellsEditor[s] >= 1) known.push_back(s);
    return Pick(known);
}

int SummonSpell(const MonsterDef& m) {
    std::vector<int> known;
    for (int s = 1; s <= party::SpellCount(); ++s)
        if (m.SpellsEditor[s] == 1) known.push_back(s);
    return Pick(known);
}

// Any living slot in the battle up to the last living monster.
int RandomLivingSlot() {
    std::vector<int> living;
    for (int s = 1; s <= MonL && s <= kLastMonsterSlot; ++s)
        if (AliveInBattle(s)) living.push_back(s);
    return Pick(living);
}

// A spell aimed at `target` goes on to `stage`; false when there is no target.
bool AimAt(BattleLogicDef& a, int target, int stage) {
    if (target == 0) return false;
    a.TargetID = static_cast<int16_t>(target);
    BattleStage = static_cast<int16_t>(stage);
    return true;
}

// Target, stage and further targets of a monster's spell; false for a target code the
// monster cannot use.
bool AimMonsterSpell(BattleLogicDef& a, int spell) {
    const int self = CurrTurn;
    int stage = BattleStageMonsterSpellResult, target = 0;
    switch (Spells[spell].Target) {
        case TargetOneEnemy:
            if (SummonActivated == 0 || Mod(10) + 1 > 4)
                target = MemberDraw(Mod(CharL) + 1);
            else
                target = SummonOrMember();
            break;
        case TargetOneAlly: target = MonsterDraw(Mod(7) + kFirstMonsterSlot); break;
        case TargetSelf: target = self; break;
        case TargetAllEnemies:
            target = CharF;
            stage = BattleStageMonsterGroupSpellResult;
            a.SpellNumber = static_cast<int16_t>(CharC - 1 + (SummonActivated == 1 ? SummonBattleCount : 0));
            break;
        case TargetAllAllies:
            target = MonF;
            stage = BattleStageMonsterGroupSpellResult;
            a.SpellNumber = static_cast<int16_t>(MonC - 1);
            break;
        case TargetEveryone:
            target = CharF;
            stage = BattleStageMonsterAllSpellResult;
            a.SpellNumber = static_cast<int16_t>(CharC + MonC - 1 + (SummonActivated == 1 ? SummonBattleCount : 0));
            break;
        case TargetRandom: target = RandomLivingSlot(); break;
        default: return false;
    }
    return AimAt(a, target, stage);
}

bool AimSummonSpell(BattleLogicDef& a, int spell) {
    int stage = BattleStageSummonSpellResult, target = 0;
    switch (Spells[spell].Target) {
        case TargetOneEnemy: target = MonsterDraw(Mod(MonL) + MonF); break;
        case TargetOneAlly: target = MemberDraw(Mod(4) + 1); break;
        case TargetSelf: target = CurrTurn; break;
        case TargetAllEnemies:
            target = MonF;
            stage = BattleStageSummonGroupSpellResult;
            a.SpellNumber = static_cast<int16_t>(MonC - 1);
            break;
        case TargetAllAllies:
            target = CharF;
            stage = BattleStageSummonGroupSpellResult;
            a.SpellNumber = static_cast<int16_t>(CharC - 1 + (SummonBattleCount > 0 ? SummonBattleCount : 0));
            break;
        case TargetEveryone:
            target = CharF;
            stage = BattleStageSummonAllSpellResult;
            a.SpellNumber = static_cast<int16_t>(CharC + MonC - 1);
            break;
        case TargetRandom: target = RandomLivingSlot(); break;
        default: return false;
    }
    return AimAt(a, target, stage);
}

// A caster's attack target: the front slots are struck more often.
int CasterAttackTarget() {
    if (SummonBattleCount == 0) {
        const int r2 = Mod(190) + 1;
        const int slot = r2 >= 120 ? 1 : (r2 >= 60 ? 2 : (r2 >= 30 ? 3 : 4));
        return MemberDraw(In(LivingMembers(), slot) ? slot : Mod(CharL) + CharF);
    }
    const int r2 = Mod(10) + 1;
    return r2 <= 4 ? SummonOrMember() : MemberDraw(Mod(CharL) + CharF);
}

// The opening of a monster's or summon's turn: its marker, its side, the living ranges.
BattleLogicDef& BeginTurn(int16_t side) {
    MonTurn();
    BattleLogicDef& a = BattleLogic[CurrTurn];
    a.CharorMon = side;
    a.SpellFailed = 0;
    FindAlive();
    return a;
}

// A caster's roll 1..10, kept as the slot's result: a half caster casts on a roll up to
// `halfUpTo`, a full caster on one above `fullAbove`.
bool CastsSpell(BattleLogicDef& a, bool halfCaster, int halfUpTo, int fullAbove) {
    const int r = Mod(10) + 1;
    a.Result = r;
    const bool spell = halfCaster ? r <= halfUpTo : r > fullAbove;
    a.AIResult = spell ? AIResultSpell : AIResultAttack;
    return spell;
}

int HunterTarget() {
    const int r = Mod(30) + 1;
    if (r > 10) return MemberDraw(Mod(CharL) + 1);
    return MemberDraw(Weakest(CharL, 1, MemberSlots()));
}

}  // namespace

int MemberDraw(int first) { return Draw(LivingMembers(), first); }
int MonsterDraw(int first) { return Draw(LivingMonsters(), first); }
int SummonDraw(int first) { return Draw(LivingSummons(), first); }

void MonsterTurn() {
    BattleLogicDef& a = BeginTurn(CharorMonMonster);
    const MonsterDef& m = MonsterOf(CurrTurn);
    const int stage = BattleStageMonsterAttackResult;
    switch (m.MonsterType) {
        case MonsterTypeHalfCaster:
        case MonsterTypeCaster: {
            if (CastsSpell(a, m.MonsterType == MonsterTypeHalfCaster, 5, 4)) {
                const int s = MonsterSpell(m);
                if (s > 0 && AimMonsterSpell(a, s)) {
                    a.FinalSpellsID = static_cast<int16_t>(s);
                    CastSpell(s, 1, 0, 0);
                    return;
                }
            }
            // A caster that can cast nothing attacks.
            Attack(a, CasterAttackTarget(), stage);
            return;
        }
        case MonsterTypeHunter: Attack(a, HunterTarget(), stage); return;
        default: {
            // Fighters, and any behaviour the data does not define, attack.
            int target;
            if (SummonBattleCount == 0)
                target = MemberDraw(Mod(CharL) + CharF);
            else
                target = Mod(10) + 1 <= 8 ? SummonOrMember() : MemberDraw(Mod(CharL) + CharF);
            Attack(a, target, stage);
            return;
        }
    }
}

void SummonTurn() {
    BattleLogicDef& a = BeginTurn(CharorMonSummon);
    const MonsterDef& m = MonsterOf(CurrTurn);
    const int stage = BattleStageSummonAttackResult;
    switch (m.MonsterType) {
        case MonsterTypeHalfCaster:
        case MonsterTypeCaster: {
            if (CastsSpell(a, m.MonsterType == MonsterTypeHalfCaster, 2, 2)) {
                const int s = SummonSpell(m);
                a.Level = s > 0 ? 1 : 0;
                if (s > 0 && AimSummonSpell(a, s)) {
                    a.FinalSpellsID = static_cast<int16_t>(s);
                    CastSpell(s, 1, 0, 0);
                    return;
                }
            }
            // The first value is the target when it names a living monster; otherwise a monster
            // is drawn.
            const int first = Mod(7) + 1;
            Attack(a, In(LivingMonsters(), first) ? first : MonsterDraw(Mod(MonL) + MonF), stage);
            return;
        }
        case MonsterTypeHunter: {
            const int r = Mod(10) + 1;
            const int last = kFirstMonsterSlot + MonsterSlots() - 1;
            const int target = r >= 6 ? Weakest(MonL, kFirstMonsterSlot, last) : MonL;
            Attack(a, MonsterDraw(target), stage);
            return;
        }
        default: Attack(a, MonsterDraw(Mod(MonL) + MonF), stage); return;
    }
}

}  // namespace lnf
