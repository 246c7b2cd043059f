// Battle command input, stage by stage. Cursor moves and confirms wait ControlSpeed ms; the
// target stages wait on every frame, so a held direction moves one step per wait.
#include "battle/CommandInput.h"

#include <allegro.h>

#include <vector>

#include "battle/Battle.h"
#include "battle/BattleSlots.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/KeyBuffer.h"
#include "party/Lookups.h"

namespace lnf {

namespace {

// Turns the player's buttons into battle actions, with BattleStage choosing which handler reads
// them. CheckBattleJoy takes the button state and calls StageInput, which refreshes the living
// ranges and hands the acting slot to one stage function. A command opens a target stage, a list
// or an immediate action; spells and skills go through RouteSpell, which either casts at once or
// opens a target stage that casts on confirm. The handlers share the slot's cursors, its target
// and its counts of further strikes and casts, which the battle frame's continuation uses up
// afterwards. UsingCommand tells a skill's spell from one picked in the list until the cast.
constexpr int kRawOpeningButton = 3;
constexpr int kEscScanCode = 59;
constexpr int kIdleWait = 8;

// Waits of the stage input in the current frame.
int waitsThisFrame = 0;

// The count lets CheckBattleJoy see that this frame has already been held, so that it doesn't rest
// on top of it.
void Wait() {
    ++waitsThisFrame;
    Hold(ControlSpeed);
}
void Beep() { PlaySound(SoundConfirm); }
bool Pressed(int role) { return ButtonPressed(role); }

// Falls back to entry 0, which is no battle slot, when nobody is acting, so callers always get a
// valid reference.
BattleLogicDef& Actor() { return BattleLogic[IsBattleSlot(CurrTurn) ? CurrTurn : 0]; }

// Numbers outside the slots count as dead, so a cursor that runs off the end is never taken for a
// living target.
bool SlotDead(int s) { return !IsBattleSlot(s) || BattleLogic[s].Dead != 0; }

// A revive turns the aiming rules round: the target stages then have to reach dead slots, which
// the living ranges may leave out.
bool IsRevive(int spell) {
    return spell >= 1 && spell < kSpells && (Spells[spell].Effect == 19 || Spells[spell].Effect == 20);
}

// Spell 0 stands for "no spell" here, so it gives nullptr just as an index past the table does.
const SpellDef* SpellOf(int spell) { return spell >= 1 && spell < kSpells ? &Spells[spell] : nullptr; }

// Left and Right over the living monsters.
void MonsterCursor(BattleLogicDef& a) {
    if (Pressed(ButtonLeft) && a.TargetID > MonF) {
        --a.TargetID;
        // Steps over a dead slot between living ones: with 5 and 7 alive and 6 dead, Left from 7
        // goes to 6 and then on to 5. The clamp below keeps the extra step inside the living
        // range.
        if (SlotDead(a.TargetID)) --a.TargetID;
        if (a.TargetID < MonF) a.TargetID = static_cast<int16_t>(MonF);
    }
    if (Pressed(ButtonRight) && a.TargetID < MonL) {
        ++a.TargetID;
        if (SlotDead(a.TargetID)) ++a.TargetID;
        if (a.TargetID > MonL) a.TargetID = static_cast<int16_t>(MonL);
    }
}

// Left and Right over a range, for a revive: any slot of the side, dead, alive or one the
// battle leaves empty (which takes part in nothing, raised or not).
void RangeCursor(BattleLogicDef& a, int lo, int hi) {
    if (Pressed(ButtonLeft) && a.TargetID > lo) --a.TargetID;
    if (Pressed(ButtonRight) && a.TargetID < hi) ++a.TargetID;
    // Runs without a button press too, so a target left outside the range is pulled in before it
    // can be confirmed.
    if (a.TargetID < lo) a.TargetID = static_cast<int16_t>(lo);
    if (a.TargetID > hi) a.TargetID = static_cast<int16_t>(hi);
}

// A revive moves over all four member slots, because CharF and CharL are the ends of the living
// range and a dead member may lie beyond them.
void AllyCursor(BattleLogicDef& a, bool revive) {
    if (revive) {
        RangeCursor(a, kFirstMemberSlot, kLastMemberSlot);
        return;
    }
    if (Pressed(ButtonLeft) && a.TargetID > CharF) {
        --a.TargetID;
        if (SlotDead(a.TargetID)) --a.TargetID;
        if (a.TargetID < CharF) a.TargetID = static_cast<int16_t>(CharF);
    }
    if (Pressed(ButtonRight) && a.TargetID < CharL) {
        ++a.TargetID;
        if (SlotDead(a.TargetID)) ++a.TargetID;
        if (a.TargetID > CharL) a.TargetID = static_cast<int16_t>(CharL);
    }
}

// The target is only parked on 1 here; ChooseCommand or RouteSpell sets it again before another
// target stage opens.
void Back(BattleLogicDef& a, int stage) {
    a.TargetID = 1;
    BattleStage = static_cast<int16_t>(stage);
}

// A spell from the list is cast with silence counting and its MP not yet spent. A skill is cast
// with silence ignored and MP taken as spent already, and its UsingCommand mark is cleared first
// so that it doesn't reach the next choice.
void Cast(int spell, bool fromList) {
    if (fromList) {
        CastSpell(spell, 1, 0, 0);
    } else {
        UsingCommand = 0;
        CastSpell(spell, 0, 1, 0);
    }
}

// A random target among slots 1..MonL: the living, or the dead for a revive.
bool DrawRandomTarget(BattleLogicDef& a, bool revive) {
    // Summon slots are never drawn. With slots 1, 3 and 5 as candidates, a roll of 7 gives 7 % 3 =
    // 1 and so slot 3. An empty list returns before the modulo, which would otherwise divide by
    // zero, and leaves the target as it was.
    std::vector<int> candidates;
    for (int s = 1; s <= MonL && s <= kLastMonsterSlot; ++s)
        if (InBattle(s) && (BattleLogic[s].Dead != 0) == revive) candidates.push_back(s);
    if (candidates.empty()) return false;
    a.TargetID = static_cast<int16_t>(candidates[Rand() % candidates.size()]);
    return true;
}

// A table entry without a name doesn't count as held, whatever its quantity says.
bool Owned(int i) { return i >= 1 && i < kItems && PartyItems[i].Quanity >= 1 && Items[i].Name[0] != '\0'; }

// The item record holds a number one below the spell's index: 4 means Spells[5], and -1 gives 0,
// no spell.
int ItemSpell(int item) {
    if (item < 1 || item >= kItems) return 0;
    const int s = Items[item].SpellID + 1;
    return s < kSpells ? s : 0;
}

// Only a held spell item whose spell aims at one ally is used in battle: equipment, books,
// seeds, keys and plain items are refused.
bool UsableItem(int i) {
    if (!Owned(i) || Items[i].ItemType != ItemTypeSpell) return false;
    const SpellDef* s = SpellOf(ItemSpell(i));
    return s && s->Target == TargetOneAlly;
}

bool AnyUsableItem() {
    for (int i = 1; i <= party::ItemCount(); ++i)
        if (UsableItem(i)) return true;
    return false;
}

// A spell the routing can aim: one that exists, with a target code of the table.
bool Routable(int spell) {
    const SpellDef* s = SpellOf(spell);
    return s && s->Target >= TargetSelf && s->Target <= TargetRandom;
}

// Mirrors ChooseCommand: a kind handled there but missing here would count as doing nothing, and a
// member who has only that command would lose the turn.
bool Usable(int slot, int kind) {
    const int c = CommandUnderCursor(slot);
    switch (kind) {
        case CommandTypeMagic:
        case CommandTypeMonsterMagic: return c > 0 && MemberOf(slot).BattleSpellsIDCount[c] > 0;
        case CommandTypeItem: return AnyUsableItem();
        case CommandTypeSkill: return c > 0 && Routable(BattleCommands[c].EqualToSpellID + 1);
        case CommandTypeAttack: case CommandTypeSteal:
        case CommandTypeExamine: case CommandTypeMug: case CommandTypeRun:
        case CommandTypeAttack2: case CommandTypeAttack4: case CommandTypeAttack8:
        case CommandTypeAttackAll: return true;
        default: return false;
    }
}

// Whether any command of the member's list does something when confirmed.
bool AnyCommandUsable(int slot) {
    BattleLogicDef& a = BattleLogic[slot];
    // CommandKindUnderCursor reads the slot's own cursor, so the search moves that cursor through
    // the list. It has to be put back afterwards, or the player's selection would jump.
    const int saved = a.SelectedCommandID;
    bool any = false;
    for (int i = 1; i <= MemberOf(slot).BattleCommandsIDCount && i < 101 && !any; ++i) {
        a.SelectedCommandID = static_cast<int16_t>(i);
        any = Usable(slot, CommandKindUnderCursor(slot));
    }
    a.SelectedCommandID = static_cast<int16_t>(saved);
    return any;
}

void ChooseCommand(BattleLogicDef& a) {
    const int kind = CommandKindUnderCursor(CurrTurn);
    switch (kind) {
        case CommandTypeAttack:
            a.TargetID = static_cast<int16_t>(MonF);
            // Clears strikes left over from an earlier choice; Continue would otherwise add them
            // after this attack.
            a.AttackNumber = 0;
            BattleStage = BattleStageAttackTarget;
            break;
        case CommandTypeMagic:
        case CommandTypeMonsterMagic: {
            const int c = CommandUnderCursor(CurrTurn);
            // With no spells under this command the stage stays as it is and the player goes on
            // choosing.
            if (c < 1 || MemberOf(CurrTurn).BattleSpellsIDCount[c] < 1) break;
            a.TargetID = static_cast<int16_t>(MonF);
            a.SelectedSpellID = 1;
            BattleStage = BattleStageSpellList;
            break;
        }
        case CommandTypeSteal:
            a.TargetID = static_cast<int16_t>(MonF);
            BattleStage = BattleStageStealTarget;
            break;
        case CommandTypeSkill: {
            const int c = CommandUnderCursor(CurrTurn);
            a.TargetID = static_cast<int16_t>(MonF);
            // The command also stores its spell one below the table index. SelectedSpellID holds
            // the spell itself for a skill, not a position in a list.
            a.SelectedSpellID = static_cast<int16_t>(BattleCommands[c].EqualToSpellID + 1);
            UsingCommand = 1;
            BattleStage = BattleStageSkill;
            break;
        }
        case CommandTypeExamine:
            a.TargetID = static_cast<int16_t>(MonF);
            BattleStage = BattleStageExamineTarget;
            break;
        case CommandTypeMug:
            a.TargetID = static_cast<int16_t>(MonF);
            // Steal and mug share the target stage. This mark makes Continue add one strike after
            // the steal result if the target still lives.
            a.Mug = 1;
            BattleStage = BattleStageStealTarget;
            break;
        case CommandTypeItem:
            a.TargetID = static_cast<int16_t>(CharF);
            a.SelectedSpellID = 1;  // the list opens on item 1, held or not
            BattleStage = BattleStageItemList;
            break;
        case CommandTypeRun: BattleStage = BattleStageRun; break;
        case CommandTypeAttack2:
        case CommandTypeAttack4:
        case CommandTypeAttack8:
            a.TargetID = static_cast<int16_t>(MonF);
            // AttackNumber counts the strikes after the first: the confirm deals one and Continue
            // deals the rest, so 1, 3 and 7 make 2, 4 and 8 in all.
            a.AttackNumber = kind == CommandTypeAttack2 ? 1 : (kind == CommandTypeAttack4 ? 3 : 7);
            BattleStage = BattleStageAttackTarget;
            break;
        case CommandTypeAttackAll:
            a.TargetID = static_cast<int16_t>(MonF);
            // One strike lands right here, so with three living monsters two are left for
            // Continue. The target and the count must both be set before AttackDamage runs.
            a.AttackNumber = static_cast<int16_t>(MonC - 1);
            AttackDamage();
            BattleStage = BattleStageAttackAllResult;
            break;
        default: break;
    }
}

void OpeningStage() {
    // BattleWho sets these cursors to 0 when it draws the opening lines. Cursor 0 names no
    // command, so they must be back on 1 before the first command menu.
    for (int s = 1; s <= PartyCharCount && s <= kLastMemberSlot; ++s)
        BattleLogic[s].SelectedCommandID = 1;
    // Button index 3 of the first joystick also leaves the opening, whatever the button roles are.
    // The joystick count is tested first, so the button is not read when there is none.
    const bool raw = num_joysticks > 0 && joy[0].button[kRawOpeningButton].b != 0;
    if (Pressed(ButtonConfirm) || raw) {
        BattleStage = BattleStageGauges;
        Beep();
        Wait();
    }
}

void CommandStage(BattleLogicDef& a) {
    a.SpellFailed = 0;
    if (!AnyCommandUsable(CurrTurn)) {
        // Nothing in the list can be done: the turn passes instead of waiting forever.
        a.ReadTurn = 0;
        // Arming the pause sends the turn through the same path as a shown result: BattleMain
        // turns it to "wait", and a frame later continues the action and empties the haste gauge.
        PauseSwitch = PauseSwitchArmed;
        BattleStage = BattleStagePause;
        return;
    }
    if (Pressed(ButtonUp)) {
        if (a.SelectedCommandID > 1) --a.SelectedCommandID;
        // Waits at the end of the list as well, where the cursor doesn't move.
        Wait();
    }
    if (Pressed(ButtonDown)) {
        if (a.SelectedCommandID < MemberOf(CurrTurn).BattleCommandsIDCount) ++a.SelectedCommandID;
        Wait();
    }
    if (Pressed(ButtonConfirm)) {
        Beep();
        Wait();
        ChooseCommand(a);
    }
}

void MonsterTargetStage(BattleLogicDef& a) {
    Wait();
    MonsterCursor(a);
    if (Pressed(ButtonCancel)) {
        // A mark left set would make Continue add a strike to whatever this slot does next.
        if (BattleStage == BattleStageStealTarget) a.Mug = 0;
        Back(a, BattleStageCommand);
        return;
    }
    if (!Pressed(ButtonConfirm)) return;
    Beep();
    // One function serves three target stages, so the stage itself tells which action to carry
    // out. Examine does nothing here beyond moving to its result stage.
    if (BattleStage == BattleStageAttackTarget) {
        BattleStage = BattleStageAttackResult;
        AttackDamage();
    } else if (BattleStage == BattleStageStealTarget) {
        StealChance();
        BattleStage = BattleStageStealResult;
    } else {
        BattleStage = BattleStageExamineResult;
    }
}

// The spell of entry `entry` of the acting member's list for the command under its cursor.
int ListSpell(int entry) {
    // Each command has its own spell list. Spell 0 answers for a missing command or an entry out
    // of range, and NamedSpell then refuses it.
    const int c = CommandUnderCursor(CurrTurn);
    if (c < 1 || entry < 0 || entry >= kSpells) return 0;
    return MemberOf(CurrTurn).BattleSpellsID[c][entry];
}

bool NamedSpell(int s) { return s >= 1 && s < kSpells && Spells[s].Name[0] != '\0'; }

void SpellListStage(BattleLogicDef& a) {
    if (Pressed(ButtonUp)) {
        if (a.SelectedSpellID > 1) --a.SelectedSpellID;
        Wait();
    }
    if (Pressed(ButtonDown)) {
        // Tests the current entry, not the next one, so the cursor may step one past the last
        // spell. With three spells, Down on 3 gives 4, and the check after the buttons brings it
        // back to 3 in the same frame.
        if (NamedSpell(ListSpell(a.SelectedSpellID))) ++a.SelectedSpellID;
        Wait();
    }
    if (!NamedSpell(ListSpell(a.SelectedSpellID)) && a.SelectedSpellID > 1) --a.SelectedSpellID;
    // Kept in step with the cursor on every frame, since the spell window shows FinalSpellsID and
    // Continue casts it on further targets.
    a.FinalSpellsID = static_cast<int16_t>(ListSpell(a.SelectedSpellID));
    if (Pressed(ButtonCancel)) {
        Back(a, BattleStageCommand);
        return;
    }
    if (Pressed(ButtonConfirm) && NamedSpell(a.FinalSpellsID)) {
        Beep();
        Wait();
        RouteSpell(a.FinalSpellsID, true);
    }
}

void ChosenTargetCast(BattleLogicDef& a) {
    Beep();
    BattleStage = BattleStageSpellResult;
    // The two sources keep their spell in different fields: a skill in SelectedSpellID, a list
    // choice in FinalSpellsID, where SelectedSpellID is only the position in the list.
    // PendingSpell follows the same rule and must change with this.
    if (UsingCommand == 1)
        Cast(a.SelectedSpellID, false);
    else
        Cast(a.FinalSpellsID, true);
}

int PendingSpell(const BattleLogicDef& a) { return UsingCommand == 1 ? a.SelectedSpellID : a.FinalSpellsID; }

void SpellEnemyStage(BattleLogicDef& a) {
    Wait();
    // A revive may point at any of the slots 5..11; other spells stay among the living monsters.
    if (IsRevive(PendingSpell(a)))
        RangeCursor(a, kFirstMonsterSlot, kLastMonsterSlot);
    else
        MonsterCursor(a);
    if (Pressed(ButtonCancel)) {
        UsingCommand = 0;
        Back(a, BattleStageSpellList);
        return;
    }
    if (Pressed(ButtonConfirm)) {
        ChosenTargetCast(a);
        Wait();
    }
}

void SpellAllyStage(BattleLogicDef& a) {
    Wait();
    AllyCursor(a, IsRevive(PendingSpell(a)));
    if (Pressed(ButtonCancel)) {
        UsingCommand = 0;
        Back(a, BattleStageSpellList);
        return;
    }
    if (Pressed(ButtonConfirm)) ChosenTargetCast(a);
}

void SkillStage(BattleLogicDef& a) {
    Wait();
    // Continue reads FinalSpellsID when a group skill goes on to its next target, so the skill's
    // spell has to be there before the first cast.
    a.FinalSpellsID = a.SelectedSpellID;
    if (!RouteSpell(a.SelectedSpellID, false)) {
        // The command names no usable spell: back to the command menu.
        UsingCommand = 0;
        BattleStage = BattleStageCommand;
    }
}

// Where the cursor returns when the search finds no held item in that direction.
int rememberedUp = 0, rememberedDown = 0;

// SelectedSpellID serves as the item number here. With only items 2 and 5 held, Down on 2 jumps to
// 5, and Down on 5 runs past the last item and falls back to 5.
void ItemListStage(BattleLogicDef& a) {
    const int last = party::ItemCount();
    if (Pressed(ButtonUp)) {
        rememberedUp = a.SelectedSpellID;
        int i = a.SelectedSpellID - 1;
        while (i >= 1 && !Owned(i)) --i;
        a.SelectedSpellID = static_cast<int16_t>(i >= 1 ? i : rememberedUp);
        Wait();
    }
    if (Pressed(ButtonDown)) {
        rememberedDown = a.SelectedSpellID;
        int i = a.SelectedSpellID + 1;
        while (i <= last && !Owned(i)) ++i;
        a.SelectedSpellID = static_cast<int16_t>(i <= last ? i : rememberedDown);
        Wait();
    }
    if (Pressed(ButtonCancel)) {
        Back(a, BattleStageCommand);
        return;
    }
    // An item that can't be used here is refused and the cursor stays on the list.
    if (Pressed(ButtonConfirm) && UsableItem(a.SelectedSpellID)) {
        Beep();
        Menu[MenuStageItemTarget].CommandID = 1;
        BattleStage = BattleStageItemTarget;
        Wait();
    }
}

void ItemTargetStage(BattleLogicDef& a) {
    const int item = a.SelectedSpellID;
    const int spell = ItemSpell(item);
    if (Pressed(ButtonLeft) || Pressed(ButtonRight)) {
        AllyCursor(a, IsRevive(spell));
        Wait();
    }
    if (Pressed(ButtonCancel)) {
        Back(a, BattleStageCommand);
        Wait();
        return;
    }
    if (Pressed(ButtonConfirm)) {
        // The item is tested again before it is spent, so the quantity is at least 1 going into
        // the cast. If the test fails, nothing is cast and the stage stays open.
        if (Owned(item) && Items[item].ItemType == ItemTypeSpell && spell > 0) {
            Beep();
            // Like a skill, an item's spell ignores silence and counts its MP as spent.
            CastSpell(spell, 0, 1, 0);
            --PartyItems[item].Quanity;
            BattleStage = BattleStageItemResult;
        }
        Wait();
    }
}

}  // namespace

// Besides the idle rest, BattleFrameKey uses this list to let a frame stand without being drawn
// again. A stage added here needs everything it shows to be part of that key. Stages that move on
// by themselves must stay out.
bool StageWaitsForThePlayer(int stage) {
    switch (stage) {
        case BattleStageOpening:
        case BattleStageCommand:
        case BattleStageAttackTarget:
        case BattleStageStealTarget:
        case BattleStageExamineTarget:
        case BattleStageSpellList:
        case BattleStageSpellEnemy:
        case BattleStageSpellAlly:
        case BattleStageItemList:
        case BattleStageItemTarget: return true;
        default: return false;
    }
}

void ResetItemCursor() { rememberedUp = rememberedDown = 0; }

// Returns 0 for a slot that is no member, a cursor outside 1..100 or an id outside the command
// table, so callers need only one test before indexing.
int CommandUnderCursor(int slot) {
    if (!IsMemberSlot(slot)) return 0;
    const int cursor = BattleLogic[slot].SelectedCommandID;
    if (cursor < 1 || cursor > 100) return 0;
    const int c = MemberOf(slot).BattleCommandsID[cursor];
    return c >= 1 && c < kBattleCommands ? c : 0;
}

int CommandKindUnderCursor(int slot) {
    const int c = CommandUnderCursor(slot);
    return c ? BattleCommands[c].Type : 0;
}

// Returns false only when there is no such spell or its target code is unknown; SkillStage then
// reopens the command menu. Where a spell is cast at once, the stage, target and count are set
// before Cast, which therefore has the last word on them.
bool RouteSpell(int spell, bool fromList) {
    const SpellDef* s = SpellOf(spell);
    if (!s) return false;
    BattleLogicDef& a = Actor();
    const bool revive = IsRevive(spell);
    switch (s->Target) {
        case TargetOneEnemy:
            BattleStage = BattleStageSpellEnemy;
            // MonF is the first living monster, so a revive starts from the first slot of the side
            // instead.
            a.TargetID = static_cast<int16_t>(revive ? kFirstMonsterSlot : MonF);
            break;
        case TargetOneAlly:
            BattleStage = BattleStageSpellAlly;
            a.TargetID = static_cast<int16_t>(revive ? 1 : CharF);
            break;
        case TargetSelf:
            BattleStage = BattleStageSpellResult;
            a.TargetID = CurrTurn;
            Cast(spell, fromList);
            break;
        case TargetAllEnemies:
            BattleStage = BattleStageGroupSpellResult;
            a.TargetID = static_cast<int16_t>(revive ? kFirstMonsterSlot : MonF);
            // Counts the targets after the first, as AttackNumber does for strikes: with three
            // living monsters, one cast happens now and two follow from Continue.
            a.SpellNumber = static_cast<int16_t>(MonC - 1);
            Cast(spell, fromList);
            break;
        case TargetAllAllies:
            BattleStage = BattleStageGroupSpellResult;
            a.TargetID = static_cast<int16_t>(revive ? 1 : CharF);
            // Summons are added only for a spell from the list. With three living members and one
            // summon that gives 3 - 1 + 1 = 3 further casts, while a skill gives 2.
            a.SpellNumber = static_cast<int16_t>(CharC - 1 + (fromList && SummonBattleCount > 0 ? SummonBattleCount : 0));
            Cast(spell, fromList);
            break;
        case TargetEveryone:
            BattleStage = BattleStageAllSpellResult;
            a.TargetID = static_cast<int16_t>(revive ? 1 : CharF);
            // Two living members and three living monsters give 2 + 3 - 1 = 4 further casts.
            a.SpellNumber = static_cast<int16_t>(CharC + MonC - 1);
            Cast(spell, fromList);
            break;
        case TargetRandom:
            if (!DrawRandomTarget(a, revive)) {
                // No slot to aim at: the turn ends.
                UsingCommand = 0;
                a.ReadTurn = 0;
                PauseSwitch = PauseSwitchArmed;
                BattleStage = BattleStagePause;
                break;
            }
            BattleStage = BattleStageSpellResult;
            Cast(spell, fromList);
            break;
        default: return false;
    }
    return true;
}

void CheckBattleKeys() {
    // Empties the whole buffer on every call, so keys pressed in battle don't pile up there.
    while (KeyBuffer.Pressed()) {
        const int k = KeyBuffer.Read();
        // A key value holds the scan code above its low eight bits, which hold the character,
        // hence the shift. Esc ends the game only while ZQEdit is 1.
        if ((k >> 8) == kEscScanCode && ZQEdit == 1) done = -1;
    }
}

namespace {

// What the input of a stage can change: the stage, the acting slot and its cursors.
struct InputState {
    // Two snapshots, taken before and after the stage input, are compared field by field. A new
    // field must be added to operator== and to both returns of CurrentInputState, or its changes
    // go unseen.
    int stage, turn, command, spell, target, finalSpell, mug, usingCommand, pause, ending;
    bool operator==(const InputState& o) const {
        return stage == o.stage && turn == o.turn && command == o.command && spell == o.spell &&
               target == o.target && finalSpell == o.finalSpell && mug == o.mug &&
               usingCommand == o.usingCommand && pause == o.pause && ending == o.ending;
    }
};

InputState CurrentInputState() {
    // The opening's input only leaves the opening: the members' command cursors that it sets
    // back to the first command on every frame (the opening lines set them to 0 when drawn)
    // are not its doing, whichever slot the last battle left acting.
    if (BattleStage == BattleStageOpening)
        return {BattleStage, CurrTurn, 0, 0, 0, 0, 0, UsingCommand, PauseSwitch, done};
    const BattleLogicDef& a = Actor();
    return {BattleStage, CurrTurn,   a.SelectedCommandID, a.SelectedSpellID, a.TargetID,
            a.FinalSpellsID, a.Mug, UsingCommand,         PauseSwitch,       done};
}

void StageInput() {
    if (BattleStage == BattleStageOpening) {
        OpeningStage();
        return;
    }
    // The cursors and counts below use MonF..MonL, CharF..CharL, MonC and CharC, so these must be
    // fresh before a stage function runs. The opening uses none of them and returns earlier.
    FindAlive();
    if (!IsBattleSlot(CurrTurn)) return;
    BattleLogicDef& a = BattleLogic[CurrTurn];
    switch (BattleStage) {
        case BattleStageCommand: CommandStage(a); break;
        case BattleStageAttackTarget:
        case BattleStageStealTarget:
        case BattleStageExamineTarget: MonsterTargetStage(a); break;
        case BattleStageSpellList: SpellListStage(a); break;
        case BattleStageSpellEnemy: SpellEnemyStage(a); break;
        case BattleStageSpellAlly: SpellAllyStage(a); break;
        case BattleStageSkill: SkillStage(a); break;
        case BattleStageItemList: ItemListStage(a); break;
        case BattleStageItemTarget: ItemTargetStage(a); break;
        default: break;
    }
}

}  // namespace

// A stage that waits for the player rests a little on a frame in which its input did nothing
// (no cursor move, no choice, no wait of its own), held buttons or not, so that a battle
// waiting for the player does not keep a processor busy.
void CheckBattleJoy() {
    CheckButtons();
    const InputState before = CurrentInputState();
    waitsThisFrame = 0;
    StageInput();
    // Both tests are needed. Up on the first command waits but changes no field, so only the count
    // shows it, while cancelling the spell list changes the stage without a wait, which only the
    // snapshots show. The stage from before the input is tested, because the input may have left
    // it.
    if (StageWaitsForThePlayer(before.stage) && waitsThisFrame == 0 && CurrentInputState() == before)
        Rest(kIdleWait);
}

}  // namespace lnf
