/*
 * Sorts the known super mines into three classes, counts each and lists the open ones as rows.
 * layoutMines does the whole pass: classify, sort, claim a row per mine from _mineRows, hide the
 * rest and resize the section. refreshMineRow fills what depends on the mine's place and kind,
 * then hands over to updateMineRow, which the layer's tick also calls for the changing numbers.
 * Which mines are listed, and in what order, is settled only by a full pass.
 */
#include "app/layers/territory/UnionTerritoryLayer.h"

#include <cmath>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/mapJump.h"
#include "app/rules/territory.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "tables/map_resource_data.h"

// The super mines of the territory that can be gathered, with how many are reloading or full.
namespace brim {
namespace {

using proto::EliteMineItem;

constexpr int kGathererCapParameter = 91;

} // namespace

void UnionTerritoryLayer::layoutMines() {
    const int cap = utils::getParaValue(kGathererCapParameter);
    int reloading = 0, full = 0;
    struct Listed {
        const EliteMineItem* mine;
        const table::map_resource_data* row;
        rules::MineOrder order;
    };
    // Holds pointers into superMines(), good only while that collection stays unchanged, so the
    // list must not outlive this call.
    std::vector<Listed> listed;
    for (const auto& [pos, mine] : buildings().superMines()) {
        switch (rules::classifyMine(mine, cap)) {
        case rules::MineClass::Reloading:
            ++reloading;
            break;
        case rules::MineClass::Full:
            ++full;
            break;
        case rules::MineClass::Open: {
            // A mine without a table row is still listed, with resource type 0 in its sort order.
            const auto* row = table::map_resource_data::find(mine.nExlIID);
            listed.push_back({&mine,
                              row,
                              {.resourceType = row ? row->mapres_type() : 0,
                               .isGatheredByMe = playerinfoMgr().findForceGreed(pos) != nullptr,
                               .reserves = mine.nCurRes}});
            break;
        }
        }
    }
    // The sort is stable, so mines that compare equal keep the order in which superMines() yields
    // them.
    std::ranges::stable_sort(listed, rules::isListedBefore, &Listed::order);
    Node& section = content(kMines);
    WidgetsOf head(section.get("Panel_title"));
    head.setText("text_exhausted", getText("alliance_supermine_1", reloading));
    head.setText("text_max", getText("alliance_supermine_2", full));
    head.setText("text_cangather", getText("alliance_supermine_3", static_cast<int64_t>(listed.size())));

    Node& list = section.get("Panel_mine");
    for (auto& [pos, row] : _mineRows)
        row.isUsed = false;
    int place = 0;
    for (const Listed& entry : listed) {
        MineRow& row = rowFor(_mineRows, entry.mine->nPos, list, "Panel_mineinfo");
        row.isUsed = true;
        // Places count from 1 in sorted order, and the final value also tells whether anything was
        // listed.
        row.node->setZ(++place);
        refreshMineRow(row, *entry.mine, entry.row, entry.order.isGatheredByMe);
    }
    for (auto& [pos, row] : _mineRows)
        row.node->setVisible(row.isUsed);
    list.get("Text_nomine").setVisible(place == 0);
    fit(kMines);
}

void UnionTerritoryLayer::refreshMineRow(MineRow& row, const EliteMineItem& mine, const table::map_resource_data* table,
                                         bool isMine) {
    WidgetsOf widgets(*row.node);
    if (row.pos != mine.nPos) {
        row.pos = mine.nPos;
        const Tile tile = tileOf(mine.nPos);
        widgets.setText("text_coordinate", formatText("X:%03d, Y:%03d", tile.x, tile.y));
        const auto& player = playerinfoMgr();
        // Straight-line distance, rounded down: a city at (100, 100) and a mine at (103, 105) give
        // the root of 34, about 5.83, shown as 5.
        const int distance =
            static_cast<int>(std::floor(std::hypot(tile.x - player.maincityPosx, tile.y - player.maincityPosy)));
        widgets.setText("text_distance", getText("superMineDistanceTxt", distance));
        // The handlers keep a copy of the position, because they can run long after this call's
        // mine reference is gone.
        const int pos = mine.nPos;
        const auto jump = [pos] { utils::gotoResMapPos(tileOf(pos)); };
        widgets.setOnTap("Panel_coordinate", bind(jump));
        if (auto* widget = dynamic_cast<Widget*>(row.node))
            widget->setOnClick(bind(jump));
    }
    // Without a table row the title and pictures are left untouched.
    if (table && row.row != table->id()) {
        row.row = table->id();
        widgets.setText("text_title", formatText("%s LV.%d", table->res_name(), table->mapres_lv()));
        widgets.setImage("Image_mine", table->mapres_appearance());
        if (const auto icon = uiConfig::ResIconArray.find(table->mapres_type()))
            widgets.setImage("Image_res", *icon);
    }
    if (row.isMine != isMine) {
        row.isMine = isMine;
        widgets.setShown("Image_gathering", isMine);
    }
    updateMineRow(row, mine);
}

// Runs every frame for rows in use, so text is formatted only when a number differs from the one
// last shown.
void UnionTerritoryLayer::updateMineRow(MineRow& row, const EliteMineItem& mine) {
    WidgetsOf widgets(*row.node);
    if (row.reserves != mine.nCurRes) {
        row.reserves = mine.nCurRes;
        widgets.setText("text_res", utils::thousands(mine.nCurRes));
    }
    if (row.gatherers != mine.nPlayerCnt) {
        row.gatherers = mine.nPlayerCnt;
        widgets.setText("text_commanders",
                        formatText("%d/%d", mine.nPlayerCnt, utils::getParaValue(kGathererCapParameter)));
    }
}

} // namespace brim
