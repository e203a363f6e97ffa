#include "app/modules/map/mapObjectLayer.h"

#include <algorithm>
#include <type_traits>

#include "app/modules/map/Drawers.h"
#include "app/routes/SharedFields.h"
#include "platform/animation/Armature.h"

// The names on the map: they keep their size on the screen, and in a crowded view the lesser ones give way.
namespace brim::worldMap {
namespace {

/// Below this zoom the names, which keep their size on the screen, crowd the view.
constexpr double kCrowdedZoom = 0.8;
constexpr double kPictureRim = 0.2;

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
        // A player's words over his base rise into the names of the bases above as the map zooms out.
        if constexpr (std::is_same_v<Record, proto::RMap_Ship>)
            if (Node* words = static_cast<const BaseEntry&>(*entry).nodeSignature.get())
                _names.push_back({.box = boxInLayer(words->get("Image_bg"), *words),
                                  .rank = kSignatureName,
                                  .owner = entry->serial,
                                  .node = words});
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
