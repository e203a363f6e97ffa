#include <cmath>
#include <map>
#include <string>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/config/ui/alliance.h"
#include "app/config/ui/resources.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/allianceLife.h"
#include "app/routes/mapJump.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/Accordion.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "app/util/times.h"
#include "platform/animation/Armature.h"
#include "platform/base/containers.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/ProtocolConst.h"
#include "protocol/territory.h"
#include "tables/alliance_building_data.h"
#include "tables/alliance_building_index.h"
#include "tables/map_resource_data.h"

namespace brim {
namespace {

using proto::EliteMineItem;
using proto::GangBDItem;
using proto::GangBDStatusItem;

enum Section : size_t { kBuildings, kFlags, kStatus, kMines };
constexpr std::string_view kSectionNames[] = {"Panel_AllianceBuilding_title", "Panel_AllianceOutpost",
                                              "Panel_Buildingstatus", "Panel_elitemines"};
constexpr std::string_view kSectionTitles[] = {"alliance_territory_buildings", "alliance_territory_flags",
                                               "alliance_territory_status", "alliance_territory_mines"};
constexpr std::string_view kSectionContents[] = {"Panel_AllianceBuilding", "Panel_outpost_detail",
                                                 "Panel_status_detail", "Panel_supermine_detail"};
constexpr int kGathererCapParameter = 91;
constexpr std::string_view kFireMovement = "map_city_fall_effect";

/// A clone of a hidden template beside it, shown.
Node& cloneOf(const Node& model) {
    Ref<Node> copy = model.clone();
    copy->setVisible(true);
    return model.parent()->addChild(std::move(copy));
}

std::string rankText(int rank) {
    return "R" + std::to_string(rank);
}

Tile tileOf(int tileId) {
    return utils::getPos(tileId);
}

void colourText(Node& node, std::string_view color) {
    if (auto* text = dynamic_cast<Text*>(&node))
        text->setTextColor(themeColor(color));
}

/// How tall a column or grid of the layout is with the children that it shows: code, not the layout, places the
/// sections' contents, so it sizes them too.
double heightOf(Node& node) {
    const auto* placement = node.behaviour<Placement>();
    if (!placement)
        return node.height();
    const BoxRules& rules = placement->rules();
    if (rules.height.kind == Length::Kind::Points)
        return rules.height.value;
    double height = 0;
    if (rules.flow == Flow::Column || rules.flow == Flow::Grid) {
        const size_t columns = rules.flow == Flow::Grid ? static_cast<size_t>(std::max(rules.columns, 1)) : 1;
        size_t shown = 0;
        double rowHeight = 0;
        for (const Ref<Node>& child : node.childSpan()) {
            if (!child->isVisible() || !child->behaviour<Placement>())
                continue;
            const Insets& margin = child->behaviour<Placement>()->rules().margin;
            rowHeight = std::max(rowHeight, heightOf(*child) + margin.top + margin.bottom);
            if (++shown % columns == 0) {
                height += rowHeight;
                rowHeight = 0;
            }
        }
        height += rowHeight;
        const size_t rows = (shown + columns - 1) / columns;
        if (rows > 1)
            height += rules.gap.y * static_cast<double>(rows - 1);
        height += rules.padding.top + rules.padding.bottom;
    } else {
        height = node.height();
    }
    return std::max(height, rules.least.height);
}

} // namespace

/// The alliance's territory: its points, the cards that build its castle and flags, the members' flags, the buildings
/// that burn or are damaged and the super mines that are open. Cards and rows are kept by key and touched only where
/// a value changed; events ask the next frame for the work.
class UnionTerritoryLayer final : public BasicLayer {
public:
    void open(const route::UnionTerritoryLayer&) {
        initFullUI("ui/Layer/alliance_territory");
        onTap("Button_info", [this] { get<InfoSheet>("Panel_hint").open(); });
        makeSections();
        layoutBuildings();
        layoutFlags();
        layoutStatus();
        layoutMines();
        showCounts();
        accordion().layoutNow();
        listen(event::REFRESH_UNION_BUILDING, [this] {
            layoutBuildings();
            showCounts();
            accordion().layoutLater();
        });
        listen(event::REFESH_STATUS_BUILDING, [this] {
            layoutStatus();
            refreshCardFires();
            showCounts();
            accordion().layoutLater();
        });
        listen(event::CHANGE_SUPER_MINE, [this] { _minesChanged = true; });
        accordion().setOnToggle(bind([this](size_t section) { relayout(section); }));
        everyFrame([this] { tick(); });
        tick();
        networkManager().send2Socket(proto::CSFlsEliteMineReq{.nOk = 1});
    }

private:
    struct Card {
        Node* node = nullptr;
        int id = 0;
        std::optional<bool> isBuilt;
        std::optional<bool> isShort;
        std::optional<bool> isBurning;
        int current = -1, maximum = -1, pos = -1;
        std::optional<int> rebuildLeft;
    };
    struct FlagRow {
        Node* node = nullptr;
        bool isUsed = false;
        std::string name;
        int count = -1, rank = -1;
    };
    struct StatusRow {
        Node* node = nullptr;
        bool isUsed = false;
        int kind = 0, pos = -1, current = -1, maximum = -1;
        std::optional<bool> isBurning;
        std::optional<int> fireLeft;
        std::string countdown;
    };
    struct MineRow {
        Node* node = nullptr;
        bool isUsed = false;
        int pos = -1, row = -1, reserves = -1, gatherers = -1;
        std::optional<bool> isMine;
    };

