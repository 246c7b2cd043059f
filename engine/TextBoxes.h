// Where windows show texts from the data: the pixel at which the text starts and the window's
// tile columns around it. The painters draw these windows and texts from here, and the sample
// builder measures every such text of its games against the same boxes.
#pragma once

#include "data/LNFMaps.h"

namespace lnf {

struct TextBox {
    int x;            // the text's first pixel
    int windowX;      // the window's first tile column
    int windowWidth;  // its width in tiles
    int end = 0;      // where a column follows in the window: the pixel the text ends before
};

// The message window along the foot of the screen (speech lines), and the windows over the
// same columns that show an item's description: the equipment page's and the battle's items.
constexpr TextBox MessageTextBox{LineX, 4, 12};
// The item page and the shop's item window: an item's description and who may wear it.
constexpr TextBox ItemTextBox{113, 3, 14};
// The field's ability box: the command under the cursor, then the spell chosen from it.
constexpr TextBox CommandTextBox{465, 14, 4};
constexpr TextBox SpellTextBox{460, 14, 4};
// The return list: a return point's name.
constexpr TextBox ReturnTextBox{400, 12, 4};
// The shop's list of wares: an item's name, before the count column.
constexpr TextBox ShopListTextBox{145, 4, 12, 350};
// The shop's sell window: an item's name, before the count column.
constexpr TextBox SellTextBox{243, 7, 7, 380};
// The item page and the battle's item window: an item's name and its count, on one line.
constexpr TextBox ItemCountTextBox{243, 7, 7};
constexpr const char* ItemCountLine = "%s: %i";
// The equipment page: the member and the piece worn in the chosen slot, and beside them the
// candidate from the bag.
constexpr TextBox EquipWornTextBox{12, 0, 6};
constexpr TextBox EquipCandidateTextBox{204, 6, 6};
// The menu's list of members beside the page's label (equipment, status, items, abilities).
constexpr TextBox MemberListTextBox{400, 12, 3};
// The status page's column of a member's figures, headed by its name.
constexpr TextBox StatusTextBox{200, 6, 7};
constexpr const char* StatusNameLine = "Name: %s";
// The battle's window of the member whose turn it is, its name over the commands: while it
// picks a command, and while it picks one in its first round.
constexpr TextBox TurnTextBox{25, 0, 4};
constexpr TextBox FirstTurnTextBox{55, 1, 3};
// The battle's window of a summoned beast: its name, on a line of its own in the member blocks.
constexpr TextBox SummonTextBox{525, 16, 4};
constexpr const char* BattleNameLine = "NM: %s";
// Message lines that show a name: a monster met, and a critical hit by a monster or a member.
constexpr const char* EncounterLine = "You come across a %s.";
constexpr const char* MonsterCriticalLine = "The %s attacks for Critical Damage!";
constexpr const char* MemberCriticalLine = "%s attacks for Critical Damage!";

// The pixels a text has from its first pixel to the next column, or where none follows, to the
// inside of the window's right frame, `frame` pixels wide.
constexpr int TextRoom(const TextBox& box, int frame) {
    return (box.end > 0 ? box.end : 32 * (box.windowX + box.windowWidth) - frame) - box.x;
}

}  // namespace lnf
