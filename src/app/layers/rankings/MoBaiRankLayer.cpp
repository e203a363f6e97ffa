/*
 * Requests the salute ranking and spreads the answer over timer ticks, so that a long list is not
 * built in one go. Each answer replaces the stored entries and restarts the batches; addBatch then
 * turns entries into cells until the final batch cancels the timer. Cells look up their alliance
 * again at every refresh, so when alliance data changes a refill of the list is enough.
 */
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/rankings/rankRows.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/territory.h"
#include "app/rules/rankings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "protocol/rank.h"

namespace brim {
namespace {

constexpr Seconds kBatchTime = 0.3s;
constexpr std::string_view kUnknown = "???";

// The place counts from 1, and its text is formatted once when the row is added, not at each
// refresh.
struct SaluteRow {
    proto::MobaiPhbItem entry;
    int place = 0;
    std::string placeText;
};

/// An alliance of the ranking, drawn from its summary, whose salutes change as the server counts them. One that the
/// client does not know shows "???" and the ranking's own counts.
class SaluteCellData final : public CellData<SaluteRow> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        const proto::MobaiPhbItem& entry = _data.entry;
        rankings::drawPlace(row, _data.place, _data.placeText, false);
        row.setShown("Image_selfbord", entry.nGangID == playerinfoMgr().basic().nGangID);
        row.setShown("Image_headbg", false);
        row.setShown("Panel_flag", false);
        const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(entry.nGangID);
        // Set both ways, because the widget may last have drawn a row whose alliance was known, or
        // one whose was not.
        row.setShown("Panel_banner", alliance != nullptr);
        if (alliance)
            utils::doUnionIcon(row.image("Image_alliancebanner"), alliance->nIcon);
        row.setText("text_name", alliance ? std::string_view(alliance->strName) : kUnknown);
        row.setText("text_info",
                    getText("MoBaiRankCommanderName", alliance ? std::string_view(alliance->strLeader) : kUnknown));
        // The summary wins over the ranking's own count, which stays as it was in the answer. The
        // place is stored too, so a changed total does not move the row.
        const int total = alliance ? alliance->nMobaiSum : entry.nMobaiSum;
        const int today = alliance ? alliance->nMobaiToday : entry.nMobaiToday;
        row.setText("text_totallike", getText("MoBaiTotalLikes", utils::thousands(total)));
        row.setText("text_dailylike", getText("MoBaiDailyLikes", utils::thousands(today)));
    }
};

} // namespace

/// The alliances by the salutes their statues have had in all, with the player's alliance's place. The rows come ten
/// at a time, and the list makes widgets only for those in view.
class MoBaiRankLayer final : public BasicLayer {
public:
    void open(const route::MoBaiRankLayer&) {
        initUI("ui/Layer/worldmap_leaderboard_like");
        place().setShown("Text_title", false);
        // Depends on membership alone. A member whose alliance is missing from the ranking
        // therefore sees neither this line nor a place.
        place().setShown("Text_title_noalli", playerinfoMgr().basic().nGangID <= 0);
        listen<proto::SCMobaiPhbResp>([this](const auto& answer) { onRanking(answer.stPhb.vItems); });
        // Counts that change while the ranking is open.
        listen(event::REFRESH_UNION_BASIC_INFO, [this] { get<BaseScrollView>("listView").refill(); });
        // Sent last, once the listener for its answer is in place.
        networkManager().send2Socket(proto::CSMobaiPhbReq{.nOK = 1});
    }

private:
    WidgetsOf place() const { return node("Image_bgrank"); }

    void onRanking(std::vector<proto::MobaiPhbItem> entries) {
        const int own = playerinfoMgr().basic().nGangID;
        const auto mine = std::ranges::find(entries, own, &proto::MobaiPhbItem::nGangID);
        // The check on own keeps a player without an alliance from matching an entry whose id is
        // 0.
        const bool isRanked = own > 0 && mine != entries.end();
        place().setShown("Text_title", isRanked);
        if (isRanked)
            place().setText("Text_title", getText("MyRankTips") + utils::thousands(mine - entries.begin() + 1));

        // Moved only after the place is worked out, since that subtracts entries.begin(): the
        // third entry gives 2 + 1, place 3.
        _entries = std::move(entries);
        _batch = 0;
        get<BaseScrollView>("listView").clear();
        // An answer that arrives while rows are still being added must stop the old timer, or two
        // would advance the same batch counter.
        cancelTimer(_adding);
        _adding = every(kBatchTime, [this](Seconds) { addBatch(); });
    }

    void addBatch() {
        // Batches count from 1 and places run from first to last inclusive, hence the place - 1
        // below: with ten to a batch, the second covers places 11 to 20, entries 10 to 19.
        const rules::Batch batch = rules::rankingBatch(++_batch, _entries.size());
        auto& list = get<BaseScrollView>("listView");
        for (size_t place = batch.first; place <= batch.last; ++place)
            list.addData<SaluteCellData>(place % 2 == 1 ? "panel_info1" : "panel_info2",
                                         SaluteRow{.entry = _entries[place - 1],
                                                   .place = static_cast<int>(place),
                                                   .placeText = utils::thousands(static_cast<double>(place))});
        // Once per batch, after all its rows are in.
        list.refresh();
        if (batch.isFinal)
            cancelTimer(_adding);
    }

    std::vector<proto::MobaiPhbItem> _entries;
    int _batch = 0;
    TimerId _adding{};
};
REGISTER_VIEW(MoBaiRankLayer);

} // namespace brim
