/*
 * Draws the technologies of one research group as a scrolling tree and opens a detail screen for
 * the one tapped. Opening builds the list with a tile for each id, then draws the links between
 * the tiles' positions. After that a step in each frame compares the academy's present research
 * with the one last seen, moves the glow when they differ and updates the countdown. A tile may
 * lack a widget at any time, so the methods that the layer calls to redraw it check for one first;
 * on getting one, the tile fills itself from the player's records.
 */
#include <numbers>

#include "app/config/listViewConfig.h"
#include "app/config/ui/buildings.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/research/research.h"
#include "app/routes/city.h"
#include "app/routes/research.h"
#include "app/rules/research.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/TechListView.h"
#include "app/ui/list/uiToolKit.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/ScrollView.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

constexpr std::string_view kTile = "FileNode_1";
/// The tree sets a tile's slot to this; its margins make it overlap the next row.
constexpr Size kTileSize{0, 200};
/// A touch that moves further than this up or down scrolls the tree and opens nothing.
constexpr double kTapSlop = 10;
/// The length of the picture of a link.
constexpr double kLinkLength = 272;

struct GroupTexts {
    std::string_view title;
    std::string_view description;
};

// Gives text keys, not texts; open passes them through getText. A group without an entry yields
// nullopt, and open then closes the screen before it loads a layout.
std::optional<GroupTexts> groupTexts(int group) {
    switch (group) {
    case 1:
        return GroupTexts{"city_build_tech_1_res_2", "city_build_tech_1_res_1"};
    case 2:
        return GroupTexts{"city_build_tech_1_basedevelop_2", "city_build_tech_1_basedevelop_1"};
    case 3:
        return GroupTexts{"city_build_tech_1_military_2", "city_build_tech_1_military_1"};
    case 6:
        return GroupTexts{"city_build_tech_1_basedef_2", "city_build_tech_1_basedef_1"};
    default:
        return std::nullopt;
    }
}

// Gives 0 when nothing is researched, so that no tile's id matches it; this relies on no
// technology having the id 0.
int researchingId() {
    const auto* technology = research::researching();
    return technology ? technology->id() : 0;
}

/// A technology of the tree. It holds a widget only while it is in view, and fills it each time it gets one.
class techItemData final : public TechListView::Tile {
public:
    techItemData(int technology, std::string_view renderType)
        : Tile(technology, renderType), _technology(table::technology_index::get(technology)) {
        setMargin(listViewConfig::techRDView::techItemMargin);
    }

    const table::technology_index& technology() const { return _technology; }
    int row() const override { return _technology.display_row(); }

    // Unless PosXIndex holds exactly three numbers, the tile keeps the x it has.
    void setPosX(double visibleWidth) override {
        // Tiles in the row, their spacing, and this tile's place.
        if (const auto place = _technology.PosXIndex(); place.size() == 3)
            _pos.x = listViewConfig::techRDView::posX(place[0], place[1], place[2], visibleWidth);
    }

    // Must be set before the tile gets its widget: _updateData copies the callback into the touch
    // handler, so a later change would wait for the next fill.
    void setClickEvent(Callback<void(int)> onClick) { _onClick = std::move(onClick); }

    // Runs each frame. It turns the glow on but never off: _updateData clears it on a fresh
    // widget, and updateAnim clears it when the research moves to another technology.
    void updatems(int studyUnit) {
        if (!_widget)
            return;
        const WidgetsOf tile(*_widget);
        const bool isStudied = _technology.id() == studyUnit;
        const auto work = isStudied ? research::researchCountdown() : nullptr;
        if (isStudied) {
            tile.setShown("Image_glow", true);
            tile.setShown("Image_researching", true);
        }
        tile.setShown("Panel_countdown", isStudied);
        if (work) {
            // The text is set only when the whole second changes: 12.7 and then 12.3 seconds left
            // both floor to 12 and set it once, and 11.9 sets it again. The start value -1 differs
            // from any time of 0 or more, so the first frame after a fill writes the text.
            if (const double whole = std::floor(work->nLeftTime); std::exchange(_secondsShown, whole) != whole)
                tile.setText("Text_time", utils::durationText(whole));
        }
    }