    Accordion& accordion() { return get<Accordion>("ScrollView_menu"); }
    Node& content(Section section) { return *accordion().items(section).front(); }
    UnionBuildings& buildings() { return unionMgr().buildings(); }

    int alliancePoints() const {
        const auto* details = unionMgr().ganginfo();
        return details ? details->nGangPoint : 0;
    }

    void makeSections() {
        Accordion& list = accordion();
        // Each section's content hangs under its header; the headers slide to their places as one opens or closes.
        list.setSpacing({.top = 5, .afterHeader = 0, .afterItem = 0, .afterSection = 15});
        list.setMoveTime(uiConfig::unionTMoveTime);
        // A closed section's arrow points along its header, and turns down as it opens.
        list.setArrowTurns(90, 0);
        for (size_t section = 0; section < std::size(kSectionNames); ++section) {
            Node& header = list.addSection("Panel_section");
            header.setName(kSectionNames[section]);
            WidgetsOf(header).setText("Text_section", getText(kSectionTitles[section]));
            list.addItem(section, kSectionContents[section]);
            list.setOpen(section, false);
        }
        WidgetsOf flags(content(kFlags));
        flags.setOnTap("Button_build", bind([this] { placeFlag(); }));
    }

    /// Arranges a section's content, shown or not, so that the accordion knows its height.
    void fit(Section section) {
        Node& node = content(section);
        const bool isShown = node.isVisible();
        node.setVisible(true);
        doLayout(node);
        node.setSize({node.width(), heightOf(node)});
        doLayout(node);
        node.setVisible(isShown);
    }

    void relayout(size_t section) {
        switch (section) {
        case kBuildings:
            layoutBuildings();
            break;
        case kFlags:
            layoutFlags();
            break;
        case kStatus:
            layoutStatus();
            break;
        case kMines:
            layoutMines();
            break;
        }
        accordion().layoutLater();
    }

    void showCounts() {
        const auto& all = buildings().buildings();
        const auto built = std::ranges::count_if(all, [](const auto& entry) { return entry.second.stBasic.nPos > 0; });
        WidgetsOf(accordion().header(kBuildings))
            .setText("text_num", formatText("%d/%d", built, static_cast<int64_t>(all.size())));
        WidgetsOf(accordion().header(kStatus)).setText("text_num", std::to_string(buildings().alarms().size()));
        WidgetsOf(accordion().header(kMines)).setText("text_num", std::to_string(buildings().superMines().size()));
    }

    // The buildings' cards.

    void layoutBuildings() {
        Node& grid = content(kBuildings);
        for (const auto& [id, item] : buildings().buildings()) {
            Card& card = _cards[id];
            if (!card.node) {
                card.node = &cloneOf(grid.get("Panel_building"));
                WidgetsOf widgets(*card.node);
                widgets.setOnTap("Button_build", bind([this, id] { build(id); }));
                widgets.setOnTap("Panel_coor", bind([this, id] { showOnMap(id); }));
                widgets.setOnTap("Button_condition", bind([this, id] { openDetail(id); }));
            }
            refreshCard(card, item);
        }
        fit(kBuildings);
    }

