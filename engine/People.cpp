// The 250 ms animation and wandering tick, and the one-pixel slides of wandering people.
//
// The library's timer thread only counts ticks. RunSpriteTicks, called by the main loop at
// fixed points, runs the counted passes on the main thread, so the people table, the solidity
// grid and the animation phases are only ever touched by one thread.
//
// A person takes exactly one cell of the grid at any time: its own while standing, the target
// cell from the start of a move until the slide ends. Moves down and right take the target as
// the person's position at once (the slide counts down to it); moves up and left keep the old
// position and count up until the slide ends.
#include <atomic>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/People.h"
#include "engine/WalkCells.h"

namespace lnf {

namespace {

std::atomic<int> pendingTicks{0};

// The player's cell, and the cell of the step under way, are never wandered into.
bool PlayerCell(int column, int row) {
    int px = ColumnOfStored(SpriteX), py = SpriteY;
    if (px == column && py == row) return true;
    switch (DirectBool) {
        case DirectBoolUp: --py; break;
        case DirectBoolRight: ++px; break;
        case DirectBoolDown: ++py; break;
        case DirectBoolLeft: --px; break;
        default: return false;
    }
    return px == column && py == row;
}

bool FreeForPeople(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return false;
    if (Solids[column][row].Passable != PassableFree) return false;
    if (!CurrentMapIsWorld() && NMapBlocks[column][row].NPCUnWalkable != 0) return false;
    return !PlayerCell(column, row);
}

// The frame of a facing in the given phase (1 or 2), or the frame unchanged for a facing
// outside 1..4.
int FrameOf(int faceing, int phase, int current) {
    return faceing >= 1 && faceing <= 4 ? 2 * faceing - 2 + phase : current;
}

void StartMove(NPCDef& p, int roll) {
    int dx = 0, dy = 0;
    int16_t faceing, move;
    if (roll <= 25) {
        dy = -1, faceing = FaceingUp, move = DirectBoolUp;
    } else if (roll <= 50) {
        dy = 1, faceing = FaceingDown, move = DirectBoolDown;
    } else if (roll <= 75) {
        dx = -1, faceing = FaceingLeft, move = DirectBoolLeft;
    } else {
        dx = 1, faceing = FaceingRight, move = DirectBoolRight;
    }
    const int tx = p.X + dx, ty = p.Y + dy;
    if (!FreeForPeople(tx, ty)) return;  // no move and no turn this tick

    p.Faceing = faceing;
    p.Face = static_cast<int16_t>(2 * faceing);
    p.MovingD = move;
    SetSolidAt(p.X, p.Y, PassableFree);
    SetSolidAt(tx, ty, PassableBlocked);
    if (move == DirectBoolDown) {
        p.Y = static_cast<int16_t>(ty);
        p.DY = 32;
    } else if (move == DirectBoolRight) {
        p.X = static_cast<int16_t>(tx);
        p.DX = 32;
    }
}

void SpriteTickPass() {
    CheckPlayerTickCount();
    const int people = PeopleOnMap();
    if (WalkA == 1) {
        WalkB = WalkB == 1 ? 0 : 1;
        WalkA = 0;
        Face = FrameOf(Faceing, 2, Face);
        for (int n = 1; n <= people; ++n)
            NPC[n].Face = static_cast<int16_t>(FrameOf(NPC[n].Faceing, 2, NPC[n].Face));
    } else {
        WalkA = 1;
        Face = FrameOf(Faceing, 1, Face);
        for (int n = 1; n <= people; ++n)
            NPC[n].Face = static_cast<int16_t>(FrameOf(NPC[n].Faceing, 1, NPC[n].Face));
    }
    CheckNPCMovement();
}

}  // namespace

void CheckSpriteTickCount() { pendingTicks.fetch_add(1, std::memory_order_relaxed); }

int PendingSpriteTicks() { return pendingTicks.load(std::memory_order_relaxed); }

void RunSpriteTicks() {
    for (int n = pendingTicks.exchange(0, std::memory_order_relaxed); n > 0; --n) SpriteTickPass();
}

void CheckPlayerTickCount() {
    if (WalkC == 1) {
        WalkC = 0;
        Face = FrameOf(Faceing, 2, Face);
    } else {
        WalkC = 1;
        Face = FrameOf(Faceing, 1, Face);
    }
}

void CheckNPCMovement() {
    if (Talking != 0) return;
    const int people = PeopleOnMap();
    for (int n = 1; n <= people; ++n) {
        NPCDef& p = NPC[n];
        if (p.Stationary != 0 || p.IsDead != 0) continue;
        const int r1 = Rand() % 100 + 1;
        if (r1 >= 11) continue;
        const int r2 = Rand() % 100 + 1;
        // A move under way (also one just started up or left, whose slide is still 0) is
        // finished before the next.
        if (p.DX != 0 || p.DY != 0 || p.MovingD != DirectBoolNone) continue;
        StartMove(p, r2);
    }
}

void ContinueNPCMove() {
    const int people = PeopleOnMap();
    for (int n = 1; n <= people; ++n) {
        NPCDef& p = NPC[n];
        bool ended = false;
        switch (p.MovingD) {
            case DirectBoolUp:
                if (++p.DY > 32) {
                    --p.Y;
                    ended = true;
                }
                break;
            case DirectBoolRight:
                ended = --p.DX < 1;
                break;
            case DirectBoolDown:
                ended = --p.DY < 1;
                break;
            case DirectBoolLeft:
                if (++p.DX > 32) {
                    --p.X;
                    ended = true;
                }
                break;
            default:
                break;
        }
        if (ended) {
            // The cell was taken at the start; a person hidden during the slide leaves it free.
            if (p.IsDead == 0) SetSolidAt(p.X, p.Y, PassableBlocked);
            p.MovingD = DirectBoolNone;
            p.DX = p.DY = 0;
        }
    }
}

}  // namespace lnf