    void updateAnim(int studyUnit) {
        if (!_widget)
            return;
        const WidgetsOf tile(*_widget);
        const bool isStudied = _technology.id() == studyUnit;
        Node& glow = tile.node("Image_glow");
        // The old fade stops first; if it still ran, it would go on changing the opacity that the
        // next line resets to full.
        glow.stopAllActions();
        glow.setOpacity(255);
        tile.setShown("Image_glow", isStudied);
        tile.setShown("Image_researching", isStudied);
        if (isStudied)
            glow.runAction(
                act::forever(act::sequence(act::fadeTo(uiConfig::techChoiceEffectFadeIn,
                                                       uiConfig::techChoiceEffectFadeOutOpacity, ease::circleOut),
                                           act::fadeTo(uiConfig::techChoiceEffectFadeIn, 255, ease::circleIn))));
    }

    /// Again from the records, as when it is given a widget.
    void refill() {
        if (_widget)
            _updateData();
    }

private:
    void _updateData() override {
        auto& panel = static_cast<Widget&>(*_widget);
        // Drags must reach the scroll view; a tap opens the technology.
        panel.setSwallowTouches(false);
        // Only the vertical move counts: 9 up or down still opens the technology, 10 does not, and
        // a sideways move is ignored.
        panel.setOnTouch(panel.bind([onClick = _onClick, id = _technology.id()](TouchPhase phase, const Touch& touch) {
            if (phase == TouchPhase::Ended && std::abs(touch.position.y - touch.start.y) < kTapSlop)
                onClick(id);
        }));

        const WidgetsOf tile(panel);
        const auto* unit = playerinfoMgr().research.findUnit(_technology.id());
        // A technology without a record for this player counts as locked.
        const bool isLocked = !unit || unit->isLocked;
        tile.setText("Text_name", _technology.Name());
        tile.setImage("Image_icon", isLocked ? "tech_locked.png" : fmt::format("{}.png", _technology.icon()));
        tile.setText("Text_level", fmt::format("{}/{}", research::levelOf(_technology.id()), _technology.MaxLevel()));
        tile.node("Image_glow").stopAllActions();
        tile.setShown("Image_glow", false);
        tile.setShown("Image_researching", false);
        tile.setShown("Panel_countdown", false);
        // Forgets the second last drawn, as the new widget may still hold another time.
        _secondsShown = -1;
    }

    const table::technology_index& _technology;
    Callback<void(int)> _onClick;
    double _secondsShown = -1;
};

} // namespace

/// The technologies of one research group as a tree, each linked to those that it needs, from the first at the top.
class ResearchUnitLayer final : public BasicLayer {
public:
    void open(const route::ResearchUnitLayer& route) {
        const auto texts = groupTexts(route.group);
        if (!texts)
            return close();
        _level = route.level;
        _group = route.group;
        initFullUI("ui/Layer/city_build_tech_1");
        setText("Text_title", getText(texts->title));
        setText("Text_description", getText(texts->description));
        _studyUnit = researchingId();

        listen(event::CHANGE_TECH_STATE, [this](int technology) { researched(technology); });
        buildTree();
        everyFrame([this] { follow(); });
        follow();
    }

private:
    // A group that the player's table lacks gives an empty list, and the tree is then built
    // without tiles. Sorting works on a copy and puts the smallest id first, whose icon buildTree
    // takes for the group.
    std::vector<int> technologies() const {
        const auto& groups = playerinfoMgr().research.groupTable;
        const auto group = groups.find(_group);
        std::vector<int> ids = group != groups.end() ? group->second.unitArray : std::vector<int>();
        std::ranges::sort(ids);
        return ids;
    }

