// The stage handler of a battle frame: the command and target windows, the turn hand-out,
// the monster and summon turns, and every result stage, which draws its lines and arms the
// result pause.
#include "battle/StageHandler.h"

#include "battle/Attacks.h"
#include "battle/Battle.h"
#include "battle/BattleColours.h"
#include "battle/BattleSlots.h"
#include "battle/BattleWindows.h"
#include "battle/CommandInput.h"
#include "battle/LineUp.h"
#include "battle/MonsterTurns.h"
#include "battle/TurnOrder.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "engine/TextFormat.h"

namespace lnf {

namespace {

// Runs one frame of the battle by dispatching on BattleStage, which other battle code and the
// handlers here move along. A result stage paints from the acting slot's record, the shared hit
// flag and the result texts, then switches to the pause stage, so its work happens on a single
// frame. Actions on several targets go on to NextTarget, which writes the next slot into the
// actor's TargetID. The living ranges behind those steps come from FindAlive at the top of each
// frame.
constexpr int kX = 145, kLine1 = 335, kLine2 = 345, kLine3 = 355;

// Falls back to slot 0 when CurrTurn is no battle slot, so callers get a valid reference without
// checking.
BattleLogicDef& Actor() { return BattleLogic[IsBattleSlot(CurrTurn) ? CurrTurn : 0]; }
int TargetOf() { return Actor().TargetID; }

// Leaving the result stage here is what makes a result run once: CheckCommand does nothing in the
// pause stage. If the stage stayed, the next frame would play the sounds and cast the weapon's
// spell again.
void ArmResult() {
    PauseSwitch = PauseSwitchArmed;
    BattleStage = BattleStagePause;
    RTime = ResultSpeed;
}

void CommandName(int colour) {
    // Command 0 means there is nothing to name, and no text is painted.
    const int c = CommandUnderCursor(CurrTurn);
    if (c) PaintStr("%s", 15, 355, colour, BattleCommands[c].Name);
}

// The command window of the acting member (stages 1, 2, 4, 5, 6, 61).
void CommandWindow(int commandColour) {
    DisplayCharsTurn();
    Actor().CharorMon = CharorMonParty;
    DisplayWindow(TurnTextBox.windowX, 10, TurnTextBox.windowWidth, 2);
    PaintStr("%s", TurnTextBox.x, 335, battle::Cyan(), SlotName(CurrTurn));
    CommandName(commandColour);
}

void ItemWindow() {
    DisplayCharsTurn();
    DisplayWindow(MessageTextBox.windowX, 10, MessageTextBox.windowWidth, 2);
    DisplayWindow(ItemCountTextBox.windowX, 3, ItemCountTextBox.windowWidth, 2);
    PaintStr("%s", TurnTextBox.x, 335, battle::Cyan(), SlotName(CurrTurn));
    CommandName(battle::Grey());
    // During the item stages SelectedSpellID carries an item id, used for both Items and
    // PartyItems. An id out of range leaves the windows empty.
    const int item = Actor().SelectedSpellID;
    if (item >= 0 && item < kItems) {
        PaintStrInt(ItemCountLine, ItemCountTextBox.x, 126, battle::White(),
                    BoundedText(Items[item].Name), PartyItems[item].Quanity);
        PaintStr("%s", MessageTextBox.x, 335, battle::White(), Items[item].Description);
    }
}

// With `sounds` false, as for an attack on all, the weapon's status spell is skipped along with
// the sounds, because both hang on the same flag.
void MemberAttackResult(bool sounds) {
    DisplayCharsTurn();
    const BattleLogicDef& a = Actor();
    const int t = a.TargetID, white = battle::White();
    if (a.CritcalHit == 1) {
        PaintStr(MemberCriticalLine, kX, kLine1, white, SlotName(CurrTurn));
        if (sounds) PlaySound(SoundCritical);
    } else {
        PaintStr("%s attacks.", kX, kLine1, white, SlotName(CurrTurn));
    }
    if (YHit == 1) {
        PaintStrInt(ResultL3, kX, kLine2, white, SlotName(t), a.Result);
        const PartyDef& m = MemberOf(CurrTurn);
        if (sounds && m.WeaponEffect > 0) {
            // The weapon's status link: its line follows the damage line; the item-link
            // amount of the strike is kept for its own line.
            const int kept = TResult;
            CastSpell(m.SkillsLinkedtoSpellID[LinkedWeaponEffect], 0, 1, 1);
            TResult = kept;
            // `a` is a reference, so Result is read as it stands after the cast, while `t` was
            // copied before it and still names the slot that was struck.
            PaintStrInt(ResultL3, kX, kLine3, white, SlotName(t), a.Result);
            PlaySound(SoundHit);
        }
    } else {
        PaintStr("The %s dodges the attack.", kX, kLine2, white, SlotName(t));
        if (sounds) PlaySound(SoundMiss);
    }
    AttackResultMisc();
    ArmResult();
}

// Monsters and summons both pass `party` false, which draws their turn display and leaves out
// SpellResultMisc.
void SpellResult(bool party) {
    if (party)
        DisplayCharsTurn();
    else
        MonTurn();
    const BattleLogicDef& a = Actor();
    PaintStr(ResultL2, kX, kLine1, battle::White(), SlotName(CurrTurn));
    // ResultL3 is itself the format string and is set while the spell is worked out. A buff that
    // can't take hold, for example, replaces it with a plain sentence.
    PaintStrInt(ResultL3, kX, kLine2, battle::White(), SlotName(a.TargetID), a.Result);
    if (party) SpellResultMisc();
    SpellResultsText();
    ArmResult();
}

// Only reports the outcome: StealChance has already rolled, stored the item on the thief and put
// it in the bag. A target that is no battle slot gets just the first line, and the pause is still
// armed.
void StealResult() {
    DisplayCharsTurn();
    BattleLogicDef& a = Actor();
    const int t = a.TargetID, white = battle::White();
    PaintStr("%s sneaks quietly.", kX, kLine1, white, SlotName(CurrTurn));
    if (IsBattleSlot(t)) {
        BattleLogicDef& target = BattleLogic[t];
        switch (target.Stolen) {
            case StolenGuarded:
                PaintStr("The %s sees the whole thing.", kX, kLine2, white, SlotName(t));
                PaintStr("%s is unable to steal.", kX, kLine3, white, SlotName(CurrTurn));
                break;
            case StolenOpen: {
                PaintStr("The %s isn't looking.", kX, kLine2, white, SlotName(t));
                const int item = a.ItemStolenID;  // the thief holds what it took
                if (item >= 1 && item < kItems)
                    PaintStr("The %s is stolen.", kX, kLine3, white, Items[item].Name);
                // Marked empty only after the line is chosen. From then on StealChance returns
                // early for this monster, so it can't be robbed twice.
                target.Stolen = StolenEmpty;
                break;
            }
            default:
                PaintStr("The %s has nothing to steal.", kX, kLine2, white, SlotName(t));
                break;
        }
    }
    ArmResult();
}

void FoeAttackResult(bool counters) {
    MonTurn();
    const BattleLogicDef& a = Actor();
    const int t = a.TargetID, white = battle::White();
    if (a.CritcalHit == 1) {
        PaintStr(MonsterCriticalLine, kX, kLine1, white, SlotName(CurrTurn));
        PlaySound(SoundCritical);
    } else {
        PaintStr("The %s attacks.", kX, kLine1, white, SlotName(CurrTurn));
    }
    // The target may be on either side, since a confused monster or summon picks from all living
    // slots. Members are named without "The".
    const bool member = IsMemberSlot(t);
    if (YHit == 1) {
        PaintStrInt(member ? "%s gets hit for %i damage." : "The %s gets hit for %i damage.", kX,
                    kLine2, white, SlotName(t), a.Result);
        PlaySound(SoundHurt);
    } else {
        PaintStr(member ? "%s dodges the attack." : "The %s dodges the attack.", kX, kLine2,
                 white, SlotName(t));
        PlaySound(SoundDodge);
    }
    ArmResult();
    // Runs after ArmResult, which would otherwise overwrite any stage or pause time set by the
    // counter.
    if (counters && YHit == 1) CounterMoves();
}

// A number outside the battle slots counts as not dead, so stepping past the last slot never reads
// beyond the table.
bool Dead(int s) { return IsBattleSlot(s) && BattleLogic[s].Dead != 0; }

// The slot after `t`, passing over one dead slot.
int NextSlot(int t) {
    ++t;
    return Dead(t) ? t + 1 : t;
}

// The next monster of a spell on many after `t`, held to the last living one.
int NextMonster(int t) {
    // With MonL 7 and slot 6 dead, 5 goes to 7, and 7 stays at 7.
    if (t < MonL) t = NextSlot(t);
    return t > MonL ? MonL : t;
}

}  // namespace

void NextTarget(int stage) {
    BattleLogicDef& a = Actor();
    int t = a.TargetID;
    // Taken from the old target, so a step that leaves the member slots is still handled as a
    // member's below.
    const bool member = t < kFirstMonsterSlot;
    switch (stage) {
        case BattleStageAttackAllResult:
            ++t;
            // Dead slots are passed over among the monsters only, and MonL is never skipped.
            if (Dead(t) && t > 4 && t != MonL) ++t;
            break;
        case BattleStageGroupSpellResult:
        case BattleStageSummonGroupSpellResult:
            if (member) {
                t = NextSlot(t);
                if (t > CharL && SummonBattleCount > 0) t = kFirstSummonSlot;
            } else {
                t = NextMonster(t);
            }
            break;
        case BattleStageAllSpellResult:
        case BattleStageMonsterAllSpellResult:
        case BattleStageSummonAllSpellResult:
            if (member) {
                t = NextSlot(t);
                // Crosses from the party to the monsters: with CharL 3, slot 4 dead and MonF 6, 3
                // steps to 5, which is past CharL, and becomes 6.
                if (t > CharL) t = MonF;
            } else {
                t = NextMonster(t);
            }
            break;
        case BattleStageMonsterGroupSpellResult:
            ++t;
            if (Dead(t)) {
                ++t;
                // Passing over a dead slot also takes one off SpellNumber, which the other stages
                // leave alone. With CharL 3 and slot 4 dead, 3 steps to 5 and then returns to 3,
                // or moves to the first summon slot if a summon is active.
                --a.SpellNumber;
            }
            if (member && t > CharL) {
                if (SummonActivated == 0)
                    t = CharL;
                else if (t < kFirstSummonSlot)
                    t = kFirstSummonSlot;
            } else if (!member && t > MonL) {
                t = MonL;
            }
            break;
        default: return;
    }
    // Keeps TargetID within the battle slots whatever the steps above produced.
    if (t < 1) t = 1;
    if (t > kLastSummonSlot) t = kLastSummonSlot;
    a.TargetID = static_cast<int16_t>(t);
}

void CheckCommand() {
    // Must come first, as target stepping relies on CharL, MonF and MonL. A side with nobody alive
    // keeps its previous first and last slots.
    FindAlive();
    switch (BattleStage) {
        // A turn handed out here changes BattleStage, but the switch has already chosen its case,
        // so the new stage is handled on the next call.
        case BattleStageGauges: GaugeStage(); break;
        case BattleStageCommand: CommandWindow(battle::White()); break;
        case BattleStageAttackTarget:
        case BattleStageSpellEnemy:
            CommandWindow(battle::Grey());
            MonSelect();
            break;
        case BattleStageSpellList:
            CommandWindow(battle::Grey());
            DisplayBattleSpells();
            break;
        case BattleStageSpellAlly:
        case BattleStageItemTarget:
            CommandWindow(battle::Grey());
            CharSelect();
            break;
        case BattleStageStealTarget:
        case BattleStageExamineTarget:
            DisplayCharsTurn();
            MonSelect();
            break;
        case BattleStageItemList: ItemWindow(); break;
        case BattleStageAttackResult: MemberAttackResult(true); break;
        case BattleStageAttackAllResult:
            MemberAttackResult(false);
            // Moves on only after the result is drawn, because the lines name the current
            // TargetID.
            NextTarget(BattleStageAttackAllResult);
            break;
        case BattleStageSpellResult: SpellResult(true); break;
        case BattleStageGroupSpellResult:
        case BattleStageAllSpellResult: {
            // Saved first because SpellResult ends by setting BattleStage to the pause, and
            // NextTarget would then fall to its default and leave the target unchanged.
            const int stage = BattleStage;
            SpellResult(true);
            NextTarget(stage);
            break;
        }
        case BattleStageItemResult: {
            DisplayCharsTurn();
            PaintStr(ResultL2, kX, kLine1, battle::White(), SlotName(CurrTurn));
            PaintStrInt(ResultL3, kX, kLine2, battle::White(), SlotName(TargetOf()), Actor().Result);
            ArmResult();
            break;
        }
        case BattleStageStealResult: StealResult(); break;
        case BattleStageExamineResult:
            DisplayCharsTurn();
            ShowExamine();
            break;
        case BattleStageRun: RunAway(); break;
        case BattleStageMonsterTurn: MonsterTurn(); break;
        case BattleStageSummonTurn: SummonTurn(); break;
        case BattleStageMonsterAttackResult: FoeAttackResult(true); break;
        // A summon's strike passes false, so it never triggers CounterMoves.
        case BattleStageSummonAttackResult: FoeAttackResult(false); break;
        case BattleStageMonsterSpellResult:
        case BattleStageSummonSpellResult: SpellResult(false); break;
        case BattleStageMonsterGroupSpellResult:
        case BattleStageMonsterAllSpellResult:
        case BattleStageSummonGroupSpellResult:
        case BattleStageSummonAllSpellResult: {
            const int stage = BattleStage;
            SpellResult(false);
            NextTarget(stage);
            break;
        }
        default: break;
    }
}

}  // namespace lnf
