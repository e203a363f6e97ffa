/*
 * Draws two screen-sized picture layers behind the map and glowing pieces along its border. The
 * constructor sets up both layers and two hooks: a frame callback that moves the drifting layers,
 * and a camera callback that passes a corner tile whenever the border is to be brought up to date.
 * Each drifting layer keeps its own offsets and material, while the border is a map of pooled
 * parts by piece key, compared with the wanted pieces on each update.
 */
#include "app/modules/map/MapBackdrop.h"

#include "app/config/mapConfig.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/ui/ShaderMgr.h"
#include "platform/action/actions.h"
#include "platform/base/Bridge.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TiledMap.h"

namespace brim::worldMap {
namespace {

constexpr int kBackgroundOrder = 1;
// Used twice in addBG: as the layer's first offset, and divided by 256 as its drift per second.
// Here that is an offset of (2, -2) and about 0.0078 a second along x.
constexpr double kStarSpeed = 2;
constexpr double kCloudSpeed = 4;
constexpr double kSpeedRatio = 0.67;
constexpr double kCloudOpacity = 175;
using Edge = BorderPiece::Edge;

/// From the tile's corner, and mirrored for the edges of y.
std::pair<Vec2, Vec2> placeOf(Edge edge) {
    // With dx 10 and dy 5, Left lands at (118, 69) and Bottom at (118, 64). The x scale of -1
    // flips the picture, so one pair of images serves all four edges.
    const double dx = mapConfig::tileBordOffsetX, dy = mapConfig::tileBordOffsetY;
    switch (edge) {
    case Edge::Left:
        return {{128 - dx, 64 + dy}, {1, 1}};
    case Edge::Right:
        return {{128 + dx, 64}, {1, 1}};
    case Edge::Top:
        return {{128 + dx, 64 + dy}, {-1, 1}};
    case Edge::Bottom:
        return {{128 - dx, 64}, {-1, 1}};
    }
    return {};
}

} // namespace

MapBackdrop::MapBackdrop(WorldMap& map) : MapComponent(map) {
    Node& stars = addBG("starmap_stars.png", kStarSpeed, kOpaque, true);
    // On Android this layer gets no material and stays still.
    addBG("starmap_bg.png", kCloudSpeed, kCloudOpacity, !bridge().isAndroid());
    // The ground's own frame hook is the camera's.
    stars.everyFrame(bind([this](Seconds dt) { drift(dt); }));
    map.camera.updateGoundline = [this](Tile corner) { updateGoundline(corner); };
}

MapBackdrop::~MapBackdrop() {
    // The parts go first, while their sprites are still in the terrain; clearing the terrain then
    // takes out the free ones as well.
    _border.clear();
    // The pieces, in use or free, are the only children of the kept map's terrain.
    map.terrain.removeAllChildren();
}

Node& MapBackdrop::addBG(std::string_view picture, double speed, double opacity, bool drifts) {
    auto& sprite = map.ground.addChild(make<Sprite>(picture), kBackgroundOrder);
    const Size screen = screenSize();
    sprite.setTiled(true);
    sprite.setSize(screen);
    sprite.setAnchor({0.5, 0.5});
    sprite.setPosition(screen.center());
    sprite.setOpacity(opacity);
    if (!drifts)
        return sprite;
    // Each layer has offsets of its own over the one program, which is built once and kept.
    auto material = make<Material>(shaderMgr().getShader(ShaderMgr::tile_move));
    // The y offset runs against x and at 0.67 of its speed, which gives a slanted drift. The
    // shared material reference lets drift update the layer later.
    Drift drift{.material = material, .offset = {speed, -speed}, .speed = {speed / 256, -speed / 256 * kSpeedRatio}};
    material->set("u_StartX", drift.offset.x);
    material->set("u_StartY", drift.offset.y);
    sprite.setMaterial(material);
    _drifts.push_back(std::move(drift));
    return sprite;
}

void MapBackdrop::drift(Seconds dt) {
    // Takes off one unit per call. A star layer starting at 2 is just above 1 after the first
    // frame and just above 0 after the second; from then on it stays between -1 and 1 as long as a
    // frame's step is below 1.
    const auto wrap = [](double value) { return value > 1 ? value - 1 : value < -1 ? value + 1 : value; };
    for (Drift& drift : _drifts) {
        drift.offset = {wrap(drift.offset.x + drift.speed.x * dt.count()),
                        wrap(drift.offset.y + drift.speed.y * dt.count())};
        drift.material->set("u_StartX", drift.offset.x);
        drift.material->set("u_StartY", drift.offset.y);
    }
}

void MapBackdrop::updateGoundline(Tile corner) {
    std::map<int64_t, BorderPiece> wanted;
    for (const BorderPiece& piece : borderPieces(corner))
        wanted.emplace(piece.key(), piece);
    // Pieces no longer wanted go before new ones are taken, so their sprites can be used again in
    // this same call.
    std::erase_if(_border, [&](const auto& item) { return !wanted.contains(item.first); });
    for (const auto& [key, piece] : wanted) {
        // A piece already in place is left alone, so its fade runs on without a jump.
        if (_border.contains(key))
            continue;
        auto part = std::make_unique<PooledPart>();
        const auto [offset, scale] = placeOf(piece.edge);
        Sprite& glow = takeSprite(*part, "wm_bjtx_05a.png", map.terrain, tileToPosition(piece.tile) + offset);
        glow.setScale(scale);
        // A sprite from the pool may still have its shine from an earlier use; adding another
        // would stack two glows.
        if (glow.childCount() == 0) {
            auto& shine = glow.add<Sprite>("wm_bjtx_05b.png");
            shine.setAnchor({0, 0});
            shine.setBlend(Blend::Additive);
        }
        auto& shine = *glow.children().front();
        // A reused shine may still be running its endless fade, and a second one would fight it
        // over the opacity.
        shine.stopAllActions();
        shine.runAction(
            act::forever(act::sequence(act::fadeTo(mapConfig::tileBordFadeTime, mapConfig::tileBordFadeTo1),
                                       act::fadeTo(mapConfig::tileBordFadeTime, mapConfig::tileBordFadeTo2))));
        _border.emplace(key, std::move(part));
    }
}

} // namespace brim::worldMap
