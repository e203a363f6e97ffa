/*
 * Marks as openable the equipment screens for forging, storing, selecting, fusing and taking
 * apart, together with the event equipment lists and the purchase of upgrade material.
 */
#include "app/routes/equip.h"
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(EquipMain);
OPENABLE(EquipPartListLayer);
OPENABLE(EquipListLayer);
OPENABLE(EquipForgeLayer);
OPENABLE(EquipSelectForgeItemLayer);
OPENABLE(EquipGetView);
OPENABLE(EquipStorageLayer);
OPENABLE(EquipSelectLayer);
OPENABLE(EquipMaterailFuseLayer);
OPENABLE(EquipDisassembleConfirmLayer);
OPENABLE(EquipEventPartList);
OPENABLE(EquipEventList);
OPENABLE(EventEquipList);
OPENABLE(EventItemInfo);
OPENABLE(UpgradeMaterialBuyLayer);

} // namespace brim::drive
