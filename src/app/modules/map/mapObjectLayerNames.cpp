#include "app/modules/map/mapObjectLayer.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "platform/animation/Armature.h"

// The names on the map: they keep their size on the screen, and in a crowded view the lesser ones give way.
namespace brim::worldMap {
namespace {

/// Below this zoom the names, which keep their size on the screen, crowd the view.
constexpr double kCrowdedZoom = 0.8;
constexpr double kPictureRim = 0.2;

/// The controls of the display that stand over the map: the coordinates with their tools, the columns down both
/// sides (the throne war and the marches, the offers), and at the foot the attack alarm and the alliance's help over
/// the invitation's lane. The names that would show half under them give way to them.
constexpr std::array<const char*, 5> kHudColumns = {"Panel_coordinate", "Panel_progress", "Panel_offers", "Panel_sides",
                                                    "Panel_inviteLane"};

/// Calls back with each control shown in the display's columns, and its bit.
void forEachHudControl(const Node& hud, const auto& visit) {
    unsigned bit = 1;
    for (const char* name : kHudColumns) {
        const Node* column = hud.find<Node>(name);
        if (!column || !column->isShown())
            continue;
        for (const Ref<Node>& control : column->childSpan()) {
            if (control->isVisible() && control->size().width > 0 && control->size().height > 0)
                visit(*control, bit);
            bit <<= 1;
        }
    }
}

/// The box of a part of a layout, in the coordinates of the layout's parent.
Rect boxInLayer(const Node& part, const Node& layout) {
    Rect box = part.boundingBox();
    for (const Node* above = part.parent(); above && above != layout.parent(); above = above->parent())
        box = above->toParentTransform().bounds(box);
    return box;
}

} // namespace

void mapObjectLayer::rescaleLabels() {
    const double scale = labelScale();
    for (Node* layer : {&layers.labels, &layers.kingdom})
        for (Node* child : layer->children())
            child->setScale(scale);
    _namesDirty = true;
}

template <class Record>
void mapObjectLayer::collectNames(const KindTable<Record>& table) {
    for (const auto& [key, entry] : table.drawn) {
        if (Node* label = entry->label.get(); label && entry->nameRank > 0)
            _names.push_back(
                {.box = label->boundingBox(), .rank = entry->nameRank, .owner = entry->serial, .node = label});
        if constexpr (std::is_same_v<Record, proto::RMap_Ship>) {
            const auto& base = static_cast<const BaseEntry&>(*entry);
            // A player's words over his base rise into the names of the bases above as the map zooms out.
            if (Node* words = base.nodeSignature.get())
                _names.push_back({.box = boxInLayer(words->get("Image_bg"), *words),
                                  .rank = kSignatureName,
                                  .owner = entry->serial,
                                  .node = words});
            // The alliance's badge beside a base reaches over its neighbours' names, which give way to it as to its
            // picture.
            if (const Node* badge = base.unionIcon.get(); badge && badge->isVisible())
                _pictures.push_back({.box = badge->boundingBox(), .owner = entry->serial});
        }
        Node* picture = entry->sprite.get();
        if (!picture)
            continue;
        const auto* armature = dynamic_cast<const Armature*>(picture);
        const Rect box = armature ? armature->toParentTransform().bounds(armature->bounds()) : picture->boundingBox();
        // A name may touch the rim of a picture, whose glow and shadow reach beyond what reads as the object.
        _pictures.push_back(
            {.box = box.expanded(-box.width * kPictureRim, -box.height * kPictureRim), .owner = entry->serial});
    }
}

void mapObjectLayer::watchView(Vec2 position, double scale) {
    const bool isMoving = position != _viewPosition || scale != _viewScale;
    _viewPosition = position;
    _viewScale = scale;
    if (isMoving)
        _isViewMoving = true;
    else if (std::exchange(_isViewMoving, false))
        _namesDirty = true;
    unsigned shown = 0;
    forEachHudControl(map.hud, [&](const Node&, unsigned bit) { shown |= bit; });
    if (shown != _controlsShown)
        _namesDirty = true;
}

void mapObjectLayer::thinNames() {
    _namesDirty = false;
    _names.clear();
    _pictures.clear();
    collectNames(resources);
    collectNames(bases);
    collectNames(monsters);
    collectNames(others);
    if (shared().mapScale < kCrowdedZoom)
        worldMap::thinNames(_names, _pictures);
    else
        for (NameBox& name : _names)
            name.isShown = true;
    // An open menu's plates stand over the names around its tile, which would show half under them; the name of the
    // base that it is open on is the menu's own to hide.
    _plates.clear();
    const std::optional<int> menuTile = menuPlates ? menuPlates(_plates) : std::nullopt;
    _controlsShown = 0;
    forEachHudControl(map.hud, [&](const Node& control, unsigned bit) {
        _controlsShown |= bit;
        const Rect box = control.worldBox();
        const Vec2 low = layers.labels.toLocal(box.origin());
        const Vec2 high = layers.labels.toLocal({box.right(), box.top()});
        _plates.emplace_back(low, Size(high.x - low.x, high.y - low.y));
    });
    const MapEntry* menuBase = menuTile ? bases.find(*menuTile) : nullptr;
    for (const NameBox& name : _names) {
        const bool isUnderPlate =
            std::ranges::any_of(_plates, [&](const Rect& plate) { return plate.intersects(name.box); });
        if (name.rank < kNameStays)
            name.node->setVisible(name.isShown && !isUnderPlate);
        else if (!menuBase || name.owner != menuBase->serial)
            name.node->setVisible(!isUnderPlate);
    }
}

} // namespace brim::worldMap
