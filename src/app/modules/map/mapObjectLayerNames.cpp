#include "app/modules/map/mapObjectLayer.h"

#include "app/modules/map/Drawers.h"
#include "app/routes/SharedFields.h"
#include "platform/animation/Armature.h"

// The names on the map: they keep their size on the screen, and in a crowded view the lesser ones give way.
namespace brim::worldMap {
namespace {

/// Below this zoom the names, which keep their size on the screen, crowd the view.
constexpr double kCrowdedZoom = 0.8;
constexpr double kPictureRim = 0.2;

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
    // The names that always stay are the menu's to hide.
    for (const NameBox& name : _names)
        if (name.rank < kNameStays)
            name.node->setVisible(name.isShown);
}

} // namespace brim::worldMap