    void refreshCard(Card& card, const GangBDItem& item) {
        WidgetsOf widgets(*card.node);
        const proto::GangBDBasic& basic = item.stBasic;
        if (card.id != item.nExlID) {
            card.id = item.nExlID;
            const auto* kind = table::alliance_building_index::find(rules::buildingKind(card.id));
            widgets.setText("text_title", kind ? std::string(kind->name()) : std::string());
            if (kind)
                card.node->get<Armature>("Armature_building").play(kind->mapres_appearance(), Repeat::Loop);
            const auto* row = table::alliance_building_data::find(card.id);
            widgets.setText("score_num", utils::thousands(row ? row->building_score() : 0));
        }
        const bool isBuilt = basic.nPos > 0;
        if (card.isBuilt != isBuilt) {
            card.isBuilt = isBuilt;
            for (const std::string_view name : {"text_lv", "Panel_def", "Panel_coor", "Button_condition"})
                widgets.setShown(name, isBuilt);
            widgets.setShown("Image_score", !isBuilt);
            widgets.setShown("Button_build", !isBuilt);
            widgets.setShown("Panel_cd", false);
            card.rebuildLeft.reset();
        }
        widgets.setShown("Panel_notavailable", !isBuilt && rules::cannotBeBuilt(basic.nState));
        // A rank too low to build sees the button greyed; its tap says which rank may.
        const auto* row = table::alliance_building_data::find(card.id);
        widgets.node("Button_build").setGrey(row && row->building_rank() > playerinfoMgr().basic().nGangRLevel);
        if (isBuilt) {
            if (card.current != basic.nCurDur || card.maximum != basic.nMaxDur) {
                card.current = basic.nCurDur;
                card.maximum = basic.nMaxDur;
                widgets.setText("text_def", getText("alliance_territory_18", utils::thousands(basic.nCurDur),
                                                    utils::thousands(basic.nMaxDur)));
                widgets.bar("Bar_def").setFraction(rules::durabilityFraction(basic.nCurDur, basic.nMaxDur));
            }
            if (card.pos != basic.nPos) {
                card.pos = basic.nPos;
                const Tile tile = tileOf(basic.nPos);
                widgets.setText("Text_location", formatText("X: %03d Y: %03d", tile.x, tile.y));
                widgets.setText("text_lv",
                                getText("mapCityMenuArrayText_1") + formatText(". %d", rules::buildingLevel(card.id)));
            }
        }
        card.isShort.reset();
        refreshCardFire(card);
        colourPrice(card);
    }

    void refreshCardFire(Card& card) {
        const GangBDItem* item = findValue(buildings().buildings(), card.id);
        const bool isBurning = item && item->stBasic.nPos > 0 && buildings().alarms().contains(item->stBasic.nPos);
        if (card.isBurning == isBurning)
            return;
        card.isBurning = isBurning;
        auto& fire = card.node->get<Armature>("Armature_fire");
        fire.setVisible(isBurning);
        if (isBurning)
            fire.play(kFireMovement, Repeat::Loop);
    }

    void refreshCardFires() {
        for (auto& [id, card] : _cards)
            refreshCardFire(card);
    }

    void colourPrice(Card& card) {
        const auto* row = table::alliance_building_data::find(card.id);
        const bool isShort = row && row->building_score() > _shownPoints.value_or(alliancePoints());
        if (card.isShort == isShort)
            return;
        card.isShort = isShort;
        colourText(card.node->get("Image_score").get("score_num"), isShort ? "short" : "amount");
    }

    void build(int id) {
        const auto* row = table::alliance_building_data::find(id);
        if (!row)
            return;
        if (_shownPoints.value_or(alliancePoints()) < row->building_score())
            return UIMgr().toast(getText("notHaveEnoughHonorP"));
        const int rank = playerinfoMgr().basic().nGangRLevel;
        if (row->building_rank() > rank)
            return UIMgr().toast(
                getText("alliancebuilding_rankrequire_buildBaolei", rankText(rank), rankText(row->building_rank())));
        const auto& player = playerinfoMgr();
        utils::gotoResMapPos(Tile{player.maincityPosx, player.maincityPosy}, rules::buildingKind(id));
    }

    void showOnMap(int id) {
        if (const GangBDItem* item = findValue(buildings().buildings(), id); item && item->stBasic.nPos > 0)
            utils::gotoResMapPos(tileOf(item->stBasic.nPos));
    }

    void openDetail(int id) {
        if (const GangBDItem* item = findValue(buildings().buildings(), id))
            UIMgr().pushView(route::AllianceBuildingInfoView{.buildingId = id, .pos = item->stBasic.nPos});
    }

    // The members' flags.

    void layoutFlags() {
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
        list.get("Text_nooutpost").setZ(rank + 1);
        fit(kFlags);
    }

    FlagRow* freeFlagRow(Node& list, const std::string& name) {
        for (auto it = _flagRows.begin(); it != _flagRows.end(); ++it)
            if (!it->second.isUsed) {
                FlagRow row = it->second;
                _flagRows.erase(it);
                return &(_flagRows[name] = row);
            }
        FlagRow& row = _flagRows[name];
        row.node = &cloneOf(list.get("Panel_info"));
        return &row;
    }

