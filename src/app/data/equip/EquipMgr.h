#pragma once

#include <map>
#include <span>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/data/equip/WorkshopEdits.h"
#include "app/rules/equipment.h"
#include "platform/base/Current.h"
#include "protocol/records/EqpSlot.h"
#include "protocol/records/MaterialItem.h"
#include "protocol/records/eqpData.h"
#include "protocol/records/itemData.h"

namespace brim {

namespace proto {
struct SCUserData;
}

/// One piece of equipment that the player owns.
struct EquipPiece : proto::eqpData {
    int quality() const { return rules::qualityOf(nExclID); }
    int rowId() const { return rules::rowIdOf(nExclID); }
    /// Null for a row that the table lacks.
    const table::equipment_equip* config() const;
};

/// The player's stock of one material at one quality.
struct MaterialStack : proto::itemData {
    int quality() const { return rules::qualityOf(nItemID); }
    int rowId() const { return rules::rowIdOf(nItemID); }
    /// Null for a row that the table lacks.
    const table::equipment_material* config() const;
};

/// Where a piece would be worn.
struct EquipPlace {
    /// 1 to 8; requests count from 0.
    int slot = 0;
    /// The piece that is there now, or 0.
    int replaceId = 0;
};

/// What may go into one of a recipe's places: stacks of a material, or pieces. Each is sorted by rising quality.
struct ForgeChoices {
    std::vector<const MaterialStack*> materials;
    std::vector<const EquipPiece*> pieces;
};

/// The commander's armory: pieces, materials, what is worn, the forge and the workshop's queue. What the tables alone
/// can answer is in rules/equipment.h.
class EquipMgr : public Current<EquipMgr> {
public:
    void initData(const proto::SCUserData& login);
    /// Takes every change item. REFRESH_COMMANDER_EQUIP_INFO follows, whatever it changed.
    void actionChange(const ChangeItem& change);

    /// By instance id.
    const std::map<int, EquipPiece>& pieces() const { return _equipContainers; }
    /// By item id.
    const std::map<int, MaterialStack>& materials() const { return _materialContainers; }
    const EquipPiece* findPiece(int id) const;
    /// Over all qualities.
    int64_t getMaterialCount(int materialRowId) const;

    /// The piece in slot 1 to 8, or 0.
    int wornIn(int slot) const;
    bool isEquiped(int id) const;
    /// Whether the commander has the level that a piece asks for.
    bool isCanEquip(int id) const;
    /// A chip takes the place of its own kind, else a free slot, else that of the oldest. Throws for an unknown piece.
    EquipPlace getEquipState(int id) const;
    /// The pieces of a kind that are not worn, best first.
    std::vector<const EquipPiece*> getCanEquipByType(int kind) const;

    /// Whether, for each ingredient, one single quality is held often enough.
    bool isSingleCanForge(const table::equipment_equip& equipment) const;
    /// Whether the materials and the forge's level suffice for any of these.
    bool isCanForge(std::span<const table::equipment_equip* const> catalogue) const;
    ForgeChoices getForgeList(int rowId) const;
    bool isForging() const;
    /// The materials that the running job has taken.
    const std::vector<proto::MaterialItem>& forgingMaterials() const { return _forgeContainers; }
    /// How many of each material the forge's screens have put into its places.
    std::map<int, int>& forgeReservations() { return _curForgeContainers; }

    // The workshop. These edit only the client's copy of its queue, whose places count from 1.
    bool isProducingMaterial() const { return _isProducingMaterial; }
    /// Whether finished materials wait to be collected.
    bool isHaveWorkMaterial() const;
    void refreshWorkShopState();
    /// Takes the first free place, or else the last open one. Answers it, or 0 without a queue.
    int addWorkShopMaterial(int itemId);
    void exchangeMaterial(int place, int itemId);
    /// Every later material moves one place forward.
    void delWorkShopMaterial(int place);
    /// The player's edits of the queue, which also send their requests.
    WorkshopEdits& workshopEdits() { return _workshopEdits; }

private:
    void changeMaterial(const ChangeItem& change);
    void wear(int wireSlot, int id, std::string_view toastKey);

    std::map<int, EquipPiece> _equipContainers;
    std::map<int, MaterialStack> _materialContainers;
    std::vector<proto::EqpSlot> _caoWeiContainers;
    std::vector<proto::MaterialItem> _forgeContainers;
    std::map<int, int> _curForgeContainers;
    bool _isProducingMaterial = false;
    WorkshopEdits _workshopEdits;
};

inline EquipMgr& equipMgr() {
    return EquipMgr::current();
}

} // namespace brim
