#pragma once

#include <string>
#include <vector>

#include "framework/EventMgr.h"
#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"

namespace brim::route {

/// The armory's two doors: normal equipment and the event sets.
struct EquipMain {};

/// The six kinds of normal equipment, and what the armory is forging.
struct EquipPartListLayer {
    /// Run by the way back, when the screen was reached from a building's own screen that it closes.
    Callback<void()> closeMyUI;
};

/// Every piece of a kind (1 to 6), or of an event set (from 100).
struct EquipListLayer {
    int kind = 0;
    std::string title;
};

/// The forge of one piece of equipment.
struct EquipForgeLayer {
    int rowId = 0;
    bool canForge = false;
    std::string kindName;
};

/// The qualities of one material that the player holds, for one of the forge's sockets.
struct EquipSelectForgeItemLayer {
    /// The material that the socket holds now.
    int chosenItemId = 0;
    /// The material's stacks, by rising quality.
    std::vector<int> itemIds;
    /// Gets the stack that was picked, and how many of it the other sockets leave.
    Callback<void(int itemId, int usable)> callback;
};

/// Presents a piece that has just been collected from the armory.
struct EquipGetView {
    int id = 0;
};

/// The equipment and materials in stock.
struct EquipStorageLayer {
    /// Closes the building's screen that opened the storage; the catalogue runs it on its way back.
    Callback<void()> closeMyUI;
};

/// What may be worn in one of the commander's slots.
struct EquipSelectLayer {
    /// 1 to 5, or 6 for every chip.
    int equipType = 0;
    /// The slot, 1 to 8.
    int index = 0;
};

/// Fuses a material into the next quality.
struct EquipMaterailFuseLayer {
    int itemId = 0;
};

/// Asks whether to dismantle a piece, then flies what it gives back towards a point on the screen.
struct EquipDisassembleConfirmLayer {
    int pieceId = 0;
    Vec2 target;
    /// Once for each material that arrives.
    Callback<void()> onArrive;
};

/// The event sets.
struct EquipEventPartList {};

/// The same sets, each leading to the list of its pieces; nothing opens it.
struct EquipEventList {};

/// The pieces of one event set, and what wearing several of them gives.
struct EventEquipList {
    int setId = 0;
    std::string name;
};

/// What an event monster's loot is, and how much of it the player holds.
struct EventItemInfo {
    int itemId = 0;
    std::string monsterName;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_EQUIP_INFO);
/// Follows every change item, whatever it changed.
BRIM_EVENT(REFRESH_COMMANDER_EQUIP_INFO);
BRIM_EVENT(START_FORGE);
BRIM_EVENT(CLEAR_FORGE_ITEM);

} // namespace brim::event
