#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/item.h"
#include "app/routes/mail.h"
#include "app/routes/settings.h"
#include "app/routes/store.h"
#include "app/routes/throne.h"
#include "app/ui/components/Accordion.h"
#include "app/ui/components/RequirementList.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/base/Json.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/mail.h"
#include "protocol/territory.h"
#include "tables/nation_flags.h"
#include "tables/productid_data.h"
#include "tables/setting_changelanguages_setting_languages.h"
#include "tests/app/support/ClientTest.h"

// Every list and grid whose sizes are fixed, laid out with more rows than its view holds: how tall its content is,
// how far one row stands from the next, and where the first begins. A change to a shared list or template shows here
// which screens it moves.
namespace brim {
namespace {

/// What is measured of a list; a figure left out is not fixed for that list.
struct Figures {
    std::optional<double> content; // the content's height, or the panel's that holds the rows
    std::optional<double> pitch;   // from one row's top to the next one's
    std::optional<double> lead;    // from the content's top to the first row's
    std::optional<double> section; // the height of what holds the list and its head
    std::optional<double> across;  // a grid: from one column's left edge to the next one's, less a cell's width
    std::optional<double> overRow; // a row less what it holds: a post less its bubble
    std::optional<double> spare;   // a card less its parts
    std::optional<double> after;   // between a card's title and the part below it
    std::optional<double> start;   // a grid: from the content's left edge to the middle of its first cell
};

class ListSizesTest : public test::ClientTest {
public:
    template <class Route>
    Node& open(Route route) {
        UIMgr().pushView(std::move(route));
        advance(0.5s);
        Node* view = UIMgr().getView<Route>();
        EXPECT_TRUE(view);
        return *view;
    }

    void receive(const proto::Message& message) {
        networkManager().dispatchEvent(message);
        advance(0.5s);
    }

    /// Rows of a flow: the shown nodes of that name under it, from the top down.
    static std::vector<const Node*> rowsOf(const Node& parent, std::string_view name) {
        std::vector<const Node*> rows;
        const auto walk = [&](const Node& node, const auto& self) -> void {
            for (const Ref<Node>& child : node.childSpan()) {
                if (!child->isVisible())
                    continue;
                if (child->name() == name)
                    rows.push_back(child.get());
                else
                    self(*child, self);
            }
        };
        walk(parent, walk);
        std::ranges::stable_sort(rows, [](const Node* a, const Node* b) {
            const Rect boxA = a->worldBox(), boxB = b->worldBox();
            return boxA.top() != boxB.top() ? boxA.top() > boxB.top() : boxA.x < boxB.x;
        });
        return rows;
    }

    /// A column of rows in a holder: the holder's height, the rows' pitch and where the first stands in it.
    static Figures ofColumn(const Node& holder, const std::vector<const Node*>& rows) {
        EXPECT_GE(rows.size(), 2u);
        if (rows.size() < 2)
            return {};
        const Rect box = holder.worldBox();
        return {.content = box.height,
                .pitch = rows[0]->worldBox().top() - rows[1]->worldBox().top(),
                .lead = box.top() - rows[0]->worldBox().top()};
    }

    /// A column of rows in a scroll view: its content, the rows' pitch and where the first stands in it.
    static Figures ofScroll(const ScrollView& list, std::string_view row) {
        const auto rows = rowsOf(list.inner(), row);
        EXPECT_GE(rows.size(), 2u);
        if (rows.size() < 2)
            return {};
        return {.content = list.contentSize().height,
                .pitch = rows[0]->worldBox().top() - rows[1]->worldBox().top(),
                .lead = list.inner().worldBox().top() - rows[0]->worldBox().top()};
    }

    /// A cell list, from the cell at `first` on: its content, its pitch and its first row's place.
    static Figures ofList(const BaseScrollView& list, size_t first) {
        const Node* row = list.findRow(first);
        const Node* next = list.findRow(first + 1);
        EXPECT_TRUE(row && next);
        if (!row || !next)
            return {};
        EXPECT_GT(list.contentSize().height, list.height()) << "the rows fill no more than the view";
        return {.content = list.contentSize().height,
                .pitch = row->worldBox().top() - next->worldBox().top(),
                .lead = list.inner().worldBox().top() - row->worldBox().top()};
    }

