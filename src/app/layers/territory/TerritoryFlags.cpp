/*
 * Turns the flag ranking into list rows, reusing those already cloned. layoutFlags marks every row
 * unused, claims one per entry and hides whatever stayed unclaimed. Rows are keyed by member name
 * in _flagRows, and freeFlagRow rekeys an idle one before it clones another. placeFlag stands
 * apart and only opens the map at the castle.
 */
#include "app/layers/territory/UnionTerritoryLayer.h"

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/routes/mapJump.h"
#include "app/ui/WidgetsOf.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

// The members' flags, ranked by how many each has raised, and the way to place another.
namespace brim {

using proto::GangBDItem;

void UnionTerritoryLayer::layoutFlags() {
    Node& list = content(kFlags).get("Panel_list");
    for (auto& [name, row] : _flagRows)
        row.isUsed = false;
    const auto& ranking = buildings().flagInfo().stPhb.vFlag;
    int rank = 0;
    for (const proto::GangFlagPhbItem& entry : ranking) {
        FlagRow* row = findValue(_flagRows, entry.strName);
        if (!row || row->isUsed)
            row = freeFlagRow(list, entry.strName);
        row->isUsed = true;
        ++rank;
        WidgetsOf widgets(*row->node);
        if (row->rank != rank) {
            row->rank = rank;
            widgets.setText("text_title_rank_0", std::to_string(rank));
            row->node->setZ(rank);
        }
        if (row->name != entry.strName) {
            row->name = entry.strName;
            widgets.setText("text_title_member_0", entry.strName);
        }
        if (row->count != entry.nCnt) {
            row->count = entry.nCnt;
            widgets.setText("text_title_bulitnum_0", std::to_string(entry.nCnt));
        }
    }
    for (auto& [name, row] : _flagRows)
        row.node->setVisible(row.isUsed);
    list.get("Text_nooutpost").setVisible(ranking.empty());
    // The empty-list text takes the z after the last row: three entries put it at 4.
    list.get("Text_nooutpost").setZ(rank + 1);
    fit(kFlags);
}

UnionTerritoryLayer::FlagRow* UnionTerritoryLayer::freeFlagRow(Node& list, const std::string& name) {
    for (auto it = _flagRows.begin(); it != _flagRows.end(); ++it)
        if (!it->second.isUsed) {
            // The copy has to be taken before erase destroys the entry. Its remembered texts
            // travel with it, so layoutFlags rewrites just those that differ for the new member.
            FlagRow row = it->second;
            _flagRows.erase(it);
            return &(_flagRows[name] = row);
        }
    FlagRow& row = _flagRows[name];
    row.node = &cloneOf(list.get("Panel_info"));
    return &row;
}

void UnionTerritoryLayer::placeFlag() {
    if (!buildings().canbuildAllicanceBuilding())
        return UIMgr().toast(getText("alliancebuilding_nocastle"));
    // at() throws if the castle is not listed, so the check above has to come first.
    const GangBDItem& castle = buildings().buildings().at(UnionBuildings::kCastleId);
    utils::gotoResMapPos(tileOf(castle.stBasic.nPos), ProtocolConst::RMAP_ITEM_TYPE_Flag);
}

} // namespace brim
