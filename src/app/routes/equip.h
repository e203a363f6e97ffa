#pragma once

#include "framework/EventMgr.h"

namespace brim::route {

/// The armory's forge.
struct EquipMain {};

/// The equipment and materials in stock.
struct EquipStorageLayer {};

/// Presents a piece that has just been collected from the armory.
struct EquipGetView {
    int id = 0;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_EQUIP_INFO);
/// Follows every change item, whatever it changed.
BRIM_EVENT(REFRESH_COMMANDER_EQUIP_INFO);
BRIM_EVENT(START_FORGE);
BRIM_EVENT(CLEAR_FORGE_ITEM);

} // namespace brim::event
