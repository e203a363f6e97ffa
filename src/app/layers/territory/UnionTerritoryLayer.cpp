/*
 * Builds the four-section alliance territory screen and decides when each part is refreshed. open
 * makes the sections first, because the layout functions reach their nodes through them, then
 * fills them, subscribes to events and starts the per-frame tick. Events re-lay the sections they
 * concern, a toggle re-lays its own section, and tick follows points, flag totals, countdowns and
 * mine numbers in between. Each layout function ends in fit, which sets the section's height; the
 * accordion must then be laid out so that the other sections move to match.
 */
#include "app/layers/territory/UnionTerritoryLayer.h"

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/config/ui/alliance.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/routes/allianceLife.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/Accordion.h"
#include "app/ui/components/InfoSheet.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "protocol/territory.h"

namespace brim {
namespace {

using proto::EliteMineItem;
using proto::GangBDStatusItem;

// These three arrays run in parallel, and their order must match the Section values, which index
// the accordion's sections.
constexpr std::string_view kSectionNames[] = {"Panel_AllianceBuilding_title", "Panel_AllianceOutpost",
                                              "Panel_Buildingstatus", "Panel_elitemines"};
constexpr std::string_view kSectionTitles[] = {"alliance_territory_buildings", "alliance_territory_flags",
                                               "alliance_territory_status", "alliance_territory_mines"};
constexpr std::string_view kSectionContents[] = {"Panel_AllianceBuilding", "Panel_outpost_detail",
                                                 "Panel_status_detail", "Panel_supermine_detail"};

/// How tall a column or grid of the layout is with the children that it shows: code, not the layout, places the
/// sections' contents, so it sizes them too.
double heightOf(Node& node) {
    const auto* placement = node.behaviour<Placement>();
    if (!placement)
        return node.height();
    const BoxRules& rules = placement->rules();
    // A fixed height wins outright: neither the children nor the least height are looked at.
    if (rules.height.kind == Length::Kind::Points)
        return rules.height.value;
    double height = 0;
    if (rules.flow == Flow::Column || rules.flow == Flow::Grid) {
        // At least one column, since the count is a divisor below.
        const size_t columns = rules.flow == Flow::Grid ? static_cast<size_t>(std::max(rules.columns, 1)) : 1;
        size_t shown = 0;
        double rowHeight = 0;
        for (const Ref<Node>& child : node.childSpan()) {
            if (!child->isVisible() || !child->behaviour<Placement>())
                continue;
            const Insets& margin = child->behaviour<Placement>()->rules().margin;
            rowHeight = std::max(rowHeight, heightOf(*child) + margin.top + margin.bottom);
            // Each full row adds its tallest child. With 2 columns, children of 100, 120 and 80
            // without margins, a gap of 10 and padding of 5 above and below, the rows are 120 and
            // 80 and the total is 120 + 80 + 10 + 10 = 220.
            if (++shown % columns == 0) {
                height += rowHeight;
                rowHeight = 0;
            }
        }
        // Adds a last row that isn't full; after a full one rowHeight is 0 and nothing changes.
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

void UnionTerritoryLayer::open(const route::UnionTerritoryLayer&) {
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
    // Only a flag is set here, so however many mine events arrive between two frames, tick lays
    // the mines out once.
    listen(event::CHANGE_SUPER_MINE, [this] { _minesChanged = true; });
    accordion().setOnToggle(bind([this](size_t section) { relayout(section); }));
    everyFrame([this] { tick(); });
    tick();
    networkManager().send2Socket(proto::CSFlsEliteMineReq{.nOk = 1});
}

// The copy joins the model's parent, so callers may keep a plain pointer for as long as it stays
// there. It is shown explicitly because the model may be hidden.
Node& UnionTerritoryLayer::cloneOf(const Node& model) {
    Ref<Node> copy = model.clone();
    copy->setVisible(true);
    return model.parent()->addChild(std::move(copy));
}

Accordion& UnionTerritoryLayer::accordion() {
    return get<Accordion>("ScrollView_menu");
}

Node& UnionTerritoryLayer::content(Section section) {
    // Relies on makeSections having added one item to each section.
    return *accordion().items(section).front();
}

UnionBuildings& UnionTerritoryLayer::buildings() {
    return unionMgr().buildings();
}

int UnionTerritoryLayer::alliancePoints() const {
    const auto* details = unionMgr().ganginfo();
    // Without alliance details the points are 0, so a building with any price reads as short.
    return details ? details->nGangPoint : 0;
}

void UnionTerritoryLayer::makeSections() {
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

// A closed section is shown for the measuring and then returned to its former state. The first
// layout settles the sizes heightOf reads, and the second places the children within the new
// height. Rows must already be shown or hidden by then.
void UnionTerritoryLayer::fit(Section section) {
    Node& node = content(section);
    const bool isShown = node.isVisible();
    node.setVisible(true);
    doLayout(node);
    node.setSize({node.width(), heightOf(node)});
    doLayout(node);
    node.setVisible(isShown);
}

void UnionTerritoryLayer::relayout(size_t section) {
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

// The flags' header is absent here because tick keeps it. The mines' header counts reloading and
// full ones too, unlike the number of open mines shown inside the section.
void UnionTerritoryLayer::showCounts() {
    const auto& all = buildings().buildings();
    const auto built = std::ranges::count_if(all, [](const auto& entry) { return entry.second.stBasic.nPos > 0; });
    WidgetsOf(accordion().header(kBuildings))
        .setText("text_num", formatText("%d/%d", built, static_cast<int64_t>(all.size())));
    WidgetsOf(accordion().header(kStatus)).setText("text_num", std::to_string(buildings().alarms().size()));
    WidgetsOf(accordion().header(kMines)).setText("text_num", std::to_string(buildings().superMines().size()));
}

// Every frame.

void UnionTerritoryLayer::tick() {
    const int points = alliancePoints();
    if (_shownPoints != points) {
        // Stored before the recolouring, since colourPrice compares prices with _shownPoints.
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
    // A row whose record has gone is passed over until the next layout hides it.
    for (auto& [pos, row] : _statusRows)
        if (const GangBDStatusItem* record = row.isUsed ? findValue(buildings().alarms(), pos) : nullptr)
            updateStatusRow(row, *record);
    for (auto& [pos, row] : _mineRows)
        if (const EliteMineItem* mine = row.isUsed ? findValue(buildings().superMines(), pos) : nullptr)
            updateMineRow(row, *mine);
    // Reading the flag also clears it, so an event that arrives during the layout is kept for the
    // next frame.
    if (std::exchange(_minesChanged, false)) {
        layoutMines();
        showCounts();
        accordion().layoutLater();
    }
}

REGISTER_VIEW(UnionTerritoryLayer);

} // namespace brim
