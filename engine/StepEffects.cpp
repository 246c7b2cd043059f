// What every completed step does to the party and the world: the light wearing off, the undead
// members' revival count, the hurting and healing tiles, poison, regeneration from equipment,
// and the outside points and return squares recorded by stepping on them.
#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "party/Party.h"

namespace lnf {

int DarkStep = 0;

namespace {

constexpr double kUndeadReviveSteps = 140.0;
constexpr int kLightSteps = 100;
constexpr int kBattleSlots = 4;
constexpr int kReturnEntries = 100;  // return list entries 1..100 of world record 1

// The factor an undead rate code gives the revival count; 1 for codes without a factor.
double UndeadRateFactor(int code) {
    switch (code) {
        case 1: return 4.0;
        case 2: return 2.0;
        case 3: return 0.5;
        case 4: return 0.25;
        case 5: return 0.0;
        default: return 1.0;
    }
}

void ApplyTile(PartyDef& m, const BlocksDef& tile) {
    const int amount = tile.HPMPAmount;
    switch (tile.HPMPType) {
        case HPMPTypeHurtHP:
            m.HP -= amount;
            PlaySound(SoundTileDamage);
            break;
        case HPMPTypeHurtMP:
            m.MP -= amount;
            PlaySound(SoundTileDamage);
            break;
        case HPMPTypeHurtBoth:
            m.HP -= amount;
            PlaySound(SoundTileDamage);
            m.MP -= amount;
            break;
        case HPMPTypeHealHP:
            m.HP += amount;
            break;
        case HPMPTypeHealMP:
            m.MP += amount;
            break;
        case HPMPTypeHealBoth:
            m.HP += amount;
            m.MP += amount;
            break;
        default:
            break;
    }
}

void Clamp(PartyDef& m) {
    if (m.HP > m.HPMax2) m.HP = m.HPMax2;
    if (m.MP > m.MPMax2) m.MP = m.MPMax2;
    if (m.HP < 1) {
        m.Dead = 1;
        m.HP = 0;
    }
    if (m.MP < 1) m.MP = 0;
}

void StepMembers(bool flying) {
    double rate = kUndeadReviveSteps;
    const BlocksDef& tile = Layer1Block(CellLayer1(PlayerColumn(), PlayerRow()));
    const int slots = CharBattleCount < kBattleSlots ? CharBattleCount : kBattleSlots;
    for (int j = 1; j <= slots; ++j) {
        PartyDef* member = PartyMember(BattleLogic[j].PartyMemberID);
        if (member == nullptr) continue;
        PartyDef& m = *member;
        const bool undead = ClassIsUndead(m.ClassID);
        // The rate stays multiplied for the later members of this step.
        if (undead && m.UndeadRateChange > 0 && !flying) rate *= UndeadRateFactor(m.UndeadRateChange);

        if (m.Dead == 0 && !flying) {
            ApplyTile(m, tile);
            if (m.Poisoned == 1) {
                m.HP -= m.HPMax2 / 25;
            } else {
                if (m.GainHPbyStep > 0) m.HP += m.GainHPbyStep;
                if (m.GainMPbyStep > 0) m.MP += m.GainMPbyStep;
            }
        } else if (undead && m.Dead == 1 && !flying) {
            if (rate > m.UndeadRevive) {
                ++m.UndeadRevive;
            } else {
                m.Dead = 0;
                m.HP = m.HPMax2;
                m.MP = m.MPMax2;
            }
        } else if (!flying) {
            m.UndeadRevive = 0;
        }
        Clamp(m);
    }
}

// A return square joins the return list once; the list keeps its 100 entries and ignores
// further squares once full.
void RecordReturnSquare(int nameId) {
    SaveFilesDef& world = SaveFiles[1];
    SaveFilesDef& last = SaveFiles[2];  // LastReturnSquare
    last.OutsideLandID = static_cast<int16_t>(LandID);
    last.OutsideX = static_cast<int16_t>(SpriteX);
    last.OutsideY = static_cast<int16_t>(SpriteY);

    const int count = world.ReturnCount < 0                ? 0
                      : world.ReturnCount > kReturnEntries ? kReturnEntries
                                                           : world.ReturnCount;
    for (int e = 1; e <= count; ++e)
        if (world.ReturnNameID[e] == nameId) return;
    if (count >= kReturnEntries) return;
    const int e = count + 1;
    world.ReturnCount = static_cast<int16_t>(e);
    world.ReturnNameID[e] = static_cast<int16_t>(nameId);
    world.ReturnLandID[e] = static_cast<int16_t>(LandID);
    world.ReturnX[e] = static_cast<int16_t>(SpriteX);
    world.ReturnY[e] = static_cast<int16_t>(SpriteY);
    ReturnSquareActivate = 1;
}

void StepOnFlags() {
    for (int f = 1; f <= FlagsOnMap(); ++f) {
        const PermFlagsDef& flag = PermFlags[f];
        if (flag.X != SpriteX || flag.Y != SpriteY || flag.Amount <= 0) continue;
        if (flag.Type == FlagTypeOutsidePoint) {
            SaveFilesDef& world = SaveFiles[1];
            world.OutsideLandID = static_cast<int16_t>(LandID);
            world.OutsideX = static_cast<int16_t>(SpriteX);
            world.OutsideY = static_cast<int16_t>(SpriteY);
        } else if (flag.Type == FlagTypeReturnSquare) {
            RecordReturnSquare(flag.Amount);
        }
    }
}

}  // namespace

void StepTaken() {
    const bool flying = PartyFlies();
    ReturnSquareActivate = 0;

    // A lit dark map goes dark again on the 101st step (never in developer levels 3 and 4). The
    // count starts again when the light ends, so a light lit before the next step lasts as long.
    if (Dark == DarkLit)
        ++DarkStep;
    else
        DarkStep = 0;
    if (ZQMode >= ZQModeStrong) DarkStep = 0;
    if (DarkStep > kLightSteps) {
        Dark = DarkOn;
        DarkStep = 0;
    }

    StepMembers(flying);

    // No bag count stays below 0, whatever the item id.
    for (int i = 1; i < kPartyItems; ++i)
        if (PartyItems[i].Quanity < 0) PartyItems[i].Quanity = 0;

    PartyToBattleStats();
    CheckforPartyDeads();

    if (!flying) StepOnFlags();
}

}  // namespace lnf
