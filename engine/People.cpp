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

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/People.h"

namespace lnf {

namespace {

std::atomic<int> pendingTicks{0};

enum Move : int16_t { MoveNone = 0, MoveUp = 1, MoveRight = 2, MoveDown = 3, MoveLeft = 4 };

int PeopleOnMap() { return NPCCount < 0 ? 0 : (NPCCount < kNPC ? NPCCount : kNPC - 1); }

void SetSolid(int column, int row, uint8_t code) {
    if (CellOnCurrentMap(column, row)) Solids[column][row].Passable = code;
}

// The player's cell, and the cell of the step under way, are never wandered into.
bool PlayerCell(int column, int row) {
    int px = ColumnOfStored(SpriteX), py = SpriteY;
    if (px == column && py == row) return true;
    switch (DirectBool) {
        case MoveUp: --py; break;
        case MoveRight: ++px; break;
        case MoveDown: ++py; break;
        case MoveLeft: --px; break;
        default: return false;
    }
    return px == column && py == row;
}

bool FreeForPeople(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return false;
    if (Solids[column][row].Passable != 0) return false;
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
        dy = -1, faceing = 2, move = MoveUp;
    } else if (roll <= 50) {
        dy = 1, faceing = 1, move = MoveDown;
    } else if (roll <= 75) {
        dx = -1, faceing = 4, move = MoveLeft;
    } else {
        dx = 1, faceing = 3, move = MoveRight;
    }
    const int tx = p.X + dx, ty = p.Y + dy;
    if (!FreeForPeople(tx, ty)) return;  // no move and no turn this tick

    p.Faceing = faceing;
    p.Face = static_cast<int16_t>(2 * faceing);
    p.MovingD = move;
    SetSolid(p.X, p.Y, 0);
    SetSolid(tx, ty, 1);
    if (move == MoveDown) {
        p.Y = static_cast<int16_t>(ty);
        p.DY = 32;
    } else if (move == MoveRight) {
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
        if (p.DX != 0 || p.DY != 0 || p.MovingD != MoveNone) continue;
        StartMove(p, r2);
    }
}

void ContinueNPCMove() {
    const int people = PeopleOnMap();
    for (int n = 1; n <= people; ++n) {
        NPCDef& p = NPC[n];
        bool ended = false;
        switch (p.MovingD) {
            case MoveUp:
                if (++p.DY > 32) {
                    --p.Y;
                    ended = true;
                }
                break;
            case MoveRight:
                ended = --p.DX < 1;
                break;
            case MoveDown:
                ended = --p.DY < 1;
                break;
            case MoveLeft:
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
            if (p.IsDead == 0) SetSolid(p.X, p.Y, 1);
            p.MovingD = MoveNone;
            p.DX = p.DY = 0;
        }
    }
}

}  // namespace lnf
