/*
 * Tests the global record tables for values and cross-references that would not hold up in play,
 * and fills in the counts that later tests rely on. SetTableCounts has to run first, because the
 * shared checks and GroupHasMonster loop up to the counts it stores in record 1. The table checks
 * look up characters and items too, so the shared records must be loaded before any map table is
 * checked. A check stops at its first problem, writes one message into `error` and returns false;
 * on success `error` is left untouched.
 */
#include "tools/SampleChecks.h"

#include <cstring>

#include "data/Codes.h"
#include "data/LNCStructs.h"

namespace lnf::sample {

namespace {

// The last level a member can reach. Base is also read one record further, at level 100, whose
// experience acts as the upper bound.
constexpr int kLevels = 99;

// Returns false every time, so that a check can set its message and leave in a single return
// statement.
bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

// Scans the whole range instead of stopping at the first unnamed record, so holes do not shorten
// the result: names at 1, 2 and 5 give 5. Returns 0 when nothing is named, which callers treat as
// an empty table. Record 0 is not looked at.
template <typename Rec, std::size_t N>
int HighestNamed(Rec (&table)[N], int last) {
    int n = 0;
    for (int i = 1; i <= last && i < static_cast<int>(N); ++i)
        if (Named(table[i].Name)) n = i;
    return n;
}

// Meant to be called with the result of HighestNamed. With classes 1, 2 and 4 named the count is
// 4, and the check fails at 3.
template <typename Rec, std::size_t N>
bool NoGaps(Rec (&table)[N], int count, const char* what, std::string& error) {
    for (int i = 1; i <= count; ++i)
        if (!Named(table[i].Name))
            return Fail(error, std::string(what) + " " + std::to_string(i) + " has no name, but " +
                                   what + "s 1.." + std::to_string(count) + " are all used");
    return true;
}

// Bounded by n, so a name that fills its array without a terminating 0 is not read past its end.
std::string Text(const char* s, std::size_t n) { return std::string(s, strnlen(s, n)); }

bool CheckEquipment(const CharacterDef& c, int id, std::string& error) {
    // Pairs each slot with the one equipment type it accepts; both ring slots share a type, so a
    // ring may go in either.
    const struct {
        int16_t item;
        int type;
        const char* slot;
    } slots[] = {{c.WeaponID, EquipmentTypeWeapon, "weapon"},
                 {c.ArmorID, EquipmentTypeArmor, "armour"},
                 {c.ShieldID, EquipmentTypeShield, "shield"},
                 {c.HelmetID, EquipmentTypeHelmet, "helmet"},
                 {c.WaistID, EquipmentTypeWaist, "waist"},
                 {c.LRingID, EquipmentTypeRing, "ring"},
                 {c.RRingID, EquipmentTypeRing, "ring"}};
    for (const auto& s : slots) {
        // Item 0 means that the slot is empty.
        if (s.item == 0) continue;
        // The range and name tests come before Items is indexed, so a bad id is reported without
        // reading outside the table.
        if (s.item < 1 || s.item > 500 || !ItemNamed(s.item) || Items[s.item].EquipmentType != s.type)
            return Fail(error, "character " + std::to_string(id) + ": item " + std::to_string(s.item) +
                                   " is no " + s.slot);
    }
    return true;
}

}  // namespace

bool Named(const char* name) { return name[0] != '\0'; }
// Tests the range before the name, so callers may pass any number, 0 and negatives included.
bool ItemNamed(int id) { return id >= 1 && id < kItems && Named(Items[id].Name); }

// One non-empty line among 1..7 is enough; Lines[0] does not count as text.
bool SpeechHasText(int id) {
    if (id < 1 || id >= kSpeeches) return false;
    for (int l = 1; l <= 7; ++l)
        if (Speeches[id].Lines[l][0]) return true;
    return false;
}

bool SetTableCounts(std::string& error) {
    const int items = HighestNamed(Items, kItems - 1);
    if (!ItemNamed(1) || !ItemNamed(499))
        return Fail(error, "items 1 and 499 must exist: a new game gives item 1, play starts with 499");
    // Items may have gaps, as those who walk the ids here skip unnamed ones. Since 499 must be
    // named, the count is at least 499.
    Items[1].ItemCount = static_cast<uint16_t>(items);

    const int spells = HighestNamed(Spells, kSpells - 1);
    if (spells < 1) return Fail(error, "there are no spells");
    // Spells are kept in id ranges by topic, so unnamed ids may lie between them. Those are
    // never learned: not by level (which needs AutoLearnedatLvl 0), nor from a book (1).
    for (int s = 1; s < spells; ++s)
        if (!Named(Spells[s].Name)) Spells[s].AutoLearnedatLvl = 2;
    // The count includes the gaps: with spells 1, 2 and 10 named it is 10, and 3..9 have just been
    // marked as not learnable.
    Spells[1].SpellCount = static_cast<int16_t>(spells);

    const int classes = HighestNamed(Class, kClass - 1);
    if (classes < 1) return Fail(error, "there are no classes");
    if (!NoGaps(Class, classes, "class", error)) return false;
    Class[1].ClassCount = static_cast<int16_t>(classes);

    const int monsters = HighestNamed(Monsters, kMonsters - 1);
    if (monsters < 1) return Fail(error, "there are no monsters");
    if (!NoGaps(Monsters, monsters, "monster", error)) return false;
    Monsters[1].MonsterCount = static_cast<int16_t>(monsters);
    return true;
}

// MonID is indexed by monster id and holds a flag, not a list of ids: MonID[7] == 1 puts monster 7
// in the group. While MonsterCount is still 0, the answer is false for every group.
bool GroupHasMonster(int group) {
    if (group < 1 || group >= kBattles) return false;
    for (int m = 1; m <= Monsters[1].MonsterCount; ++m)
        if (Battles[group].MonID[m] == 1) return true;
    return false;
}

bool CheckSharedRecords(const std::vector<std::string>& monsterLooks, std::string& error) {
    // Base stats: the first roll and every level-up of levels 2..99 draw from min..max ranges,
    // and the experience needed rises level by level.
    for (int l = 1; l <= kLevels; ++l) {
        const BaseDef& b = Base[l];
        const std::string at = "base stats of level " + std::to_string(l);
        // Equal ends are allowed and give a fixed value.
        if (b.HPMin > b.HPMax || b.MPMin > b.MPMax || b.StrengthMin > b.StrengthMax ||
            b.DefenceMin > b.DefenceMax || b.AgilityMin > b.AgilityMax || b.IntMin > b.IntMax ||
            b.LuckMin > b.LuckMax || b.HasteMin > b.HasteMax)
            return Fail(error, at + ": a range has its minimum above its maximum");
        // Strictly greater is required: 100 followed by 100 is refused.
        if (l > 1 && b.XP <= Base[l - 1].XP)
            return Fail(error, at + ": the experience needed must rise from level to level");
    }
    // The loop above has shown that no maximum lies below its minimum, so testing the minimum
    // covers the whole range.
    if (Base[1].HPMin < 1 || Base[1].HasteMin < 1)
        return Fail(error, "base stats of level 1: a new member needs HP and haste of at least 1");
    if (Base[kLevels + 1].XP <= Base[kLevels].XP)
        return Fail(error, "base stats of level " + std::to_string(kLevels + 1) +
                               ": its experience must lie above every reachable amount, or level " +
                               std::to_string(kLevels) + " is not the last");

    const int spells = Spells[1].SpellCount;
    for (int c = 1; c < kBattleCommands; ++c) {
        const BattleCommandsDef& cmd = BattleCommands[c];
        if (!Named(cmd.Name)) continue;
        for (int s = 1; s < 2001; ++s)
            if (cmd.SpellsEnabled[s] && s > spells)
                return Fail(error, "command " + std::to_string(c) + " lists spell " + std::to_string(s) +
                                       ", which does not exist");
    }
    for (int k = 1; k <= Class[1].ClassCount; ++k)
        for (int c = 1; c <= 100; ++c)
            if (Class[k].CommandsStartWith[c] && !Named(BattleCommands[c].Name))
                return Fail(error, "class " + std::to_string(k) + " starts with command " +
                                       std::to_string(c) + ", which has no name");
    for (int i = 1; i <= Items[1].ItemCount; ++i) {
        const ItemDef& it = Items[i];
        if (!Named(it.Name)) continue;
        // SpellID is stored one below the spell's id: with 40 spells, 39 means spell 40 and
        // passes, while 40 means spell 41 and is refused.
        if ((it.ItemType == ItemTypeSpell || it.ItemType == ItemTypeSpellBook) &&
            it.SpellID + 1 > spells)
            return Fail(error, "item " + std::to_string(i) + " casts spell " +
                                   std::to_string(it.SpellID + 1) + ", which does not exist");
        // SkillNewCommand is also stored one too low, and counts only when SkillType is not 0. A
        // stored 99 means command 100, the highest accepted; the limit is tested before the name
        // is looked up.
        if (it.SkillType && (it.SkillNewCommand + 1 > 100 || !Named(BattleCommands[it.SkillNewCommand + 1].Name)))
            return Fail(error, "item " + std::to_string(i) + " teaches command " +
                                   std::to_string(it.SkillNewCommand + 1) + ", which has no name");
    }
    for (int c = 1; c < kCharacters; ++c) {
        const CharacterDef& ch = Characters[c];
        if (!Named(ch.Name)) continue;
        // ClassID is the id itself, with no offset. Classes have no gaps, so being within the
        // count is proof that the class exists.
        if (ch.ClassID < 1 || ch.ClassID > Class[1].ClassCount)
            return Fail(error, "character " + std::to_string(c) + " has no valid class");
        // The level is tested first because it then indexes Base. Experience may exceed the
        // level's threshold but not fall short of it.
        if (ch.Level < 1 || ch.Level > kLevels || ch.XP < Base[ch.Level].XP)
            return Fail(error, "character " + std::to_string(c) + " needs a level of 1..99 and its experience");
        if (!CheckEquipment(ch, c, error)) return false;
    }
    for (int m = 1; m <= Monsters[1].MonsterCount; ++m) {
        const MonsterDef& mon = Monsters[m];
        const std::string at = "monster " + std::to_string(m) + " (" + Text(mon.Name, sizeof mon.Name) + ")";
        if (mon.HPMax < 1 || mon.Haste < 1 || mon.Level < 1)
            return Fail(error, at + " needs HPMax, Haste and Level of at least 1");
        // Looks are stored from index 0, so monster 1 uses monsterLooks[0]. The size test must
        // precede the access.
        if (static_cast<int>(monsterLooks.size()) < m || monsterLooks[m - 1].empty())
            return Fail(error, at + " needs a Picture");
    }
    for (int g = 1; g <= 4; ++g) {
        const SetupGameDef& s = SetupGame[g];
        const std::string at = "set-up of game " + std::to_string(g);
        // CharacterID is stored from 0: a value of 0 makes character 1 the hero.
        const int hero = s.CharacterID + 1;
        if (hero < 1 || hero >= kCharacters || !Named(Characters[hero].Name))
            return Fail(error, at + ": the hero, character " + std::to_string(hero) + ", does not exist");
        // Unlike the hero, starting items are plain ids, with 0 for none.
        for (int item : {s.GItem1, s.GItem2, s.GItem3, s.GItem4, s.GItem5})
            if (item != 0 && (item > 500 || !ItemNamed(item)))
                return Fail(error, at + ": item " + std::to_string(item) + " does not exist");
        if (s.MaxLevel < 1) return Fail(error, at + ": MaxLevel is at least 1");
    }
    return true;
}

// Checks whatever Speeches and MapValues hold at the time of the call. `table` does not select the
// data; it only labels messages and switches on the ship rule of table 1.
bool CheckTableRecords(int table, std::string& error) {
    const std::string in = " of map table " + std::to_string(table);
    for (int s = 1; s <= 3; ++s)
        if (!SpeechHasText(s))
            return Fail(error, "speech " + std::to_string(s) + in + " is part of the story and needs text");
    for (int s = 1; s < kSpeeches; ++s) {
        const SpeechDef& sp = Speeches[s];
        const std::string at = "speech " + std::to_string(s) + in;
        if (sp.DialogueType < 0 || sp.DialogueType > 16) return Fail(error, at + ": no such dialogue type");
        // A link of 0 or less leads nowhere, and links from 990 up are accepted without text. Link
        // 12 must have text; link 995 need not.
        for (int link : {sp.SpeechLink1, sp.SpeechLink2})
            if (link > 0 && !SpeechHasText(link) && link < 990)
                return Fail(error, at + " leads to speech " + std::to_string(link) + ", which has no text");
        // JoinPartyID is a direct character id, without the offset that the set-up records use for
        // their hero.
        if (sp.JoinPartyID > 0 &&
            (sp.JoinPartyID >= kCharacters || !Named(Characters[sp.JoinPartyID].Name)))
            return Fail(error, at + ": character " + std::to_string(sp.JoinPartyID) + " does not exist");
        // A boss fought and beaten leaves the map, or the next Confirm fights him again.
        if ((sp.DialogueType == DialogueTypeBoss || sp.DialogueType == DialogueTypeSuperBoss) &&
            sp.TurnInvisable <= 0)
            return Fail(error, at + " starts a boss fight: it needs TurnInvisable = 1, so that the "
                               "beaten boss vanishes");
        if (sp.OwnShip < 0 || sp.OwnShip > 2) return Fail(error, at + ": OwnShip is 0, 1 or 2");
        // The first game counts as finished only without the ship: a ship given there would
        // make finishing it write a game-end file that does not count.
        if (table == 1 && sp.OwnShip == OwnShipShip)
            return Fail(error, at + ": the first game gives no ship (its game-end file would not "
                               "count), OwnShip is 0 or 2 there");
        // Only positive ids are looked up; 0 and negative values pass as no item.
        for (int item : {sp.ItemNeededID, sp.GiveItem})
            if (item > 0 && !ItemNamed(item))
                return Fail(error, at + ": item " + std::to_string(item) + " does not exist");
    }
    for (int m = 1; m < kMapValues; ++m) {
        const MapValueDef& v = MapValues[m];
        if (!Named(v.Name)) continue;
        const std::string at = "map " + std::to_string(m) + in;
        if (v.Size != 0 && v.Size != 1) return Fail(error, at + ": Size is 0 (world) or 1 (town)");
        if (v.Outside != 0 && v.Outside != 1) return Fail(error, at + ": Outside is 0 or 1");
        if (v.DayNightRotation != 0 && v.DayNightRotation != 2 && v.DayNightRotation != 3)
            return Fail(error, at + ": DayNightRotation is 0, 2 or 3");
        if (v.MusicID < 0 || v.MusicID > 60) return Fail(error, at + ": MusicID is a tune 0..60");
        if (v.RandomBattles < 0) return Fail(error, at + ": RandomBattles is at least 0");
    }
    return true;
}

// Only adds to the set, so calling it once for each loaded map table gathers the sprites of all of
// them, and repeated ids merge.
void CollectRecordSprites(std::set<int>& sprites) {
    // The sprites the engine itself gives the player: the ship, the bird and an undead lead.
    sprites.insert(PlayerSpriteShip);
    sprites.insert(PlayerSpriteBird);
    sprites.insert(PlayerSpriteUndead);
    for (int c = 1; c < kCharacters; ++c)
        if (Named(Characters[c].Name)) sprites.insert(Characters[c].SpriteID);
    for (int s = 1; s < kSpeeches; ++s) {
        // Here 0 or less means no sprite, whereas a named character's SpriteID is taken as it
        // stands, even 0.
        if (Speeches[s].ChangeToSpriteID > 0) sprites.insert(Speeches[s].ChangeToSpriteID);
        if (Speeches[s].NeedSpriteID > 0) sprites.insert(Speeches[s].NeedSpriteID);
    }
}

}  // namespace lnf::sample
