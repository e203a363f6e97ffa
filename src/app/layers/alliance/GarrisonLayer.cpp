/*
 * Keeps the list of troops on one tile in step with the server. startGarrison registers the
 * handlers and then asks for the garrison; until the first answer fills the record, pushes and
 * change events are dropped. Changes of troops go through take or remove into list, which sorts
 * them, rebuilds the rows and calls showRows, while changes of size go to showSize.
 */
#include "app/layers/alliance/GarrisonLayer.h"

#include "app/routes/map.h"
#include "app/routes/territory.h"
#include "app/rules/garrisons.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"

namespace brim {

/// A troop of the garrison: its owner, his portrait and its ships; a tap shows them ship by ship.
class GarrisonCell final : public CellData<proto::DefTroop> {
public:
    // The troop is moved into the cell as its own copy, so sorting or erasing in _troops does not
    // disturb a row.
    GarrisonCell(proto::DefTroop troop, GarrisonLayer& screen) : CellData(std::move(troop)), _screen(screen) {}

    void refresh(WidgetsOf row) override { _screen.fillRow(row, _data); }

private:
    GarrisonLayer& _screen;
};

void GarrisonLayer::onExit() {
    // Sent only if startGarrison has run, and once: the exchange clears the flag, so a second exit
    // sends nothing.
    if (std::exchange(_isStarted, false))
        networkManager().send2Socket(proto::CSLevelUI{.nUIType = ProtocolConst::UIType_FlagBu});
    BasicLayer::onExit();
}

void GarrisonLayer::startGarrison(int tileId, std::string rowType, bool pushReplaces) {
    _tileId = tileId;
    _rowType = std::move(rowType);
    _isStarted = true;
    // A late answer or push for another building is no concern of this one.
    listen<proto::SCGangBuDefInfoResp>([this](const auto& answer) {
        if (answer.stInfo.nPos != _tileId)
            return;
        // Stored before take, because the hook that list calls at its end may read record().
        _record = answer.stInfo;
        _troops.clear();
        take(answer.stInfo.vForce, true);
        showSize();
    });
    listen<proto::SCUpdateGangBuDef>([this, pushReplaces](const auto& push) {
        if (push.nPos == _tileId && _record)
            take(push.vForce, pushReplaces);
    });
    listen(event::CHECK_DEFENSE_CurDef, [this](const GarrisonChange& change) {
        if (change.nPos == _tileId && _record) {
            _record->nDefCur = change.value;
            showSize();
        }
    });
    listen(event::CHECK_DEFENSE_MaxDel, [this](const GarrisonChange& change) {
        if (change.nPos == _tileId && _record) {
            _record->nDefMax = change.value;
            showSize();
        }
    });
    // Here the value is a troop's id, not a size. The record's numbers stay as they are and change
    // through their own events.
    listen(event::CHECK_DEFENSE_DELTROOP, [this](const GarrisonChange& change) {
        if (change.nPos == _tileId && _record)
            remove(change.value);
    });
    // Sent last, so the handlers are in place before an answer can come.
    networkManager().send2Socket(proto::CSGangBuDefInfoReq{.nPos = _tileId});
}

bool GarrisonLayer::isOwn(const proto::DefTroop& troop) const {
    return troop.nPid == utils::getPid();
}

void GarrisonLayer::take(const std::vector<proto::DefTroop>& arriving, bool replace) {
    // With replace, an empty arrival leaves no troops listed; without it, an empty arrival brings
    // nothing to merge.
    if (replace)
        _troops.clear();
    rules::mergeGarrison(_troops, arriving);
    list();
}

void GarrisonLayer::remove(int troopId) {
    std::erase_if(_troops, [&](const proto::DefTroop& troop) { return troop.nTpID == troopId; });
    list();
}

void GarrisonLayer::list() {
    rules::sortGarrison(_troops, utils::getPid());
    auto& rows = get<BaseScrollView>("ScrollView");
    // A screen may hide the list until the garrison is known, so each rebuild shows it, even with
    // no rows.
    rows.setVisible(true);
    rows.clear();
    for (const proto::DefTroop& troop : _troops)
        rows.addData<GarrisonCell>(_rowType, troop, *this);
    rows.refresh();
    showRows();
}

void GarrisonLayer::fillRow(WidgetsOf row, const proto::DefTroop& troop) {
    row.setText("text_name", troop.strName);
    row.setText("num_fleet", utils::thousands(static_cast<double>(rules::shipsIn(troop))));
    row.root().get<Portrait>("Panel_headicon").show(troop.stIcon);
    // The troop is captured by copy, since the tap comes later, when the reference may no longer
    // be valid.
    dynamic_cast<Widget&>(row.root()).setOnClick(bind([troop] {
        UIMgr().pushView(route::TroopInfoLayer{troop.nTpID, troop.vForce, troop.strName});
    }));
    fillButtons(row, troop);
}

} // namespace brim
