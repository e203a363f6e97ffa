#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ui/BasicLayer.h"
#include "protocol/territory.h"

namespace brim {

/// What the two garrison screens share: the troops that stand on one tile, the player's own first and then the
/// weakest, each row opening the troop's ships. Only what concerns its own tile reaches it, and the garrison's changes
/// only once the first answer has come. It asks for the garrison when it starts, and tells the server when it closes.
class GarrisonLayer : public BasicLayer {
public:
    void onExit() override;

protected:
    /// `pushReplaces`: a push stands for the whole garrison; otherwise its troops join or replace those listed.
    void startGarrison(int tileId, std::string rowType, bool pushReplaces);

    int tileId() const { return _tileId; }
    /// The last answer, with the sizes that the changes have brought since.
    const proto::GangBUDefInfo* record() const { return _record ? &*_record : nullptr; }
    const std::vector<proto::DefTroop>& troops() const { return _troops; }
    bool isOwn(const proto::DefTroop& troop) const;

    /// The size, at once after every change of it.
    virtual void showSize() = 0;
    /// What follows the rows: the empty text.
    virtual void showRows() = 0;
    /// The buttons of a row, beyond its name, ships and portrait.
    virtual void fillButtons(WidgetsOf /*row*/, const proto::DefTroop& /*troop*/) {}

private:
    friend class GarrisonCell;

    void take(const std::vector<proto::DefTroop>& arriving, bool replace);
    void remove(int troopId);
    void fillRow(WidgetsOf row, const proto::DefTroop& troop);
    void list();

    int _tileId = 0;
    std::string _rowType;
    std::optional<proto::GangBUDefInfo> _record;
    std::vector<proto::DefTroop> _troops;
    bool _isStarted = false;
};

} // namespace brim
