#pragma once

#include <map>
#include <set>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/battle.h"

namespace brim {

/// A battle in progress, with the client's own marks. They are lost when the server lists the battle again.
struct Battle : proto::BattleIngRallyItem {
    /// The player has dismissed it in the radar.
    bool isIgnore = false;
    /// The player has seen it in the alliance's battle list.
    bool checked = false;
    /// The guide's staged attack, which has no sides and no times: it sounds the alarm, and is in no list.
    bool isStaged = false;

    bool raisesAlarm() const { return stBasic.bRedAlert == 1 && !isIgnore; }
};

/// The allies' ships that are stationed at the player's base.
struct Reinforcements {
    int64_t total = 0;
    std::map<int, int64_t> byShipType;
};

/// The attacks and rallies that concern the player or the alliance, and the reinforcements at the base.
class BattleDataMgr : public Listening<>, public Current<BattleDataMgr> {
public:
    /// Valid until the next message.
    using Battles = std::vector<const Battle*>;

    BattleDataMgr();

    void initData(const proto::SCBatIngListResp& list);
    void addReinforcements(const proto::ReinforcementInfo& stationed);
    /// Takes the changes of battles, rallies and reinforcements.
    void actionChange(const ChangeItem& change);
    /// The player has left the alliance: its rallies go.
    void clearUnionBattle();
    /// Switching it off takes every battle with it.
    void GuideAttack(bool isOn);

    void ignore(int id);
    void checkAll();

    const Battle* find(int id) const;
    const std::map<int, Battle>& battles() const { return _containers; }
    bool isBeAttacking() const;
    /// The attacks on the player's side: all, or those that are new. Asking for the new ones makes every battle old.
    Battles getBeAttackingData(bool all);
    /// All battles, or those that are new. Either way none is new afterwards.
    Battles getUnionBattleList(bool all);

    Reinforcements getTotalReinfoceList() const;

    void cancelRally(int id) const;
    void getBattleHistory(int skip, int count) const;

private:
    void onStatus(const proto::PushRallyCellChange& push);
    void changePhase(const ChangeItem& change);
    /// An attack has ended: it goes, and the lists hear of it.
    void deleteBattle(const ChangeItem& change);
    void remove(int id);

    std::map<int, Battle> _containers;
    std::set<int> _addedIds;
    std::map<int, proto::ReinforcementInfoItem> _reinfoceList;
};

inline BattleDataMgr& battleDataMgr() {
    return BattleDataMgr::current();
}

} // namespace brim
