// The dialogue engine: every Confirm on an open talk answers the open question, or applies the
// current speech's dialogue type and moves on along its links, or ends the talk.
#include "field/Dialogue.h"

#include <cstring>

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/SaveFiles.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Maps.h"
#include "engine/NewWorld.h"
#include "engine/SavedGame.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "field/TwinMarks.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

// Set in DialogueStep when SaveFile1 fails, cleared in EndTalk.
bool SaveFailedShown = false;

namespace {

constexpr int kJoinJingle = 10000;

// Null when NPCCurrent is 0 or outside the table, so callers test the result before using it.
NPCDef* PersonTalkedTo() { return NPCCurrent >= 1 && NPCCurrent < kNPC ? &NPC[NPCCurrent] : nullptr; }

SaveFilesDef* MapRecord() { return CurrentWorldRecord(); }

// Falls back to Party[1] when LeadMember names no member, so callers can use the result without a
// test.
PartyDef& Lead() {
    PartyDef* lead = PartyMember(LeadMember);
    return lead != nullptr ? *lead : Party[1];
}

// Item 0 and ids outside the bag count as not held, so a speech without a needed item takes the
// "not held" way.
bool BagHolds(int item) { return item >= 1 && item < kPartyItems && PartyItems[item].Quanity >= 1; }

// Goes to a speech; a link outside the table is no speech.
void GoTo(int link) { CurrSpeechID = static_cast<int16_t>(SpeechInTable(link) ? link : 0); }

// IsDead acts on the loaded map, while NPCDead in the map's record keeps the change. With
// `withTwin` the marking is left to MarkPersonGoneWithTwin instead. A missing record still hides
// the person on the loaded map.
void HidePersonTalkedTo(bool withTwin) {
    NPCDef* p = PersonTalkedTo();
    if (p == nullptr) return;
    p->IsDead = 1;
    if (withTwin) {
        MarkPersonGoneWithTwin(NPCCurrent);
    } else if (SaveFilesDef* record = MapRecord()) {
        record->NPCDead[NPCCurrent] = 1;
    }
    EnableSolidBlocks();
}

void ShowPerson(int n) {
    if (n < 1 || n >= kNPC) return;
    NPC[n].IsDead = 0;
    if (SaveFilesDef* record = MapRecord()) record->NPCVisable[n] = 1;
    EnableSolidBlocks();
}

// The ship or the bird, owned and waiting at its start place on the game's first map.
void GiveVehicle(int kind) {
    // Kinds other than the ship and the bird change nothing, so callers pass OwnShip untested. The
    // vehicle goes into SaveFiles[1] whichever map the talk is on, and each further run puts it
    // back at its start place.
    const SetupGameDef& setup = CurrentSetupGame();
    SaveFilesDef& world = SaveFiles[1];
    if (kind == OwnShipShip) {
        world.ShipOwn = 1;
        world.ShipX = setup.ShipX;
        world.ShipY = setup.ShipY;
        world.ShipLandID = static_cast<int16_t>(StartingLandID());
    } else if (kind == OwnShipBird) {
        world.BirdOwn = 1;
        world.BirdX = setup.BirdX;
        world.BirdY = setup.BirdY;
        world.BirdLandID = static_cast<int16_t>(StartingLandID());
    }
}

// Revives (to 1 HP) and cures every living-class member; the undead are left as they are.
void PriestHeals() {
    const int slots = party::MemberSlotCount();
    for (int b = 1; b <= slots; ++b) {
        const PartyDef* m = PartyMember(BattleLogic[b].PartyMemberID);
        if (m == nullptr || ClassIsUndead(m->ClassID)) continue;
        BattleLogicDef& s = BattleLogic[b];
        // Only the fallen gain HP: 0 becomes 1, while 37 stays 37.
        if (s.HP < 1) s.HP = 1;
        s.Dead = s.Blinded = s.Confused = s.ConfusedRound = s.Silenced = 0;
        s.Stuned = s.StunedRound = s.Poisoned = s.Stoned = 0;
    }
    // The loop changed only the battle slots; this call comes last so that it works from the
    // healed values.
    BattleToPartyStats();
}

// LastMusic is copied before the jingle starts, so TMus still names the tune to resume. The
// character is set up only after the hold.
void Join(int character) {
    TMus = LastMusic;
    NoRepeat = 1;
    PlayMusic(MusicJoin);
    Hold(kJoinJingle);
    PlayMusic(TMus);
    SetupPartyMember(character);
}

void BossFightStarts(const SpeechDef& s, bool super) {
    // A boss id outside the monster table names no monster: no fight, the talk ends.
    if (s.BossID < 1 || s.BossID >= kMonsters) return EndTalk();
    // The boss goes alone into battle slot 5, matching a monster count of 1; both are set before
    // CheckMonsterSize runs. The talk is closed here by its flags, without EndTalk, so the person
    // is not turned back.
    BossFight = 1;
    if (super) SuperBossFight = 1;
    MonsterBattleCount = 1;
    BattleLogic[5].MonID = s.BossID;
    CheckMonsterSize();
    BattleStart = 1;
    BattleBool = 1;
    Talking = 0;
    JoySwitch = 0;
    SYesNo = SYesNoNone;
}

// Every member who looks like the walking lead takes the new sprite, in a vehicle too.
void ChangeSprites(const SpeechDef& s) {
    // Read before the loop, which may change the lead's own sprite. With a lead of sprite 3 and
    // members 3, 5, 3, a change to 9 gives 9, 5, 9.
    const int walking = LeadMemberSprite();
    for (int m = 1; m <= party::MemberCount(); ++m)
        if (Party[m].SpriteID == walking) Party[m].SpriteID = s.ChangeToSpriteID;
    RefreshPlayerSprite();
}

void Gift(const SpeechDef& s) {
    SaveFilesDef* record = MapRecord();
    // A missing record or a person outside the table counts as already given, which also guards
    // the writes to `record` below. A speech with no GiveItem marks nothing and follows
    // SpeechLink1 again next time.
    const bool given = record == nullptr || NPCCurrent < 1 || NPCCurrent >= kNPC ||
                       record->NPCGiveItem[NPCCurrent] != 0;
    if (given) return GoTo(s.SpeechLink2);
    if (s.GiveItem > 0) {
        party::AddToBag(s.GiveItem, 1);
        record->NPCGiveItem[NPCCurrent] = 1;
    }
    GoTo(s.SpeechLink1);
}

// The first cursed piece each member wears is taken off and destroyed.
void RemoveCurses() {
    for (int b = 1; b <= party::MemberSlotCount(); ++b) {
        PartyDef* m = PartyMember(BattleLogic[b].PartyMemberID);
        if (m == nullptr) continue;
        for (int16_t* slot :
             {&m->Weapon, &m->Armor, &m->Shield, &m->Helmet, &m->Waist, &m->RRing, &m->LRing}) {
            // Slot value 0 is an empty slot. The break leaves later pieces alone: with a cursed
            // weapon and a cursed ring, only the weapon goes this time.
            if (*slot != 0 && party::ItemOf(*slot).Cursed == 1) {
                *slot = 0;
                break;
            }
        }
    }
    CalculateEquipment();
}

void GameEnds(const SpeechDef& s) {
    // The flag and the next speech are set before the SaveFileGameEnd call below. A GameID outside
    // 1 to 3 plays music but runs no such call.
    SaveFiles[1].GameEnd = 1;
    GoTo(s.SpeechLink1);
    switch (GameID) {
        case 1: PlayMusic(MusicEndingOne); SaveFileGameEnd1(); break;
        case 2: PlayMusic(MusicEndingTwo); SaveFileGameEnd2(); break;
        case 3: PlayMusic(MusicEndingThree); SaveFileGameEnd3(); break;
        default: PlayMusic(MusicEndingOne); break;
    }
}

void OpenNameEntry() {
    NameChange = NameChangeOpen;
    Talking = 1;
    JoySwitch = 1;
    const PartyDef& lead = Lead();
    // strnlen stops at the array's size, so a name that fills the whole field without a
    // terminating zero is still read within bounds.
    NameLetter.assign(lead.Name, strnlen(lead.Name, sizeof lead.Name));
}

// A class id outside the lead's array counts as not mastered, which sends the talk to SpeechLink2.
bool Mastered(int classId) {
    const PartyDef& lead = Lead();
    constexpr int kEntries = static_cast<int>(sizeof lead.ClassesMastered / sizeof lead.ClassesMastered[0]);
    return classId >= 0 && classId < kEntries && lead.ClassesMastered[classId] == 1;
}

// A Confirm on speech `s`. `closing`: s has no next speech, so the types that would end the
// talk end it in the closing form.
void Dispatch(const SpeechDef& s, bool closing) {
    auto endTalk = [closing] { closing ? EndTalkClosing() : EndTalk(); };
    switch (s.DialogueType) {
        case DialogueTypePlain:
            if (closing) return EndTalkClosing();
            // CheckSpeechMisc looks up the speech by CurrSpeechID, so it must run before GoTo
            // replaces that id; the cases below keep the same order.
            CheckSpeechMisc();
            return GoTo(s.SpeechLink1);
        case DialogueTypeYesNo:
            if (closing) return EndTalkClosing();
            // CurrSpeechID stays on this speech, and the next Confirm follows the link in
            // DialogueStep. The side effects run now, before the answer, so a needed item is taken
            // even if the player then says no.
            SYesNo = SYesNoYes;
            return CheckSpeechMisc();
        case DialogueTypePriest:
            if (closing) return EndTalkClosing();
            SYesNo = SYesNoYes;
            // Makes a "Yes" to this question save the game. The healing below does not wait for
            // the answer.
            SaveYesNo = 1;
            PriestHeals();
            return CheckSpeechMisc();
        case DialogueTypeNeedItem:
            // Tested before CheckSpeechMisc, which may take the item: with one held, the bag drops
            // to 0 and the talk still follows SpeechLink1.
            if (BagHolds(s.ItemNeededID)) {
                CheckSpeechMisc();
                return GoTo(s.SpeechLink1);
            }
            if (s.SpeechLink2 > 0) {
                CheckSpeechMisc();
                return GoTo(s.SpeechLink2);
            }
            return endTalk();
        case DialogueTypeJoin:
            // Refused before any side effect, so with a full party nobody is hidden and no item is
            // taken.
            if (PartyCharCount >= 4) return GoTo(SpeechIDPartyFull);
            CheckSpeechMisc();
            Join(s.JoinPartyID);
            return GoTo(s.SpeechLink1);
        case DialogueTypeBoss:
        case DialogueTypeSuperBoss:
            CheckSpeechMisc();
            return BossFightStarts(s, s.DialogueType == DialogueTypeSuperBoss);
        case DialogueTypeSpriteCheck:
            CheckSpeechMisc();
            return GoTo(Lead().SpriteID == s.NeedSpriteID ? s.SpeechLink1 : s.SpeechLink2);
        case DialogueTypeChangeSprite:
            CheckSpeechMisc();
            ChangeSprites(s);
            return GoTo(s.SpeechLink1);
        case DialogueTypeGift:
            CheckSpeechMisc();
            return Gift(s);
        case DialogueTypeGameEnd:
            // CheckSpeechMisc is not called for this type, so the needed item stays in the bag.
            if (!BagHolds(s.ItemNeededID)) return endTalk();
            return GameEnds(s);
        case DialogueTypeLevelCheck:
            CheckSpeechMisc();
            // The required level itself is enough: for 10, a lead of level 10 gets SpeechLink1 and
            // one of level 9 gets SpeechLink2.
            return GoTo(Lead().Level < s.RequiredLevel ? s.SpeechLink2 : s.SpeechLink1);
        case DialogueTypeClassCheck:
            CheckSpeechMisc();
            return GoTo(Lead().ClassID == s.NeedClassID ? s.SpeechLink1 : s.SpeechLink2);
        case DialogueTypeClassChange:
            CheckSpeechMisc();
            if (Lead().ClassID < 2) return GoTo(SpeechIDCantChangeClass);
            ChangeClass(LeadMember, s.ChangeToClassID, 1);
            return GoTo(s.SpeechLink1);
        case DialogueTypeRemoveCurse:
            CheckSpeechMisc();
            RemoveCurses();
            return GoTo(s.SpeechLink1);
        case DialogueTypeRename:
            CheckSpeechMisc();
            if (LeadMember < 2) return GoTo(SpeechIDCantRename);
            // No GoTo here: the id stays on this speech, and the talk remains open behind the name
            // entry.
            return OpenNameEntry();
        case DialogueTypeMastered:
            CheckSpeechMisc();
            return GoTo(Mastered(s.NeedClassID) ? s.SpeechLink1 : s.SpeechLink2);
        default:
            return endTalk();
    }
}

}  // namespace