    /// A grid in a scroll view, its title above it.
    static Figures ofGrid(const ScrollView& scroll, const Node& grid, std::string_view cell, size_t columns) {
        const auto cells = rowsOf(grid, cell);
        EXPECT_GT(cells.size(), columns);
        if (cells.size() <= columns)
            return {};
        EXPECT_GT(scroll.contentSize().height, scroll.height()) << "the rows fill no more than the view";
        const Rect first = cells[0]->worldBox();
        return {.content = scroll.contentSize().height,
                .pitch = first.top() - cells[columns]->worldBox().top(),
                .lead = scroll.inner().worldBox().top() - first.top(),
                .across = cells[1]->worldBox().x - first.x - first.width};
    }

    /// The first card of a screen of gathering or monster reports, two of them with three drops each: how much of it
    /// its parts leave, where the first stands and how far the title is from the next part.
    Figures reportCard(int emailType, const Json& body, std::vector<std::string_view> parts) {
        proto::SCGetEmailListResp list;
        for (int id = 1; id <= 2; ++id)
            list.stList.vEmail.push_back(
                {._id = id, .nType = emailType, .nCreateTime = 1772445600 - id, .text = body.dump(), .bRead = 1});
        receive(list);
        Node& screen = open(route::EmailResMonsterLayer{emailType});
        advance(1s);
        const Node& card = *rowsOf(screen, "Panel_card").at(0);
        std::vector<const Node*> shown;
        for (const Ref<Node>& child : card.childSpan())
            if (child->isVisible() && std::ranges::find(parts, child->name()) != parts.end())
                shown.push_back(child.get());
        EXPECT_GE(shown.size(), 2u);
        if (shown.size() < 2)
            return {};
        double total = 0;
        for (const Node* part : shown)
            total += part->height();
        return {.lead = card.worldBox().top() - shown[0]->worldBox().top(),
                .spare = card.height() - total,
                .after = shown[0]->worldBox().y - shown[1]->worldBox().top()};
    }

    static Json drops(int count) {
        Json items = Json::array();
        for (int i = 0; i < count; ++i)
            items.push(Json::object({{"id", 11101}, {"num", 10 * (i + 1)}}));
        return Json::object({{"nCnt", count}, {"vItems", items}});
    }

    static std::vector<proto::GangFlagPhbItem> flagRanking(int members) {
        std::vector<proto::GangFlagPhbItem> ranking;
        for (int i = 0; i < members; ++i)
            ranking.push_back({.nCnt = 20 - i, .strName = "Member" + std::to_string(i)});
        return ranking;
    }

