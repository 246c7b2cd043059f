// The line-up: the monsters side by side at twice their size, centred, on one baseline, and
// the cursor pictures that mark a target or the monster whose turn it is.
#include "battle/LineUp.h"

#include <allegro.h>

#include "battle/BattleSlots.h"
#include "battle/Encounter.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"

namespace lnf {

namespace {

constexpr int kBaseline = 270;
constexpr int kCursorY = 290;

// The scale of the line-up: MonsterBattleSize, or less when a single monster is wider than
// the page (so that it still fits).
int Scale() { return MonsterBattleSize > 0 ? MonsterBattleSize : 1; }

bool Shrunk() { return Wid > kPageW && MonsterSlots() == 1; }

int ScaledWidth(int s) {
    const int w = MonsterPictureWidth(BattleLogic[s].MonID);
    if (Shrunk()) return kPageW;
    return w * Scale();
}

int ScaledHeight(int s) {
    const int id = BattleLogic[s].MonID;
    if (MonsterPictureWidth(id) == 0) return 0;
    const int h = Mon[id]->h;
    if (Shrunk()) return static_cast<int>(static_cast<long long>(h) * kPageW / Mon[id]->w);
    return h * Scale();
}

void CursorUnder(BITMAP* cursor, int s) {
    if (!cursor || !IsMonsterSlot(s) || !BackPage()) return;
    const int x = LineUpSlotX(s) - cursor->w / 2 + ScaledWidth(s) / 2 + 1;
    draw_sprite(BackPage(), cursor, x, kCursorY);
}

}  // namespace

int LineUpSlotX(int s) {
    int x = kPageW / 2 - (Shrunk() ? kPageW : Wid) / 2;
    for (int t = kFirstMonsterSlot; t < s; ++t) x += ScaledWidth(t);
    return x;
}

void PaintMonster() {
    DisplayWindow(0, 3, 20, 6);
    const int n = MonsterBattleCount;
    if (n < 1 || n > kMaxMonsters) return;
    Wid = LineUpWidth(n);
    BITMAP* target = BackPage();
    if (!target) return;
    for (int s = kFirstMonsterSlot; s < kFirstMonsterSlot + n; ++s) {
        const BattleLogicDef& b = BattleLogic[s];
        if (b.Dead != 0 || b.Blink != 0 || MonsterPictureWidth(b.MonID) == 0) continue;
        const int h = ScaledHeight(s);
        PaintScaledPicture(target, Mon[b.MonID], LineUpSlotX(s), kBaseline - h, ScaledWidth(s), h);
    }
}

void MonSelect() {
    if (!IsBattleSlot(CurrTurn)) return;
    CursorUnder(CursorBMP, BattleLogic[CurrTurn].TargetID);
}

void MonTurn() { CursorUnder(ECursorBMP, CurrTurn); }

void CharSelect() {
    if (!IsBattleSlot(CurrTurn) || !CursorBMP || !BackPage()) return;
    const int n = BattleLogic[CurrTurn].TargetID;
    if (!IsMemberSlot(n)) return;
    draw_sprite(BackPage(), CursorBMP, 110 * n + 30, 70);
}

}  // namespace lnf
