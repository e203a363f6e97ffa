/*
 * Builds, holds and replaces the feature managers as one set. Members are constructed in the order
 * of the struct and destroyed in reverse, so each one exists only while those above it do.
 */
#include "app/data/DataMgr.h"

#include "app/data/alliance/UnionMgr.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/benefit/BenefitMgr.h"
#include "app/data/chat/ChatMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/mail/EmailMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/data/task/TaskMgr.h"

namespace brim {

/// In the order in which they are made, and so in which they hear a message.
struct DataMgr::Managers {
    CdMgr countdowns;
    ChatMgr chat;
    ItemMgr items;
    EmailMgr mail;
    EquipMgr equipment;
    SkillMgr skills;
    BattleDataMgr battles;
    UnionMgr alliance;
    TaskMgr tasks;
    LevelMgr levels;
    BuildingMgr buildings;
    SkinMgr skins;
    BenefitMgr benefits;
};

DataMgr::DataMgr() : _managers(std::make_unique<Managers>()) {}

// Defined here because deleting `Managers` needs its complete type.
DataMgr::~DataMgr() = default;

void DataMgr::reload() {
    // The old set goes first; the assignment alone would construct the new managers beside the
    // living old ones.
    _managers.reset();
    _managers = std::make_unique<Managers>();
}

} // namespace brim