bool SpeechInTable(int id) { return id >= 0 && id < kSpeeches; }

void EndTalk() {
    Talking = 0;
    JoySwitch = 0;
    SYesNo = SYesNoNone;
    SaveFailedShown = false;
    // TFaceing holds the facing the person had before StartTalk turned them to the player.
    if (NPCDef* p = PersonTalkedTo()) p->Faceing = p->TFaceing;
}

// EndTalk leaves CurrSpeechID alone, so the closing speech can still be looked up after it.
void EndTalkClosing() {
    EndTalk();
    if (!SpeechInTable(CurrSpeechID)) return;
    const SpeechDef& s = Speeches[CurrSpeechID];
    if (s.TurnInvisable > 0) HidePersonTalkedTo(false);
    if (s.TurnsNPCVisable > 0) ShowPerson(s.TurnsNPCVisable);
    GiveVehicle(s.OwnShip);
}

void CheckSpeechMisc() {
    if (!SpeechInTable(CurrSpeechID)) return;
    const SpeechDef& s = Speeches[CurrSpeechID];
    if (s.TurnInvisable > 0) HidePersonTalkedTo(true);
    if (s.TurnsNPCVisable > 0) ShowPerson(s.TurnsNPCVisable);
    GiveVehicle(s.OwnShip);
    // The bag test keeps the count from going below 0.
    if (s.TakeItem == 1 && BagHolds(s.ItemNeededID)) --PartyItems[s.ItemNeededID].Quanity;
}

