/*
 * Asks the server for one of three rankings of the alliance's members and lists them with
 * portrait, donation and honor. Selecting a tab sends a request; the answer comes back through the
 * listener, which rebuilds the whole list and keeps the time of the next refresh. A frame callback
 * reads that time and writes the countdown, so the two halves meet only in _nextRefresh and
 * _shownSecond. Opening wires the tabs and the listener first and selects the daily tab last.
 */
#include <array>
#include <vector>

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// The tab's number indexes this array, so its order must be that of the tabs, with the daily
// ranking at kDailyTab.
constexpr std::array kPeriods = {EVERYDAY_GANGAPOIT_HONOR_RANKINGS, SEVENDAYS_GANGAPOIT_HONOR_RANKINGS,
                                 HISTORY_GANGAPOIT_HONOR_RANKINGS};
constexpr int kDailyTab = 0;
// Place 1 takes index 0 in all three arrays. The size of this one also decides which places get an
// icon instead of a number.
constexpr std::array<const char*, 3> kPlaceIcons = {"top_xtb01.png", "top_xtb02.png", "top_xtb03.png"};
constexpr std::array<const char*, 3> kPlaceShades = {"Image_1stbg", "Image_2ndbg", "Image_3rdbg"};
constexpr std::array<uint8_t, 3> kShadeOpacity = {255, 128, 64};

/// A member's place, as the server ranks them, with what he donated and earned.
struct Place {
    // Counted from 1: the cell subtracts one to find the icon.
    int place = 0;
    proto::MemberPointAndHonorDisplay row;
};

class PlaceCell final : public CellData<Place> {
public:
    using CellData::CellData;

    // Borders, shades and icon are set both ways, shown or hidden. Place 2 shows Image_2ndbg at
    // opacity 128 with top_xtb02.png and an empty number; place 4 has no shade or icon and shows
    // "4".
    void refresh(WidgetsOf row) override {
        const bool isTop = _data.place <= static_cast<int>(kPlaceIcons.size());
        row.setShown("Image_selfbord", _data.row.nPid == playerinfoMgr().basic().pid);
        for (size_t index = 0; index < kPlaceShades.size(); ++index) {
            const bool isShaded = _data.place == static_cast<int>(index) + 1;
            row.setShown(kPlaceShades[index], isShaded);
            if (isShaded)
                row.root().get(kPlaceShades[index]).setOpacity(kShadeOpacity[index]);
        }
        row.setShown("Image_rank", isTop);
        if (isTop)
            row.setImage("Image_rank", kPlaceIcons[static_cast<size_t>(_data.place - 1)]);
        row.setText("font_rank", isTop ? std::string() : std::to_string(_data.place));
        row.setText("text_name", _data.row.strName);
        row.root().get<Portrait>("Panel_head").show(_data.row.stIcon);
        row.setText("num_donation", utils::thousands(_data.row.nGangPoint));
        row.setText("num_honor", utils::thousands(_data.row.nHonor));
    }
};

} // namespace

/// The members by what they have donated and earned today, over seven days or ever, in the server's order. The
/// daily ranking says when it starts again.
class UnionDonateRankLayer final : public BasicLayer {
public:
    void open(const route::UnionDonateRankLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/alliance_manage_donateranking");
        auto& tabs = get<Tabs>("Panel_lable");
        // The chosen tab asks again too.
        tabs.setRepeatable(true);
        tabs.setOnSelect(bind([](int tab) {
            networkManager().send2Socket(
                proto::CSGetGangPointAndHonorRankReq{.nRankType = kPeriods[static_cast<size_t>(tab)]});
        }));
        listen<proto::SCGetGangPointAndHonorRankResp>([this](const auto& answer) { onRanking(answer); });
        setShown("Text_noranking", false);
        WidgetsOf(node("Image_bgrank")).setText("Text_title", "");
        everyFrame([this] { showRefresh(); });
        tabs.select(kDailyTab);
    }

private:
    /// The last answer, whichever tab asked for it.
    void onRanking(const proto::SCGetGangPointAndHonorRankResp& answer) {
        _nextRefresh = answer.nNextRefreshTime;
        // Makes the next frame write the title again, even if the new time leaves the same number
        // of seconds as the one last shown.
        _shownSecond = -1;
        auto& list = get<BaseScrollView>("ScrollView");
        list.clear();
        // The place is only the position in the answer, so members with equal points still get
        // different places.
        for (int place = 1; const auto& row : answer.vRankDisplayArray)
            list.addData<PlaceCell>("panel_info1", Place{.place = place++, .row = row});
        list.refresh();
        setShown("Text_noranking", answer.vRankDisplayArray.empty());
    }

    void showRefresh() {
        const bool isShown = _nextRefresh && get<Tabs>("Panel_lable").selected() == kDailyTab;
        setShown("Image_bgrank", isShown);
        if (!isShown)
            return;
        // This runs every frame, but the text is built once a second: 12.9 and 12.1 seconds left
        // both floor to 12, and the second of them writes nothing.
        const auto second = static_cast<int64_t>(std::floor(*_nextRefresh - gameTime()));
        if (std::exchange(_shownSecond, second) != second)
            WidgetsOf(node("Image_bgrank"))
                .setText("Text_title", getText("LeadBoardTips") + utils::durationText(static_cast<double>(second)));
    }

    std::optional<double> _nextRefresh;
    int64_t _shownSecond = -1;
};
REGISTER_VIEW(UnionDonateRankLayer);

} // namespace brim