    /// The territory with a ranking of ten, eight damaged buildings and eight open super mines, one section open:
    /// its content.
    Node& territory(size_t section) {
        proto::SCPushGangBd push;
        push.stBd.stPhb = {.nCur = 10, .nMax = 20, .stPhb = {.vFlag = flagRanking(10)}};
        for (int i = 0; i < 8; ++i) {
            const int pos = (500 + i) * 10000 + 500;
            push.stBd.stStatus.vStatus.push_back(
                {.nPos = pos, .nType = ProtocolConst::RMAP_ITEM_TYPE_Flag, .nMaxDur = 1000, .nCurDur = 100 * (i + 1)});
            push.stBd.stMine.vMines.push_back({.nPos = pos + 50, .nExlIID = 51 + i % 4, .nCurRes = 1000 * (i + 1)});
        }
        receive(push);
        auto& sections = open(route::UnionTerritoryLayer{}).get<Accordion>("ScrollView_menu");
        tap(sections.header(section));
        advance(1s);
        EXPECT_TRUE(sections.isOpen(section));
        return *sections.items(section).front();
    }
};

struct ListCase {
    std::string_view name;
    std::function<Figures(ListSizesTest&)> measure;
    Figures wanted;
};

double rowCount(size_t cells, size_t columns) {
    return std::ceil(static_cast<double>(cells) / static_cast<double>(columns));
}

TEST_F(ListSizesTest, ListsAndGridsHaveTheirContentPitchAndMargins) {
    const size_t languages = table::setting_changelanguages_setting_languages::rows().size();
    const size_t flags = table::nation_flags::rows().size();
    const double flagRows = rowCount(flags, 4);
    const double packRows = rowCount(table::productid_data::find("BasePackG1")->Idis().size(), 6);
    const double saleRows = rowCount(table::productid_data::find("vippack10")->Idis().size(), 4);

    const ListCase cases[] = {
        // A 70 high head over rows of 56, 4 apart, with room for 430 of them; the section is 150 taller.
        {"territory flag ranking",
         [](ListSizesTest& test) {
             const Node& section = test.territory(1);
             const Node& list = section.get("Panel_list");
             Figures figures = ofColumn(list, rowsOf(list, "Panel_info"));
             figures.section = section.height();
             return figures;
         },
         {.content = 70 + 10 * (56 + 4), .pitch = 60, .lead = 70, .section = 670 + 150}},
        // Rows of 104, 4 apart from 5 below the top, within at least 500; the section keeps 500 and scrolls.
        {"territory building status",
         [](ListSizesTest& test) {
             const Node& section = test.territory(2);
             Figures figures = ofScroll(section.get<ScrollView>("Panel_list"), "Panel_info");
             figures.section = section.height();
             return figures;
         },
         {.content = 8 * (104 + 4) + 1, .pitch = 108, .lead = 5, .section = 500}},
        // Rows of 112 that touch, within at least 600; the section is 120 taller.
        {"territory super mines",
         [](ListSizesTest& test) {
             const Node& section = test.territory(3);
             const Node& list = section.get("Panel_mine");
             Figures figures = ofColumn(list, rowsOf(list, "Panel_mineinfo"));
             figures.section = section.height();
             return figures;
         },
         {.content = 8 * 112, .pitch = 112, .lead = 0, .section = 8 * 112 + 120}},
        // Rows of 140, 10 apart and 10 from both ends.
        {"alliance help",
         [](ListSizesTest& test) {
             proto::SCPushGangCDList push;
             for (int i = 0; i < 8; ++i)
                 push.list.vCD.push_back({.cdid = i + 1, .nHelpMax = 10, .strName = "Member" + std::to_string(i)});
             test.receive(push);
             Node& screen = test.open(route::UnionCDList{});
             test.receive(push);
             return ofList(screen.get<BaseScrollView>("ScrollView_menu"), 1);
         },
         {.content = 8 * 140 + 9 * 10, .pitch = 150, .lead = 10}},
        // Rows of 64, 2 apart, the first 5 below the top: the ranks' rights, 24 of them.
        {"alliance rank rights",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::UnionMemberRankInfoLayer{});
             return ofList(screen.get<BaseScrollView>("ScrollView"), 1);
         },
         {.content = 5 + 24 * 64 + 23 * 2, .pitch = 66, .lead = 5}},
        // Rows of 92 one against the next.
        {"alliance donation ranking",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::UnionDonateRankLayer{});
             proto::SCGetGangPointAndHonorRankResp answer;
             for (int i = 0; i < 12; ++i)
                 answer.vRankDisplayArray.push_back({.nPid = i + 1, .strName = "Member" + std::to_string(i)});
             test.receive(answer);
             return ofList(screen.get<BaseScrollView>("ScrollView"), 0);
         },
         {.content = 12 * 92, .pitch = 92, .lead = 0}},
        // A post is 60 taller than its bubble, and 7 above the next stamp.
        {"alliance board",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::UnionBBSLayer{.gangID = 1});
             proto::SCGetGangLeavContentResp answer;
             for (int i = 0; i < 20; ++i)
                 answer.textInfo.vInfo.push_back({.text = "A post that takes a line or two of the bubble's room.",
                                                  .nTime = 1772445600 - 600 * i,
                                                  .nGangMember = i % 2,
                                                  .sname = "Member"});
             test.receive(answer);
             auto& list = screen.get<BaseScrollView>("ScrollView_msg");
             // The board shows its newest post at the bottom: the one before, and the newest's stamp.
             const size_t cells = list.cells().size();
             EXPECT_GE(cells, 4u);
             if (cells < 4)
                 return Figures{};
             const Node* post = list.findRow(cells - 3);
             const Node* stamp = list.findRow(cells - 2);
             EXPECT_TRUE(post && stamp);
             if (!post || !stamp)
                 return Figures{};
             return Figures{.content = list.contentSize().height > list.height() ? 1 : 0,
                            .pitch = post->worldBox().y - stamp->worldBox().top(),
                            .overRow = post->height() - post->get("Panel_bubble").height()};
         },
         {.content = 1, .pitch = 7, .overRow = 60}},
        // Three columns 30 apart, rows a cell and 60 apart, the first 60 below the top: as tall as the rows' steps.
        {"settings languages",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::SettingSystemLanguageView{});
             return ofGrid(screen.get<ScrollView>("ScrollView"), screen.get("Panel_grid"), "Panel_flag_0", 3);
         },
         {.content = rowCount(languages, 3) * (132 + 60), .pitch = 192, .lead = 60, .across = 30}},
        // Four columns, rows a flag and 5 apart under the hint: 65 above them.
        {"settings flags",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::SettingNationFlag{});
             return ofGrid(screen.get<ScrollView>("ScrollView"), screen.get("Panel_grid"), "Panel_flag", 4);
         },
         {.content = flagRows * (110 + 5) + 65, .pitch = 115, .lead = 65}},
        {"kingdom flags",
         [](ListSizesTest& test) {
             Node& screen = test.open(route::ThroneWarSetFlag{});
             return ofGrid(screen.get<ScrollView>("ScrollView"), screen.get("Panel_grid"), "Panel_flag", 4);
         },
         {.content = flagRows * (110 + 5) + 65, .pitch = 115, .lead = 65}},
        // Rows 55 apart, the first 10 below the top: the requirements of an upgrade and of a research.
        {"requirements",
         [](ListSizesTest& test) {
             Node& root = test.scene().addChild(layouts().build(
                 R"(<Panel size="600 300"><RequirementList name="Panel_requirements"/></Panel>)", {600, 300}));
             std::vector<Requirement> needs;
             for (int i = 0; i < 10; ++i)
                 needs.emplace_back(
                     need::Level{.icon = "icon_crystal.png", .name = "Academy", .level = 1, .needed = 1});
             root.get<RequirementList>("Panel_requirements").show(std::move(needs));
             test.advance(0.5s);
             Figures figures = ofList(root.get<BaseScrollView>("List_requirements"), 0);
             root.removeFromParent();
             return figures;
         },
         {.content = 10 * 55, .pitch = 55, .lead = 10}},
        // Rows of 96, 10 apart, and 10 under the last: what an item gave.
        {"goods granted",
         [](ListSizesTest& test) {
             route::UseSuccessLayer granted;
             for (int i = 0; i < 10; ++i)
                 granted.vItems.push_back({.nItemID = 11101, .nCnt = i + 1});
             Node& screen = test.open(std::move(granted));
             const auto& list = screen.get<ScrollView>("ScrollView_itemlist");
             EXPECT_GT(list.contentSize().height, list.height()) << "the rows fill no more than the view";
             return ofScroll(list, "Panel_reward");
         },
         {.content = 10 * (96 + 10), .pitch = 106, .lead = 0}},
        // Rows of 72 one against the next, and 60 for the heading and the panel's ends.
        {"mail attachments",
         [](ListSizesTest& test) {
             Json rewards = Json::array();
             for (int i = 0; i < 12; ++i)
                 rewards.push(Json::object({{"nExlID", 1}, {"nCnt", 1000 * (i + 1)}}));
             const Json body = Json::object({{"subType", 0},
                                             {"content", "Supplies for the front."},
                                             {"isCanGet", 1},
                                             {"rewords", Json::object({{"nCnt", 12}, {"vRewards", rewards}})}});
             proto::SCGetEmailListResp list;
             list.stList.vEmail.push_back({._id = 7,
                                           .nType = ProtocolConst::EMAIL_TYPE_SYSTEM,
                                           .sender = "Command",
                                           .title = "Supplies",
                                           .text = body.dump(),
                                           .bRead = 1});
             test.receive(list);
             Node& screen = test.open(route::EmailSystemInfoLayer{.mailId = 7});
             const Node& panel = screen.get("panel_rewardList");
             Figures figures = ofColumn(panel, rowsOf(screen.get("Panel_rewards"), "Panel_reward1"));
             figures.lead.reset();
             return figures;
         },
         {.content = 12 * 72 + 60, .pitch = 72}},
        // The title, the gain and each drop one against the next from the top, and 20 under the last.
        {"gathering report card",
         [](ListSizesTest& test) {
             const Json body = Json::object(
                 {{"x", 496}, {"y", 520}, {"ResouceType", 1}, {"Level", 3}, {"Gain", 24300}, {"stDrop", drops(3)}});
             return test.reportCard(ProtocolConst::EMAIL_TYPE_ResReport, body,
                                    {"Panel_title", "Panel_info", "Panel_info1"});
         },
         {.lead = 0, .spare = 20, .after = 0}},
        // The title from the top, 160 between it and the fight's figures, and nothing under them.
        {"monster report card",
         [](ListSizesTest& test) {
             const Json body = Json::object({{"x", 496},
                                             {"y", 520},
                                             {"MonsterID", 10001},
                                             {"Level", 3},
                                             {"Win", 1},
                                             {"Damage", 120},
                                             {"Alive", 880},
                                             {"Power", -3400},
                                             {"dropGroup", drops(3)}});
             return test.reportCard(ProtocolConst::EMAIL_TYPE_MonsterReport, body,
                                    {"Panel_firstkill", "Panel_title", "Panel_info"});
         },
         {.lead = 0, .spare = 160, .after = 160}},
        // Six to a row, an item and 12 apart across; the panel is a row of an item and 25 for each row, and 120.
        {"credits store pack",
         [](ListSizesTest& test) {
             playerinfoMgr().pkgRmbList["BasePackG1"] = {.sId = "BasePackG1", .nLeftTime = 3600, .nCanBuyCnt = 1};
             playerinfoMgr().playerData.stNewShop.sRecommended = "BasePackG1";
             Node& screen = test.open(route::EarnCreditLayer{});
             const Node& panel = screen.get("Panel_itemlist");
             const auto cells = rowsOf(panel, "panel_item");
             EXPECT_GE(cells.size(), 2u);
             if (cells.size() < 2)
                 return Figures{};
             const Rect first = cells[0]->worldBox();
             return Figures{.content = panel.height(), .across = cells[1]->worldBox().x - first.x - first.width};
         },
         {.content = packRows * (88 + 25) + 120, .across = 12}},
        // Four to a row, 112 across and 120 down, the middle of the first 92 from the left and the view's height less
        // 225 below the top; as tall as the larger of the view, 285, and the rows, and 10.
        {"box contents",
         [](ListSizesTest& test) {
             Node& screen =
                 test.open(route::DailySaleInfo{.key = "vipLevel", .param = {{.level = 10, .packType = "vipLevel"}}});
             const auto& scroll = screen.get<ScrollView>("scrollView");
             const auto cells = rowsOf(scroll.inner(), "Panel_item");
             EXPECT_GT(cells.size(), 4u);
             if (cells.size() <= 4)
                 return Figures{};
             const Rect first = cells[0]->worldBox();
             const Rect inner = scroll.inner().worldBox();
             return Figures{.content = scroll.contentSize().height,
                            .pitch = first.top() - cells[4]->worldBox().top(),
                            .lead = inner.top() - (first.y + first.height / 2) - (scroll.height() - 225),
                            .across = cells[1]->worldBox().x - first.x - first.width,
                            .start = first.x + first.width / 2 - inner.x};
         },
         {.content = std::max(285.0, saleRows * 120) + 10, .pitch = 120, .lead = 0, .across = 0, .start = 92}},
    };

    for (const ListCase& each : cases) {
        SCOPED_TRACE(each.name);
        UIMgr().clearView();
        advanceFrames(2);
        Figures got;
        try {
            got = each.measure(*this);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const auto expect = [](std::string_view what, const std::optional<double>& wanted,
                               const std::optional<double>& measured) {
            if (!wanted)
                return;
            ASSERT_TRUE(measured) << what;
            EXPECT_NEAR(*measured, *wanted, 0.5) << what;
        };
        expect("content", each.wanted.content, got.content);
        expect("pitch", each.wanted.pitch, got.pitch);
        expect("lead", each.wanted.lead, got.lead);
        expect("section", each.wanted.section, got.section);
        expect("across", each.wanted.across, got.across);
        expect("over the row", each.wanted.overRow, got.overRow);
        expect("spare", each.wanted.spare, got.spare);
        expect("after the title", each.wanted.after, got.after);
        expect("start", each.wanted.start, got.start);
    }
}

} // namespace
} // namespace brim
