/*
 * Tracks the commander's equipment: owned pieces, materials, worn slots and the forge's cached
 * materials, filled at login and then kept current by single changes. From these it answers what
 * can be worn, which piece gives way and what can be forged. The workshop queue is not held here
 * but edited directly in the player's record, which the building manager hands out. `initData`
 * must come first, since there are no slots to wear anything in before it. Callers count slots and
 * workshop places from 1, while the vectors and the server's slot changes count from 0.
 */
#include "app/data/equip/EquipMgr.h"

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/equip.h"
#include "app/routes/item.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/player.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"

namespace brim {

using namespace ProtocolConst;
using proto::WorkshopBuItem;

namespace {

int commanderLevel() {
    return playerinfoMgr().getLevelInfo(LEVEUP_TYPE_LEVEL).nLevel;
}

// A view of the record's own entries, so writing through it changes the record.
std::span<WorkshopBuItem> workshopQueue() {
    return buildingMgr().workShopData().vItems;
}

// Fields that are not named fall back to their defaults, which clears the item; the unlocked flag
// is carried over because the place itself remains.
void vacate(WorkshopBuItem& place) {
    place = {.nUnlocked = place.nUnlocked, .nStatus = WORKSHOP_STATUS_NONE};
}

} // namespace

const table::equipment_equip* EquipPiece::config() const {
    return table::equipment_equip::find(rowId());
}

const table::equipment_material* MaterialStack::config() const {
    return table::equipment_material::find(rowId());
}

void EquipMgr::initData(const proto::SCUserData& login) {
    for (const auto& piece : login.stEquip.vEqp)
        _equipContainers[piece.nID] = {piece};
    for (const auto& stack : login.stMaterial.vItems)
        _materialContainers[stack.nItemID] = {stack};
    _caoWeiContainers = login.stEquippedItems.vSlot;
    // Gives every slot an entry, even if the login lists fewer; the added ones are empty.
    _caoWeiContainers.resize(rules::kEquipSlotCount);
    _forgeContainers = login.stForgingMaterials.vItems;
    eventMgr().sendMessage(event::REFRESH_EQUIP_INFO);
}

void EquipMgr::actionChange(const ChangeItem& change) {
    bool hasChanged = true;
    switch (change.nType) {
    case ITEM_CHANGE_COUNT:
    case ITEM_CHANGE_DEL:
    case ITEM_CHANGE_TIME:
        // Items and materials share these change codes, and the id alone tells them apart: those
        // above `kHighestItemId` are materials.
        if (change.nID > kHighestItemId)
            changeMaterial(change);
        break;
    case EqpPkg_Change_ADD:
        _equipContainers[change.nID] = {{.nID = change.nID, .nExclID = change.nChangeTo}};
        break;
    case EqpPkg_Change_DEL:
        _equipContainers.erase(change.nID);
        break;
    case EQUIP_Change_ON:
        wear(change.nID, change.nChangeTo, "armory_equip_success");
        break;
    case EQUIP_Change_OFF:
        wear(change.nID, 0, "armory_equip_removed");
        break;
    case FORGE_MATERIAL_CACHE_CLEAR:
        _forgeContainers.clear();
        eventMgr().sendMessage(event::CLEAR_FORGE_ITEM);
        break;
    case FORGE_MATERIAL_CACHE_ADD:
        _forgeContainers.push_back({.nItemID = change.nID, .nCnt = 1});
        eventMgr().sendMessage(event::START_FORGE);
        // Falls through to clear `hasChanged`: a material put into the forge sends START_FORGE but
        // not REFRESH_EQUIP_INFO.
        [[fallthrough]];
    default:
        hasChanged = false;
    }
    if (hasChanged)
        eventMgr().sendMessage(event::REFRESH_EQUIP_INFO);
    eventMgr().sendMessage(event::REFRESH_COMMANDER_EQUIP_INFO);
}

void EquipMgr::changeMaterial(const ChangeItem& change) {
    if (change.nType == ITEM_CHANGE_COUNT) {
        // Creates the stack if the material is new, so its id has to be filled in as well. A
        // change of time, in contrast, applies just to a stack that is already held.
        MaterialStack& stack = _materialContainers[change.nID];
        stack.nItemID = change.nID;
        stack.nCnt = change.nChangeTo;
    } else if (change.nType == ITEM_CHANGE_DEL) {
        _materialContainers.erase(change.nID);
        eventMgr().sendMessage(event::CHECK_BAG_INFO, {.id = change.nID, .type1 = change.nType});
    } else if (MaterialStack* stack = findValue(_materialContainers, change.nID)) {
        stack->nUpdateTime = change.nChangeTo;
    }
}

// `wireSlot` counts from 0, unlike the argument of `wornIn`. The id 0 empties the slot. If there
// is no such slot, nothing changes and no toast shows.
void EquipMgr::wear(int wireSlot, int id, std::string_view toastKey) {
    if (auto* slot = findAt(_caoWeiContainers, wireSlot)) {
        slot->nEqpID = id;
        UIMgr().toast(getText(toastKey));
    }
}

const EquipPiece* EquipMgr::findPiece(int id) const {
    return findValue(_equipContainers, id);
}

// Several stacks can share one table row, so their counts are added up.
int64_t EquipMgr::getMaterialCount(int materialRowId) const {
    int64_t count = 0;
    for (const MaterialStack* stack : getForgeList(materialRowId).materials)
        count += stack->nCnt;
    return count;
}

int EquipMgr::wornIn(int slot) const {
    const auto* place = findAt(_caoWeiContainers, slot - 1);
    return place ? place->nEqpID : 0;
}

// Empty slots hold the id 0, so without the first test 0 would count as worn whenever a slot is
// free.
bool EquipMgr::isEquiped(int id) const {
    return id != 0 && findBy(_caoWeiContainers, &proto::EqpSlot::nEqpID, id);
}

bool EquipMgr::isCanEquip(int id) const {
    const EquipPiece* piece = findPiece(id);
    return piece && piece->config() && piece->config()->equip_lv() <= commanderLevel();
}

// The piece must be owned, as `at` throws for an unknown id. For kinds other than chips, the kind
// is also the number of the slot.
EquipPlace EquipMgr::getEquipState(int id) const {
    const int rowId = _equipContainers.at(id).rowId();
    if (const int kind = rules::equipKindOf(rowId); kind != rules::kChip)
        return {.slot = kind, .replaceId = wornIn(kind)};

    // An empty slot holds the id 0, so it counts as older than any piece.
    EquipPlace oldest{.slot = rules::kChip, .replaceId = wornIn(rules::kChip)};
    // A worn chip of the same row wins over everything else, even over an empty slot passed
    // earlier. Otherwise the lowest id gives way: slots holding 40, 31 and 52 yield the second,
    // and 40, 0 and 25 also the second, as it is empty. Among equals the first slot stays chosen.
    for (int slot = rules::kChip; slot <= rules::lastOpenEquipSlot(commanderLevel()); ++slot) {
        const EquipPlace place{.slot = slot, .replaceId = wornIn(slot)};
        if (const EquipPiece* worn = findPiece(place.replaceId); worn && worn->rowId() == rowId)
            return place;
        if (place.replaceId < oldest.replaceId)
            oldest = place;
    }
    return oldest;
}

std::vector<const EquipPiece*> EquipMgr::getCanEquipByType(int kind) const {
    auto spare = valuesOf(_equipContainers, [&](const EquipPiece& piece) {
        // The chip slots are numbered from `kChip` upwards, so a higher slot number passed as the
        // kind is brought down to `kChip` and finds chips too.
        return rules::equipKindOf(piece.rowId()) == std::min(kind, rules::kChip) && !isEquiped(piece.nID);
    });
    std::ranges::stable_sort(spare, std::greater(), &EquipPiece::nExclID);
    return spare;
}

// One stack has to cover an ingredient alone: if 4 are needed, two stacks of 3 do not do. A count
// of 0 in the recipe still asks for 1.
bool EquipMgr::isSingleCanForge(const table::equipment_equip& equipment) const {
    return std::ranges::all_of(rules::recipeOf(equipment), [&](const rules::Ingredient& ingredient) {
        return countValues(_materialContainers, [&](const MaterialStack& stack) {
                   return stack.rowId() == ingredient.materialRowId && stack.nCnt >= std::max(1, ingredient.count);
               }) > 0;
    });
}

bool EquipMgr::isCanForge(std::span<const table::equipment_equip* const> catalogue) const {
    const auto* forge = buildingMgr().getBuildingDataByPos(buildingSlot::kArmory);
    return forge && std::ranges::any_of(catalogue, [&](const table::equipment_equip* equipment) {
               return equipment->buildinglv_require() <= forge->level() && isSingleCanForge(*equipment);
           });
}

ForgeChoices EquipMgr::getForgeList(int rowId) const {
    const auto isOfRow = [&](const auto& owned) { return owned.rowId() == rowId; };
    ForgeChoices choices{valuesOf(_materialContainers, isOfRow), valuesOf(_equipContainers, isOfRow)};
    // Puts the pieces of the lowest quality first.
    std::ranges::stable_sort(choices.pieces, {}, &EquipPiece::quality);
    return choices;
}

// A slot without production yields the countdown id 0, which is not listed and so has 0 seconds
// left.
bool EquipMgr::isForging() const {
    return cdMgr().leftTime(buildingMgr().getProStateByPos(buildingSlot::kArmory).nPdCDID) > 0;
}

bool EquipMgr::isHaveWorkMaterial() const {
    return !buildingMgr().workShopData().vDoneItems.empty();
}

// The flag is a snapshot of the queue, so it needs this call again after the queue has changed.
void EquipMgr::refreshWorkShopState() {
    _isProducingMaterial = std::ranges::count(workshopQueue(), WORKSHOP_STATUS_MILL, &WorkshopBuItem::nStatus) > 0;
}

// Answers the place used, counted from 1, or 0 if there is no queue. Locked places are skipped and
// the first empty one is taken: with 7, 0, 0 in three unlocked places, the item goes into the
// second and the answer is 2. If all unlocked places are full, the last of them gets the new item
// in place of its old one.
int EquipMgr::addWorkShopMaterial(int itemId) {
    const auto queue = workshopQueue();
    if (queue.empty())
        return 0;

    size_t chosen = 0;
    for (size_t index = 0; index < queue.size(); ++index) {
        if (queue[index].nUnlocked != 1)
            continue;
        chosen = index;
        if (queue[index].nItemID == 0)
            break;
    }
    queue[chosen].nItemID = itemId;
    queue[chosen].nStatus = WORKSHOP_STATUS_WAIT;
    return static_cast<int>(chosen) + 1;
}

void EquipMgr::exchangeMaterial(int place, int itemId) {
    const auto queue = workshopQueue();
    if (WorkshopBuItem* entry = findAt(queue, place - 1))
        entry->nItemID = itemId;
}

void EquipMgr::delWorkShopMaterial(int place) {
    const auto queue = workshopQueue();
    if (!findAt(queue, place - 1))
        return;
    vacate(queue[place - 1]);
    // `place` counts from 1, so as an index it already points to the entry after the vacated one.
    // Going upwards, each item moves into the place just freed before it: removing place 2 from 7,
    // 8, 9 leaves 7, 9, 0.
    for (size_t index = place; index < queue.size(); ++index) {
        if (queue[index].nItemID > 0) {
            queue[index - 1] = queue[index];
            vacate(queue[index]);
        }
    }
}

} // namespace brim