void DialogueStep() {
    if (SaveFailedShown || !SpeechInTable(CurrSpeechID)) return EndTalk();
    const SpeechDef& s = Speeches[CurrSpeechID];

    // An open question is answered; the talk goes on with the answer's speech.
    if (SYesNo == SYesNoYes || SYesNo == SYesNoNo) {
        // The answer, the save request and the link are read before SYesNo and SaveYesNo are
        // cleared, so neither flag carries over to a later question.
        const bool yes = SYesNo == SYesNoYes;
        const bool save = yes && SaveYesNo == 1;
        const int link = yes ? s.SpeechLink1 : s.SpeechLink2;
        SYesNo = SYesNoNone;
        SaveYesNo = 0;
        if (!SpeechInTable(link)) {
            CurrSpeechID = 0;
            return EndTalk();
        }
        CurrSpeechID = static_cast<int16_t>(link);
        // SaveFile1 runs only for a "Yes" to a priest's question whose link is in the table. A
        // failure leaves the talk open for the message, and the test at the top of this function
        // ends it on the next Confirm.
        if (save && !SaveFile1()) SaveFailedShown = true;
        return;
    }

    // A chain of links that never reaches a closing speech keeps the talk open: a search
    // ends any talk.
    Dispatch(s, s.SpeechLink1 <= 0);
    // GoTo turns a link outside the table into 0, so a check whose chosen link is 0 or invalid
    // ends the talk on this same Confirm.
    if (CurrSpeechID == 0) EndTalk();
}

// Up reaches this for every open window, menus included; the SYesNo test keeps it from raising a
// question where none is open.
void AnswerUp() {
    if (JoySwitch == 1 && SYesNo > 0) SYesNo = SYesNoYes;
}

void AnswerDown() {
    if (JoySwitch == 1 && SYesNo > 0) SYesNo = SYesNoNo;
}

}  // namespace lnf
