#include "app/modules/map/MapBookmarks.h"

#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/routes/map.h"
#include "app/rules/places.h"
#include "platform/scene/Sprite.h"
#include "protocol/map.h"

namespace brim::worldMap {
namespace {

/// Over the tile's right corner, clear of the names under the objects.
constexpr Vec2 kStarOffset{72, 52};
constexpr double kStarScale = 1.1;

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
        if (kept != marks.end() && kept->second.nType == it->second.first) {
            ++it;
            continue;
        }
        it->second.second->removeFromParent();
        it = _drawn.erase(it);
    }
    for (const auto& [tileId, mark] : marks) {
        if (_drawn.contains(tileId) || !utils::getPos(tileId).isOnMap())
            continue;
        Node& star = _layer.addChild(make<Sprite>(starOf(mark.nType)));
        star.setName("Image_bookmark");
        star.setScale(kStarScale * _labelScale);
        star.setPosition(tileCentre(utils::getPos(tileId)) + kStarOffset);
        _drawn.emplace(tileId, std::pair{mark.nType, &star});
    }
}

} // namespace brim::worldMap
