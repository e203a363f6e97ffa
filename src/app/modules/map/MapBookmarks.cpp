#include "app/modules/map/MapBookmarks.h"

#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/routes/map.h"
#include "app/rules/places.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Sprite.h"
#include "protocol/map.h"

namespace brim::worldMap {
namespace {

/// Over the tile's right corner, clear of the names under the objects.
constexpr Vec2 kStarOffset{72, 52};
constexpr double kStarScale = 1.1;
/// A star on a base's tile stands just beside its picture, clear of the rim, and grows outwards from there as the map
/// zooms out.
constexpr double kBaseGap = 0.02;

std::string_view starOf(int type) {
    return uiConfig::bookMarkTypeImg[std::clamp(type, int{rules::kBookmarkNormal}, int{rules::kBookmarkEnemy})];
}

} // namespace

MapBookmarks::MapBookmarks(WorldMap& map)
    : MapComponent(map), _layer(map.objects.layers.badges.addChild(make<Node>())) {
    _layer.setName("Node_bookmarks");
}

void MapBookmarks::enter() {
    // The store takes the answer before the next frame, which draws what it holds then.
    visit.listen<proto::SCGetBookMarkResp>([this](const proto::SCGetBookMarkResp&) { _isDirty = true; });
    visit.listen(event::DELETE_MARK_LIST, [this](const std::vector<int>&) { _isDirty = true; });
    _isDirty = true;
    show();
}

void MapBookmarks::show() {
    _layer.setVisible(WorldMap::isOwnKingdom() && !map.objects.isOtherKing());
}

void MapBookmarks::tick() {
    show();
    if (_isDirty)
        redraw();
    for (auto& [tileId, star] : _drawn) {
        const HitEntry* hit = map.objects.grid.find(tileId);
        if (const int host = hit && hit->resType == MapKind::MainCity ? hit->nPos : 0; host != star.host) {
            star.host = host;
            place(tileId, star);
        }
    }
    // Like the names, a star keeps its size on the screen while the map zooms.
    if (const double scale = labelScale(); scale != _labelScale) {
        _labelScale = scale;
        for (Node* star : _layer.children())
            star->setScale(kStarScale * scale);
    }
}

/// Only what changed: a bookmark that went, one that came, one whose kind changed.
void MapBookmarks::redraw() {
    _isDirty = false;
    const auto& marks = playerinfoMgr().markBooks;
    for (auto it = _drawn.begin(); it != _drawn.end();) {
        const auto kept = marks.find(it->first);
        if (kept != marks.end() && kept->second.nType == it->second.type) {
            ++it;
            continue;
        }
        it->second.node->removeFromParent();
        it = _drawn.erase(it);
    }
    for (const auto& [tileId, mark] : marks) {
        if (_drawn.contains(tileId) || !utils::getPos(tileId).isOnMap())
            continue;
        Node& node = _layer.addChild(make<Sprite>(starOf(mark.nType)));
        node.setName("Image_bookmark");
        node.setScale(kStarScale * _labelScale);
        Star& star = _drawn.emplace(tileId, Star{.type = mark.nType, .node = &node}).first->second;
        place(tileId, star);
    }
}

void MapBookmarks::place(int tileId, Star& star) const {
    const auto* base = star.host ? map.objects.bases.find(star.host) : nullptr;
    const auto* picture = base ? base->sprite.as<Armature>() : nullptr;
    if (!picture) {
        star.node->setAnchor({0.5, 0.5});
        star.node->setPosition(tileCentre(utils::getPos(tileId)) + kStarOffset);
        return;
    }
    const Rect box = picture->toParentTransform().bounds(picture->bounds());
    star.node->setAnchor({0, 0.5});
    star.node->setPosition({box.right() + box.width * kBaseGap, box.center().y});
}

} // namespace brim::worldMap
