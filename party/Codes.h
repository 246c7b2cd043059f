// Code values of other subsystems that the party rules read: command kinds and where a command
// or spell is used, item kinds and field-menu levels. Kept in their own namespace
// so that the same names declared by their owners never clash with these.
#pragma once

#include <cstdint>

namespace lnf::party {

// Command kinds (BattleCommandsDef::Type).
enum CommandTypeCode : int16_t {
    CommandTypeAttack = 1,
    CommandTypeMagic = 2,
    CommandTypeSteal = 4,
    CommandTypeSkill = 6,
    CommandTypeExamine = 7,
    CommandTypeMug = 9,
    CommandTypeItem = 12,
    CommandTypeRun = 13,
    CommandTypeAttack2 = 14,
    CommandTypeAttack4 = 15,
    CommandTypeAttack8 = 16,
    CommandTypeAttackAll = 17,
    CommandTypeMonsterMagic = 18,
};

// Where a command or a spell is used (UsedWhere).
enum UsedWhereCode : int16_t {
    UsedWhereBattle = 0,
    UsedWhereField = 1,
    UsedWhereBoth = 2,
};

// Item kinds (ItemDef::ItemType).
constexpr uint8_t ItemTypeEquipment = 0;

// Field-menu levels whose cursors the equipment rules read.
constexpr int MenuStageEquipWho = 12;
constexpr int MenuStageEquipSlot = 13;
constexpr int MenuStageEquipWhat = 14;
constexpr int MenuStageLinkCommand = 15;
constexpr int MenuStageLinkSpell = 16;

}  // namespace lnf::party
