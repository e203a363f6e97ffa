/*
 * Builds a scrolling list of siege rewards for the chosen tab from reward tables and from the
 * damage figures handed over by the route. Choosing a tab empties the list and fills it again: a
 * header first, then a title or condition row for each tier or rank, followed by its reward lines.
 * The cells hold copies of their data and write it into the row's widgets on refresh. No request
 * goes to the server from here, so all tabs show the same figures.
 */
#include "app/routes/siege.h"
#include "app/rules/rewardGroups.h"
#include "app/rules/siege.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ActivityCountdown.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"
#include "tables/activity_Alien_Defense.h"

namespace brim {
namespace {

using Damage = proto::SCAliensInvadeInfoResp;

// The tabs count from 1 and the arrays below from 0: AllianceRanks is 2 and finds its button and
// title at index 1. The enum and both arrays must keep the same order.
enum Tab { Tiers = 1, AllianceRanks = 2, CommanderRanks = 3 };
constexpr std::array<std::string_view, 3> kTabButtons{"Button_Alliance_damagereward", "Button_Alliance_damageranking",
                                                      "Button_individual_damageranking"};
constexpr std::array<std::string_view, 3> kTabTitles{"activitycenter_alien_siege_defense_viewrewards_2",
                                                     "activitycenter_alien_siege_defense_viewrewards_3",
                                                     "activitycenter_alien_siege_defense_viewrewards_4"};
constexpr std::string_view kChosenTab = "Allianceactivites_an01b.png", kOtherTab = "Allianceactivites_an01a.png";
// The last rank that has a medal.
constexpr int kMedals = 3;
constexpr std::string_view kBeginText = "BeginInTips";

/// The damage that the page was told, above every tab.
class HeaderCell final : public CellData<Damage> {
public:
    using CellData::CellData;
    // The tier tab and the rank tabs use this cell with different row templates, so both templates
    // need these two texts.
    void refresh(WidgetsOf row) override {
        row.setText("Text_mydamage", getText("ActMyDamage") + utils::thousands(_data.nPlayerDmg));
        row.setText("Text_alliancedamage", getText("ActMyAllianceDamage") + utils::thousands(_data.nGangDmg));
    }
};

/// A tier's two lines, each met or not, and whether both are.
class ConditionCell final : public CellData<std::pair<int, Damage>> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override {
        const auto& [tierId, damage] = _data;
        const auto& tier = table::activity_Alien_Defense::get(tierId);
        // The two lines and the mark for the whole tier come from this one result, so they cannot
        // contradict each other.
        const rules::SiegeTier state = rules::siegeTier(tier, damage.nPlayerDmg, damage.nGangDmg);
        // The name follows the tier that the row shows at the moment, such as Tier_7 for tier 7.
        row.root().setName(fmt::format("Tier_{}", tierId));
        row.setText("Text_level", getText("ActMyAllianceDamageLv") + std::to_string(tierId));
        line(row, "player", getText("ActMyDamageReq") + utils::thousands(tier.commandordamage()), state.isPlayerMet);
        line(row, "alliance", getText("ActMyAllianceDamageReq") + utils::thousands(tier.alliancedamage()),
             state.isAllianceMet);
        row.setShown("Text_archieve", state.isAchieved());
        row.setShown("Text_unarchieve", !state.isAchieved());
    }

private:
    // Builds the widget names from the side: "player" leads to Image_playerok, Image_playernotok
    // and Text_player. The row template needs all three for each side.
    static void line(WidgetsOf& row, std::string_view side, const std::string& text, bool isMet) {
        // Both images and the color are set whether the line is met or not, so nothing stays
        // behind from an earlier refresh.
        row.setShown(fmt::format("Image_{}ok", side), isMet);
        row.setShown(fmt::format("Image_{}notok", side), !isMet);
        Text& label = row.text(fmt::format("Text_{}", side));
        label.setString(text);
        label.setColor(themeColor(isMet ? "met" : "text"));
    }
};

/// The title of a rank's rewards, with its medal for the first three.
class RankTitleCell final : public CellData<std::pair<std::string_view, int>> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override {
        const auto& [key, rank] = _data;
        row.setText("Text_rank", getText(key) + std::to_string(rank));
        // Visibility is set for every rank, the picture only where there is a medal: rank 3 loads
        // top_xtb03.png, rank 4 just hides the image.
        row.setShown("Image_medal", rank <= kMedals);
        if (rank <= kMedals)
            row.setImage("Image_medal", fmt::format("top_xtb{:02}.png", rank));
    }
};

/// One item of a reward group: its tile, its name and its count.
class RewardLineCell final : public CellData<rules::RewardGroupItem> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override {
        auto& tile = row.root().get<ItemTile>("Tile_item");
        tile.showGoods(_data.id);
        const auto goods = utils::findGoods(_data.id);
        // addRewards lets in only items that findGoods knows. The empty name and quality 0 keep
        // the cell from reading through a missing entry if the lookup fails here.
        row.setText("Text_name", goods ? goods->name : "");
        row.text("Text_name").setColor(qualityColor(goods ? goods->quality : 0));
        row.setText("Text_count", "X " + utils::thousands(_data.count));
    }
};

} // namespace