    void placeFlag() {
        if (!buildings().canbuildAllicanceBuilding())
            return UIMgr().toast(getText("alliancebuilding_nocastle"));
        const GangBDItem& castle = buildings().buildings().at(UnionBuildings::kCastleId);
        utils::gotoResMapPos(tileOf(castle.stBasic.nPos), ProtocolConst::RMAP_ITEM_TYPE_Flag);
    }

    // The buildings that burn or are damaged.

    void layoutStatus() {
        Node& list = content(kStatus).get("Panel_list");
        for (auto& [pos, row] : _statusRows)
            row.isUsed = false;
        int place = 0;
        for (const GangBDStatusItem* record : rules::statusOrder(buildings().alarms())) {
            StatusRow& row = statusRowFor(list, record->nPos);
            row.isUsed = true;
            row.node->setZ(++place);
            refreshStatusRow(row, *record);
        }
        for (auto& [pos, row] : _statusRows)
            row.node->setVisible(row.isUsed);
        list.get("Text_nostatus").setVisible(place == 0);
        fit(kStatus);
    }

    StatusRow& statusRowFor(Node& list, int pos) {
        if (StatusRow* kept = findValue(_statusRows, pos))
            return *kept;
        for (auto it = _statusRows.begin(); it != _statusRows.end(); ++it)
            if (!it->second.isUsed) {
                StatusRow row = it->second;
                _statusRows.erase(it);
                return _statusRows[pos] = row;
            }
        StatusRow& row = _statusRows[pos];
        row.node = &cloneOf(list.get("Panel_info"));
        return row;
    }

    void refreshStatusRow(StatusRow& row, const GangBDStatusItem& record) {
        WidgetsOf widgets(*row.node);
        if (row.kind != record.nType) {
            row.kind = record.nType;
            const bool isCastle = record.nType == ProtocolConst::RMAP_ITEM_TYPE_Castle;
            widgets.setShown("Image_icon", isCastle);
            widgets.setShown("FileNode_1", !isCastle);
            widgets.setText("text_title", getText(isCastle ? "aill_castle_text" : "aill_flag_text"));
        }
        if (row.pos != record.nPos) {
            row.pos = record.nPos;
            const Tile tile = tileOf(record.nPos);
            widgets.setText("Text_target_pos", formatText("X:%d Y:%d", tile.x, tile.y));
            const int pos = record.nPos;
            widgets.setOnTap("Text_target_pos", bind([pos] { utils::gotoResMapPos(tileOf(pos)); }));
            widgets.setOnTap("Button_repair",
                             bind([pos] { UIMgr().pushView(route::AllianceBuildingInfoView{.pos = pos}); }));
        }
        updateStatusRow(row, record);
    }

    void updateStatusRow(StatusRow& row, const GangBDStatusItem& record) {
        WidgetsOf widgets(*row.node);
        if (row.current != record.nCurDur || row.maximum != record.nMaxDur) {
            row.current = record.nCurDur;
            row.maximum = record.nMaxDur;
            widgets.setText("text_def_num",
                            formatText("%d%%", rules::durabilityPercent(record.nCurDur, record.nMaxDur)));
            auto& bar = widgets.bar("Bar_def");
            const double fraction = rules::durabilityFraction(record.nCurDur, record.nMaxDur);
            bar.setFraction(fraction);
        }
        const bool isBurning = rules::isBurning(record.nState);
        if (row.isBurning != isBurning) {
            row.isBurning = isBurning;
            widgets.setShown("Panel_burn", isBurning);
            auto& fire = row.node->get<ParticleSystem>("Particle_fire");
            if (isBurning)
                fire.restart();
            fire.setEmitting(isBurning);
            row.fireLeft.reset();
        }
        if (!isBurning)
            return;
        const int left = std::max(0, static_cast<int>(std::ceil(record.nFireLfTime - gameTime())));
        if (row.fireLeft == left)
            return;
        row.fireLeft = left;
        formatTextInto(row.countdown, "%s", utils::durationText(left));
        widgets.setText("text_burn_num", row.countdown);
    }

    // The super mines.

    void layoutMines() {
        const int cap = utils::getParaValue(kGathererCapParameter);
        int reloading = 0, full = 0;
        struct Listed {
            const EliteMineItem* mine;
            const table::map_resource_data* row;
            rules::MineOrder order;
        };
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
            MineRow& row = mineRowFor(list, entry.mine->nPos);
            row.isUsed = true;
            row.node->setZ(++place);
            refreshMineRow(row, *entry.mine, entry.row, entry.order.isGatheredByMe);
        }
        for (auto& [pos, row] : _mineRows)
            row.node->setVisible(row.isUsed);
        list.get("Text_nomine").setVisible(place == 0);
        fit(kMines);
    }

