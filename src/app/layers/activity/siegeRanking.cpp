/*
 * Builds the rows of the past sieges' rankings. When the answer arrives, showLists lays out one
 * date row per siege and one row per entry beneath it. An entry's cell hands its drawing back to
 * RankingLayer::fillRow, which asks the concrete ranking for the icon and for whether the row is
 * the player's own.
 */
#include "app/layers/activity/siegeRanking.h"

#include "app/ui/portraits.h"

namespace brim::siege {
namespace {

constexpr int kMedals = 3;
constexpr std::array<std::string_view, kMedals> kPodiums{"Image_1stbg", "Image_2ndbg", "Image_3rdbg"};

class DateCell final : public CellData<int> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override {
        const auto day = utils::localTime(_data);
        row.setText("Text_date", day ? getText("alien_siege_ended_on", day->year, day->month, day->day) : "");
    }
};

class EntryCell final : public CellData<RankedEntry> {
public:
    EntryCell(RankedEntry entry, const RankingLayer& ranking) : CellData(std::move(entry)), _ranking(ranking) {}
    void refresh(WidgetsOf row) override { _ranking.fillRow(row, _data); }

private:
    const RankingLayer& _ranking;
};

} // namespace

void RankingLayer::fillRow(WidgetsOf row, const RankedEntry& ranked) const {
    const int rank = ranked.rank;
    const bool hasMedal = rank <= kMedals;
    // Switches each background on or off, so a row keeps nothing from an earlier fill: rank 2
    // shows Image_2ndbg alone, rank 4 none of the three.
    for (int place = 1; place <= kMedals; ++place)
        row.setShown(kPodiums[static_cast<size_t>(place - 1)], rank == place);
    row.setShown("Image_bg", !hasMedal);
    row.setShown("Image_rank", hasMedal);
    if (hasMedal)
        row.setImage("Image_rank", fmt::format("top_xtb{:02}.png", rank));
    row.setShown("Text_rank", !hasMedal);
    row.setText("Text_rank", std::to_string(rank));
    row.setText("Text_name", ranked.entry.strName);
    utils::loadCountryFlag(row.image("Image_flag"), ranked.entry.country);
    Image& icon = row.image("Image_icon");
    // Emptied first, so that an id that no table holds leaves no old picture behind.
    icon.setFrame("");
    showIcon(icon, ranked.entry.nIconID);
    row.setShown("Image_selfbord", isOwn(ranked.entry.nPid));
}

void RankingLayer::showLists(const std::vector<proto::SActivityRankList>& lists) {
    auto& list = get<BaseScrollView>("ScrollView_list");
    list.clear();
    for (const proto::SActivityRankList* siege : rules::latestSiegesFirst(lists)) {
        list.addData<DateCell>("Panel_date", siege->nEndTimeStamp);
        // Starts again for every siege. The place is the entry's position in the server's list, so
        // the first entry gets 1.
        int rank = 0;
        for (const proto::SActivityRankItem& entry : siege->vRankList)
            list.addData<EntryCell>("Panel_row", RankedEntry{entry, ++rank}, *this);
    }
    list.refresh();
}

} // namespace brim::siege
