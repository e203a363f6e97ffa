/*
 * Fills a scroll list once, at opening, from the table of rights: pointers to the rows are
 * gathered, sorted by id and handed to a callback that draws each cell.
 */
#include <vector>

#include "app/routes/alliance.h"
#include "app/rules/allianceMembers.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "tables/alliance_rank_rights_rights_display.h"

namespace brim {

/// Which rank holds which right: a row for each right, in the table's order, with a mark under each rank that holds
/// it.
class UnionMemberRankInfoLayer final : public BasicLayer {
public:
    void open(const route::UnionMemberRankInfoLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/alliance_member_rankinfo");
        std::vector<const table::alliance_rank_rights_rights_display*> rows;
        for (const auto& row : table::alliance_rank_rights_rights_display::rows())
            rows.push_back(&row);
        std::ranges::sort(rows, {}, [](const auto* row) { return row->id(); });
        auto& list = get<BaseScrollView>("ScrollView");
        list.clear();
        // Added before the items so that this row heads the list.
        list.addRow("Panel_edge");
        list.addItems(rows, "Panel_build_info", [](Node& node, const auto* row) {
            WidgetsOf widgets(node);
            widgets.setText("Text_title", row->rights());
            // The ranks start at 1 and the array at 0, so rank 5 reads held[4]. Only the value 1
            // counts as held, and the marks of the other ranks are hidden explicitly.
            const int held[] = {row->r1(), row->r2(), row->r3(), row->r4(), row->r5()};
            for (int rank = rules::kLowestRank; rank <= rules::kLeaderRank; ++rank)
                widgets.setShown("Image_" + std::to_string(rank), held[rank - 1] == 1);
        });
        list.refresh();
    }
};
REGISTER_VIEW(UnionMemberRankInfoLayer);

} // namespace brim
