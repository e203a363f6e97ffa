// Attacks, rallies and reinforcements.
#include "app/data/battle/BattleDataMgr.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncBattles(SyncTable& sync) {
    for (const int code :
         {BattleIngInfo_DEL, BattleRallyInfo_DEL, RallyChange_State, BattleRallyCDStartTime, REINFORCEMENT_DEL})
        sync.on(code, [](const ChangeItem& item) { battleDataMgr().actionChange(item); });
    // The only code here with an answer of its own. The search comes after the change has been
    // applied, so an item whose battle is not found then does not count as a change of resources.
    sync.on(BattleRallyCDEndTime, [](const ChangeItem& item) {
        battleDataMgr().actionChange(item);
        return battleDataMgr().find(item.nID) != nullptr;
    });

    // Both lists are taken even before the player's record has come.
    sync.onEarlyPush<proto::SCBatIngListResp>([](const auto& list) { battleDataMgr().initData(list); });
    sync.onEarlyPush<proto::SCGetReinforcementResp>(
        [](const auto& push) { battleDataMgr().addReinforcements(push.reinforcementinfo); });
}
REGISTER_SYNC(syncBattles);

} // namespace
} // namespace brim