    MineRow& mineRowFor(Node& list, int pos) {
        if (MineRow* kept = findValue(_mineRows, pos))
            return *kept;
        for (auto it = _mineRows.begin(); it != _mineRows.end(); ++it)
            if (!it->second.isUsed) {
                MineRow row = it->second;
                _mineRows.erase(it);
                return _mineRows[pos] = row;
            }
        MineRow& row = _mineRows[pos];
        row.node = &cloneOf(list.get("Panel_mineinfo"));
        return row;
    }

    void refreshMineRow(MineRow& row, const EliteMineItem& mine, const table::map_resource_data* table, bool isMine) {
        WidgetsOf widgets(*row.node);
        if (row.pos != mine.nPos) {
            row.pos = mine.nPos;
            const Tile tile = tileOf(mine.nPos);
            widgets.setText("text_coordinate", formatText("X:%03d, Y:%03d", tile.x, tile.y));
            const auto& player = playerinfoMgr();
            const int distance =
                static_cast<int>(std::floor(std::hypot(tile.x - player.maincityPosx, tile.y - player.maincityPosy)));
            widgets.setText("text_distance", getText("superMineDistanceTxt", distance));
            const int pos = mine.nPos;
            const auto jump = [pos] { utils::gotoResMapPos(tileOf(pos)); };
            widgets.setOnTap("Panel_coordinate", bind(jump));
            if (auto* widget = dynamic_cast<Widget*>(row.node))
                widget->setOnClick(bind(jump));
        }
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

    void updateMineRow(MineRow& row, const EliteMineItem& mine) {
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

    // Every frame.

    void tick() {
        const int points = alliancePoints();
        if (_shownPoints != points) {
            _shownPoints = points;
            setText("score_num", getText("alliance_territory_19", utils::thousands(points)));
            for (auto& [id, card] : _cards)
                colourPrice(card);
        }
        const auto& flags = buildings().flagInfo();
        if (_shownFlags != std::pair(flags.nCur, flags.nMax)) {
            _shownFlags = {flags.nCur, flags.nMax};
            WidgetsOf(accordion().header(kFlags)).setText("text_num", formatText("%d/%d", flags.nCur, flags.nMax));
            WidgetsOf(content(kFlags)).setText("text_title", getText("alliance_outpost_1", flags.nCur));
        }
        for (auto& [id, card] : _cards)
            countDownRebuild(card);
        for (auto& [pos, row] : _statusRows)
            if (const GangBDStatusItem* record = row.isUsed ? findValue(buildings().alarms(), pos) : nullptr)
                updateStatusRow(row, *record);
        for (auto& [pos, row] : _mineRows)
            if (const EliteMineItem* mine = row.isUsed ? findValue(buildings().superMines(), pos) : nullptr)
                updateMineRow(row, *mine);
        if (std::exchange(_minesChanged, false)) {
            layoutMines();
            showCounts();
            accordion().layoutLater();
        }
    }

    void countDownRebuild(Card& card) {
        const GangBDItem* item = findValue(buildings().buildings(), card.id);
        if (!item || item->stBasic.nPos > 0)
            return;
        const int left = std::max(0, static_cast<int>(std::ceil(item->stBasic.nWFBTime - gameTime())));
        if (card.rebuildLeft == left)
            return;
        const bool wasWaiting = card.rebuildLeft.value_or(0) > 0;
        card.rebuildLeft = left;
        WidgetsOf widgets(*card.node);
        card.node->get<TimeLeft>("text_cd").show(left > 0 ? std::optional<double>(left) : std::nullopt);
        if (left > 0 && !wasWaiting) {
            widgets.setShown("Panel_cd", true);
            widgets.setShown("Button_build", false);
            widgets.setShown("Panel_notavailable", false);
        } else if (left == 0) {
            widgets.setShown("Panel_cd", false);
            widgets.setShown("Button_build", true);
        }
    }

    std::map<int, Card> _cards;
    std::map<std::string, FlagRow> _flagRows;
    std::map<int, StatusRow> _statusRows;
    std::map<int, MineRow> _mineRows;
    std::optional<int> _shownPoints;
    std::optional<std::pair<int, int>> _shownFlags;
    bool _minesChanged = false;
};
REGISTER_VIEW(UnionTerritoryLayer);

} // namespace brim
