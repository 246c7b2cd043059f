// The spell effects that act on the world rather than on a combatant: the return to a known
// place, the way back outside, the last return square, the repel and the light.

#include "battle/SpellRules.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "engine/Audio.h"
#include "engine/Maps.h"
#include "engine/Walking.h"

namespace lnf::spell {

namespace {

void Say(const char* text) { SetText(ResultL3, text); }

constexpr const char* kBlocked = "A magical force blocks the spell.";
constexpr const char* kNowhere = "You do not know a place to return to.";

// The sprite after leaving a vehicle, with the new map's music.
void LeaveVehicleSprite() {
    RefreshPlayerSprite();
    if (LandID >= 1 && LandID < kMapValues) PlayMusic(MapValues[LandID].MusicID);
}

// Loads map `target` by its size, unless the party is on it already. On a failure the party
// stays where it is (the loader keeps the old map and its number).
bool Arrive(int target) {
    if (target < 1 || target >= kMapValues || MapValues[target].Name[0] == '\0') return false;
    if (target == LandID) return true;
    return LoadMapRecord(target);
}

// Darkness after the move, as after a teleport square: none outside, dark inside.
void ArrivalDarkness() {
    const MapValueDef& arrived = MapValues[LandID];
    if (arrived.Outside == 1) {
        SaveFiles[1].OutsideX = 0;
        Dark = DarkOff;
    } else if (arrived.Outside == 0 && Dark == DarkOff) {
        Dark = DarkOn;
    }
}

void MoveTo(int land, int x, int y) {
    if (!Arrive(land)) {
        Say(kNowhere);
        return;
    }
    SpriteX = x;
    SpriteY = y;
    ArrivalDarkness();
    PlaySound(SoundWarp);
}

const MapValueDef& CurrentMap() {
    static const MapValueDef kNone{};
    return LandID >= 0 && LandID < kMapValues ? MapValues[LandID] : kNone;
}

void ReturnSpell() {
    if (CurrentMap().Return != 0) return Say(kBlocked);
    SaveFilesDef& world = SaveFiles[1];
    const int i = ReturnSelected;
    if (i < 0 || i >= kReturn) return Say(kNowhere);
    const int nameId = world.ReturnNameID[i];
    if (nameId < 0 || nameId >= kReturn || TextIs(Return[nameId].Name, "None") ||
        world.ReturnX[i] < 1 || world.ReturnY[i] < 1)
        return Say(kNowhere);
    if (!Arrive(world.ReturnLandID[i])) return Say(kNowhere);
    SpriteX = world.ReturnX[i];
    SpriteY = world.ReturnY[i];
    if (world.InShip == 1) {
        world.InShip = 0;
        LeaveVehicleSprite();
    }
    // An owned vehicle waits at the return point, on the map returned to.
    if (world.ShipOwn == 1) {
        world.ShipX = Return[nameId].ReturnShipX;
        world.ShipY = Return[nameId].ReturnShipY;
        world.ShipLandID = static_cast<int16_t>(LandID);
    }
    if (world.InBird == 1) {
        world.InBird = 0;
        LeaveVehicleSprite();
    }
    if (world.BirdOwn == 1) {
        world.BirdX = static_cast<int16_t>(SpriteX);
        world.BirdY = static_cast<int16_t>(SpriteY + 1);
        world.BirdLandID = static_cast<int16_t>(LandID);
    }
    CheckSpeed();
    ArrivalDarkness();
    PlaySound(SoundWarp);
}

void OutsideSpell(const SaveFilesDef& point, bool byReturnFlag) {
    const MapValueDef& here = CurrentMap();
    if ((byReturnFlag ? here.Return : here.Outside) != 0) return Say(kBlocked);
    if (point.OutsideX < 1) return Say(kNowhere);
    MoveTo(point.OutsideLandID, point.OutsideX, point.OutsideY);
}

void LightSpell() {
    if (Dark == DarkOn) {
        Dark = DarkLit;
        Say("You can now see further.");
    } else if (Dark == DarkOff) {
        Say("The room is not dark.");
    } else {
        Say("Radiant has already been cast.");
    }
}

}  // namespace

void ApplyFieldEffect(Cast& c) {
    const int effect = c.spell->Effect;
    const bool moves =
        effect == EffectReturn || effect == EffectOutside || effect == EffectLastSquare;
    // A battle is fought where it stands: no spell carries the party off in the middle of it.
    if (moves && BattleBool == 1) return Say(kBlocked);
    switch (effect) {
        case EffectReturn: ReturnSpell(); break;
        case EffectOutside: OutsideSpell(SaveFiles[1], false); break;
        case EffectLastSquare: OutsideSpell(SaveFiles[2], true); break;
        case EffectRepel: RepelOn = 1; break;
        case EffectLight: LightSpell(); break;
        default: break;
    }
}

}  // namespace lnf::spell
