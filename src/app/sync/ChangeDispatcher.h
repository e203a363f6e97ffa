#pragma once

#include <map>
#include <set>
#include <vector>

#include "app/data/ChangeItem.h"
#include "protocol/change.h"

namespace brim {

class SyncTable;

/// Applies one change message, list by list in a fixed order, and announces what changed along the way. Listeners run
/// at once, so they see the message applied only up to that point.
class ChangeDispatcher {
public:
    static void apply(const proto::SCPlayerInfoChange& message, const SyncTable& table);

private:
    explicit ChangeDispatcher(const SyncTable& table) : _table(table) {}

    /// Shows the item to the managers that see every item, and runs its code's action. False if it cannot have
    /// changed the player's resources.
    bool actionChange(const ChangeItem& item) const;

    void applyValues(const proto::SCPlayerInfoChange& message) const;
    void applyCountdown(const proto::CDChangeItem& item) const;
    void applyToCity(const ChangeItem& item);
    void announceCity() const;
    void applyForce(const proto::ForceChangeItem& item);
    void applyTroop(const proto::TroopChangeItem& item);

    const SyncTable& _table;
    /// The slots that each building code of this message has touched.
    std::map<int, std::vector<int>> _slotsByCode;
    std::optional<int> _lastResearchedUnit;
    bool _hasInjuryChanged = false;
    std::set<int> _troopsToAnnounce;
};

} // namespace brim
