// The bag and the wishing well.
#include "app/data/item/ItemMgr.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncBag(SyncTable& sync) {
    // One action serves all the codes below. It does not look at the code itself but leaves that
    // to itemMgr, which gets the whole item.
    const auto change = [](const ChangeItem& item) { itemMgr().actionChange(item); };
    sync.on(ITEM_CHANGE_BNEW, change);
    sync.onRange(ITEM_CHANGE_DEL, ITEM_CHANGE_TIME, change);
    sync.onRange(WISH_FREE_NUMS_CHANGED, WISH_SHOPING_PRECIE_CHANGED, change);
}
REGISTER_SYNC(syncBag);

} // namespace
} // namespace brim