    void buildTree() {
        // The frame's size is read just below, so the layout has to be worked out first.
        doLayout(layout());
        Node& frame = node("Panel_tree");
        auto& scroll = static_cast<ScrollView&>(frame.addChild(make<ScrollView>()));
        scroll.setName("ScrollView_tree");
        scroll.setAnchor({});
        scroll.setPosition({});
        scroll.setSize(frame.size());
        scroll.setInnerSize(frame.size());
        scroll.setDirection(ScrollDirection::Vertical);
        _links = &scroll.inner().addChild(make<Node>());
        Node& model = scroll.inner().addChild(loadLayout("ui/Node/tech_tile"));
        model.setName(kTile);

        _list = uiToolKit::createMyUIListView<TechListView>(scroll);
        _list->addTeamplate(kTile, model, scroll.inner());
        _list->initalizeItemFactory({{std::string(kTile), [this](const std::any& data, std::string_view type) {
                                          auto tile = std::make_unique<techItemData>(std::any_cast<int>(data), type);
                                          tile->setItemSize(kTileSize.width, kTileSize.height);
                                          tile->setClickEvent(bind([this](int id) { openTechnology(id); }));
                                          return tile;
                                      }}});
        const auto ids = technologies();
        if (!ids.empty())
            setImage("Image_group", fmt::format("{}.png", table::technology_index::get(ids.front()).icon()));
        for (const int id : ids)
            _list->addData(id, kTile);
        // Has to come before drawLinks, which reads the items' positions once and does not follow
        // later moves.
        _list->computeData();
        drawLinks();
    }

    /// Made once: the links are plain pictures behind the tiles.
    void drawLinks() {
        // All places are gathered first, so a link finds its end whichever of its two tiles comes
        // earlier in the list.
        std::map<int, Vec2> places;
        for (const auto& item : _list->items())
            places[tileOf(*item).technology().id()] = item->position();
        for (const auto& item : _list->items())
            for (const int former : rules::formersOf(tileOf(*item).technology())) {
                // A needed technology that is not in this group has no tile here, and its link is
                // left out.
                const auto to = places.find(former);
                if (to == places.end())
                    continue;
                const Vec2 from = item->position(), along = to->second - from;
                auto& link = static_cast<Sprite&>(_links->addChild(make<Sprite>("science_bjx03.png")));
                // The left end of the picture sits on the tile, and the picture turns and
                // stretches from there to the former one. With the former 200 straight along +y,
                // atan2 gives 90 degrees, so the rotation is -90 and the scale 200 / 272, about
                // 0.74.
                link.setAnchor({0, 0.5});
                link.setPosition(from);
                link.setRotation(-std::atan2(along.y, along.x) * 180 / std::numbers::pi);
                link.setScaleX(std::hypot(along.x, along.y) / kLinkLength);
            }
    }

    // The cast holds because the factory in buildTree makes nothing but techItemData.
    static techItemData& tileOf(BaseItemData& item) { return static_cast<techItemData&>(item); }
    static const techItemData& tileOf(const BaseItemData& item) { return static_cast<const techItemData&>(item); }

    void follow() {
        if (const int now = researchingId(); now != _studyUnit) {
            _studyUnit = now;
            for (const auto& item : _list->items())
                tileOf(*item).updateAnim(_studyUnit);
        }
        for (const auto& item : _list->items())
            tileOf(*item).updatems(_studyUnit);
        _list->computeData();
    }

    void openTechnology(int id) {
        const auto& technology = table::technology_index::get(id);
        // The research under way is tested first, so it opens its own screen whatever level is
        // reached. Otherwise level 10 of 10 opens the Max screen and 9 of 10 the ordinary one.
        if (id == researchingId())
            UIMgr().pushView(route::ResearchDataLayerUping{.level = _level, .technology = id});
        else if (research::levelOf(id) >= technology.MaxLevel())
            UIMgr().pushView(route::ResearchDataLayerMax{.level = _level, .technology = id});
        else
            UIMgr().pushView(route::ResearchDataLayer{.level = _level, .technology = id});
    }

    // refill hides the glow and the countdown while it renews level and lock; the next follow
    // shows them again on the tile that is being studied.
    void researched(int technology) {
        _studyUnit = researchingId();
        for (const auto& item : _list->items())
            tileOf(*item).refill();
        research::announceResearched(technology);
    }

    int _level = 0;
    int _group = 0;
    int _studyUnit = 0;
    Ref<TechListView> _list;
    Node* _links = nullptr;
};
REGISTER_VIEW(ResearchUnitLayer);

} // namespace brim