/// What the siege pays: tab 1 the 25 tiers, each with the two damages it needs and its rewards; tabs 2 and 3 the
/// rewards of the ten best alliances and commanders, and the way to the rankings of past sieges. What it shows is
/// fixed when it opens, but for its countdown.
class ActivityCenterAlienSiegeRewardLayer final : public BasicLayer {
public:
    void open(const route::ActivityCenterAlienSiegeRewardLayer& route) {
        _isFull = true;
        // Both copies must be in place before select runs, since it puts the damage into the rows,
        // and before the countdown first reads the activity.
        _activity = route.activity;
        _damage = route.damage;
        initFullUI("ui/Layer/activitycenter_alien_siege_defense_viewrewards");
        // The index is captured by value and raised by one to give the tab's number, so the third
        // button calls select(3).
        for (size_t tab = 0; tab < kTabButtons.size(); ++tab)
            onTap(kTabButtons[tab], [this, tab] { select(static_cast<int>(tab) + 1); });
        onTap("Button_info", [] { UIMgr().pushView(route::ActivityRewardHelpInfoLayer{}); });
        everyFrame([this](Seconds) { get<ActivityCountdown>("Panel_time").show(_activity, kBeginText); });
        select(Tiers);
    }

private:
    void select(int tab) {
        // Goes through all the buttons, not just the chosen one, so that the tab left behind loses
        // its frame and its selected state.
        for (size_t each = 0; each < kTabButtons.size(); ++each) {
            Button& button = this->button(kTabButtons[each]);
            const bool isChosen = static_cast<int>(each) + 1 == tab;
            button.setFrame(isChosen ? kChosenTab : kOtherTab);
            button.setSelected(isChosen);
        }
        // The tab must be 1 to 3, because tab - 1 is used as an index without a check.
        setText("Text_tabtitle", getText(kTabTitles[static_cast<size_t>(tab - 1)]) + ":");
        auto& list = get<BaseScrollView>("ScrollView_list");
        list.clear();
        if (tab == Tiers)
            addTiers(list);
        else
            addRanks(list, tab == AllianceRanks);
        list.refresh();
        // Without this a newly chosen tab could open at the scroll position of the one before.
        list.scrollToTop();
    }

    void addTiers(BaseScrollView& list) const {
        list.addData<HeaderCell>("Panel_header1", _damage);
        for (const auto& tier : table::activity_Alien_Defense::rows()) {
            // The condition cell looks its tier up again by this number, so rewardlevel has to be
            // the key of the table too.
            list.addData<ConditionCell>("Panel_condition", std::pair(tier.rewardlevel(), _damage));
            addRewards(list, rules::siegeTierReward(tier.rewardlevel()));
        }
    }

    void addRanks(BaseScrollView& list, bool isOfAlliances) {
        list.addData<HeaderCell>("Panel_header", _damage);
        // Ranks start at 1 and include the last one. A rank whose reward group is empty still gets
        // its title row.
        for (int rank = 1; rank <= rules::kSiegeRankedRewards; ++rank) {
            // The pair keeps only views of the text keys. They point at string literals, which
            // live as long as the program, so the cells can hold on to them.
            list.addData<RankTitleCell>("Panel_ranktitle",
                                        std::pair(isOfAlliances ? std::string_view("ActMyAllianceDamageRank")
                                                                : std::string_view("ActMyDamageRank"),
                                                  rank));
            addRewards(list,
                       isOfAlliances ? rules::siegeAllianceRankReward(rank) : rules::siegeCommanderRankReward(rank));
        }
        // This last row is the same on both rank tabs: each offers the way to the alliance and to
        // the commander rankings.
        list.addRow("Panel_buttons", [this](Node& row) {
            WidgetsOf buttons(row);
            buttons.setOnTap("Button_viewallianceranking",
                             bind([] { UIMgr().pushView(route::AlienSiegeUnionRankView{}); }));
            buttons.setOnTap("Button_viewindividualranking",
                             bind([] { UIMgr().pushView(route::AlienSiegeIndierRankView{}); }));
        });
    }

    /// A group that the table lacks, or an item that it does not know, leaves its lines out.
    static void addRewards(BaseScrollView& list, int group) {
        // Each item is tested by itself: a group of three with one unknown item still gives two
        // lines.
        for (const rules::RewardGroupItem& item : rules::rewardGroupItems(group))
            if (utils::findGoods(item.id))
                list.addData<RewardLineCell>("Panel_rewardline", item);
    }

    proto::GActivtyItem _activity;
    // The figures as they were when the page opened; every change of tab builds its rows from
    // them.
    Damage _damage;
};
REGISTER_VIEW(ActivityCenterAlienSiegeRewardLayer);

} // namespace brim
