#include "app/config/GlobalVar.h"
#include "app/config/battleConfig.h"
#include "app/config/guide/guideConfig.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/MapActions.h"
#include "app/modules/map/MapBackdrop.h"
#include "app/modules/map/MapBattle.h"
#include "app/modules/map/MapBookmarks.h"
#include "app/modules/map/MapGuide.h"
#include "app/modules/map/MapHud.h"
#include "app/modules/map/MapMenu.h"
#include "app/modules/map/MapPlacement.h"
#include "app/modules/map/TroopList.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/AnimationCache.h"
#include "platform/scene/ColorLayer.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"
#include "protocol/map.h"

namespace brim {
namespace {

constexpr std::string_view kMusic = "sound/starmap.mp3";
constexpr Seconds kTickInterval = 0.05s;
/// While the map is open, requests go out together at most this often, so that a drag asks for one area.
constexpr Seconds kFlushPeriod = 0.2s;
constexpr int kCurtainOrder = 1000;
constexpr Seconds kCurtainStays = 1.1s;
constexpr Seconds kCurtainFades = 1s;
constexpr Seconds kBackToCityFade = 0.3s;
constexpr Seconds kRebuildNoticeDelay = 1s;
/// Broadcasts run in a lane of their own, under the row of coordinates and tools and the skill points beneath the
/// portrait, and above the columns at both sides.
constexpr double kBroadcastDrop = 222;
/// The figures of what comes into view, read as the map opens rather than on the frame a march or a castle appears.
constexpr std::string_view kFigures[] = {"worldmap_city", "map_ship", "alliance_buildings", "throne"};
constexpr int kShakeTag = 100003;

} // namespace

/// The kingdom's map. It makes the map's components and hands its life cycle on to them (see docs/world-map.md).
class ResMapLayer final : public BasicLayer, public route::ResMapLayer::Screen {
public:
    void open(const route::ResMapLayer& route) {
        swallowTouch = false;
        _isFull = true;
        broadcastDrop = kBroadcastDrop;
        Node& hud = initFullUI("ui/Layer/worldmap");
        for (const std::string_view figure : kFigures)
            animationCache().armature(figure);
        const Tile home{playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy};
        _map.emplace(*this, hud, route.mainPos.value_or(home), route.clickPos);
        _bases.emplace(_map->objects);
        _points.emplace(_map->objects);
        _monsters.emplace(_map->objects);
        _landmarks.emplace(_map->objects);
        _lines.emplace(_map->objects);
        auto& menu = _map->add<worldMap::MapMenu>(*_lines);
        auto& actions = _map->add<worldMap::MapActions>(*_lines);
        menu.runAction = [&actions](mapConfig::TileButton button, int tileId) { return actions.run(button, tileId); };
        _map->add<worldMap::MapBattle>(*_lines);
        _map->add<worldMap::MapBackdrop>();
        auto& mapHud = _map->add<worldMap::MapHud>();
        _hud = &mapHud;
        _map->add<worldMap::MapBookmarks>();
        _map->add<worldMap::TroopList>();
        _guide = &_map->add<worldMap::MapGuide>(mapHud, menu);
        _placement = &_map->add<worldMap::MapPlacement>();

        _curtain = addChild(make<ColorLayer>(kBlack), kCurtainOrder);
        onTap("Button_base", [this] { backToCity(); });
        // The map is this screen's own, and goes with it.
        _map->shake = [this] {
            stopAction(kShakeTag);
            runAction(act::shake(battleConfig::deadShakeTime, {battleConfig::deadShakeX, battleConfig::deadShakeY}),
                      kShakeTag);
        };
        every(kTickInterval, [this] { tell(&MapComponent::tick); });
    }

    void onEnter() override {
        _flushPeriod = std::exchange(networkManager().flushMsgPackPeriod, kFlushPeriod);
        audio().playMusic(kMusic);
        tell(&MapComponent::enter);
        tell(&MapComponent::tick);
        // A move of the base asked for while the map was closed.
        if (const std::optional<int> pending = std::exchange(shared().reCommndPos, std::nullopt))
            displayMoveMC(*pending, false);
        // An alliance building to place, asked for while the map was closed.
        if (const auto building = std::exchange(shared().alianceBuilding, std::nullopt);
            building && building->buildType)
            displayAlicanceBuilding(building->reCommndPos, *building->buildType);
        // A destroyed base that the player has come to see rebuilt: the server hears that it has been shown.
        after(kRebuildNoticeDelay, [] {
            if (!std::exchange(shared().isRebuildBase, false))
                return;
            networkManager().send2Socket(proto::CSNotifySometing{.nOper = ProtocolConst::NotifySometing_BuildShip});
            playerinfoMgr().loginInfo().nCrashed = 0;
        });
    }

    void onEnterTransitionFinish() override {
        if (Node* curtain = _curtain.get())
            curtain->runAction(act::sequence(act::delay(kCurtainStays), act::fadeOut(kCurtainFades)));
        eventMgr().sendMessage(event::VIEW_INIT_FINISH);
    }

    void onExit() override {
        tell(&MapComponent::exit);
        _map->forEachComponent([](MapComponent& each) { each.visit.cancelCallbacks(); });
        networkManager().flushMsgPackPeriod = _flushPeriod;
        // The server stops telling this client of the map's changes.
        if (!std::exchange(_hasLeft, true))
            networkManager().send2Socket(proto::CSLeaveRMap{.nOk = 1});
    }

    void show() override {
        audio().playMusicUnlessCurrent(kMusic);
        tell(&MapComponent::show);
    }

    bool backButtonCallback() override {
        backToCity();
        return true;
    }

    void gotoTile(Tile tile, bool click) override { _map->camera.gotoTile(tile, click); }
    void displayMoveMC(int tileId, bool isTerritoryMove) override {
        _placement->displayMoveMC(tileId, isTerritoryMove);
    }
    void displayAlicanceBuilding(int tileId, int buildType) override {
        _placement->displayAlicanceBuilding(tileId, buildType);
    }
    void gudieStep() override { _guide->gudieStep(); }
    void showBars(bool isShown) override { _hud->showBars(isShown); }
    bool isHaveSelfLine(int tileId) const override { return _lines && _lines->isHaveSelfLine(tileId); }
    bool isHaveMoveToLine(int tileId) const override { return _lines && _lines->isHaveMoveToLine(tileId); }
    WorldMap& world() override { return *_map; }

private:
    void backToCity() {
        if (_isLeaving)
            return;
        _isLeaving = true;
        eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickBackCityEnd);
        auto& black = addChild(make<ColorLayer>(kBlack), kCurtainOrder);
        black.swallowAllTouches();
        black.setOpacity(0);
        black.runAction(act::sequence(act::fadeIn(kBackToCityFade, ease::sineOut), act::call(bind([] {
                                          shared().nowServerID = globalVar().ConnectServerID;
                                          UIMgr().pushView(route::MainCityLayer{});
                                      }))));
    }

    /// A component that fails keeps no other from its turn.
    void tell(auto hook) {
        _map->forEachComponent([&](MapComponent& component) {
            try {
                (component.*hook)();
            } catch (...) {
                reportCurrentException();
            }
        });
    }

    std::optional<WorldMap> _map;
    std::optional<worldMap::BaseDrawer> _bases;
    std::optional<worldMap::PointDrawer> _points;
    std::optional<worldMap::MonsterDrawer> _monsters;
    std::optional<worldMap::LandmarkDrawer> _landmarks;
    std::optional<worldMap::LineDrawer> _lines;
    worldMap::MapPlacement* _placement = nullptr;
    worldMap::MapGuide* _guide = nullptr;
    worldMap::MapHud* _hud = nullptr;
    Handle<Node> _curtain;
    Seconds _flushPeriod{};
    bool _hasLeft = false;
    bool _isLeaving = false;
};
REGISTER_VIEW(ResMapLayer);

} // namespace brim
