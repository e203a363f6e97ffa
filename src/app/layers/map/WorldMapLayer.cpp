#include <algorithm>
#include <map>

#include "app/config/GlobalVar.h"
#include "app/config/formatText.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/city.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/rules/kingdomMap.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ScrollView.h"
#include "protocol/map.h"

namespace brim {
namespace {

constexpr int kPlanetLooks = 8;
constexpr double kLinkLength = 259;
constexpr std::string_view kLinkFrame = "servermap_link.png";
constexpr std::string_view kBackdropFrame = "servermap_bg_tile.png";
constexpr std::string_view kEnterSound = "sound/kingdom_enter.mp3";
constexpr int kBackdropZ = -2;
constexpr int kLinkZ = -1;

/// The plane under the finger: it drags freely and, let go, glides on by the finger's last step as the world map
/// does, slowing as a circle's arc flattens.
class KingdomPlaneView final : public ScrollView {
public:
    KingdomPlaneView() {
        setDirection(ScrollDirection::Both);
        setBounces(false);
    }

    Callback<void()> onMoved;

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override {
        // A finger that comes down stops the glide where it is.
        if (phase == TouchPhase::Began)
            stopScrolling();
        ScrollView::handleTouch(phase, touch);
    }

    void onScrolled() override {
        const Vec2 now = offset();
        _lastStep = now - _shown;
        _shown = now;
        if (onMoved)
            onMoved();
    }

    void onReleased(Vec2) override {
        scrollTo(offset() + _lastStep * mapConfig::scrollSpeed, mapConfig::scrollSpeedTime, ease::circleOut);
    }

private:
    Vec2 _shown;
    Vec2 _lastStep;
};

std::string kingdomName(const proto::ServerItem& server) {
    return server.sUName.empty() ? server.sName : formatText("%s(#%s)", server.sUName, server.sName);
}

std::string kingName(const proto::ServerItem& server) {
    return server.sKing.empty() ? getText("LordNoneTips") : formatText("[%s]%s", server.sGang, server.sKing);
}

} // namespace

/// The kingdoms round the player's own, one planet each, with name, king, flag and the protection that keeps
/// newcomers out. A tap visits one: the world map below shows that kingdom until the player leaves it.
class WorldMapLayer final : public BasicLayer, public route::WorldMapLayer::Screen {
public:
    void open(const route::WorldMapLayer&) {
        initFullUI("ui/Layer/servermap_minimap");
        Panel& area = panel("Panel_map");
        doLayout(*this);
        _screen = area.size();
        _template = node("Panel_server").clone();

        auto& view = area.addChild(make<KingdomPlaneView>());
        view.setName("ScrollView_plane");
        view.setSize(_screen);
        view.setAnchor({0, 0});
        view.setPosition({0, 0});
        _view = view;

        // The grid as it stands now; later lists do not change an open map.
        if (const auto& grid = shared().serverListItem; grid && !shared().serverList.empty())
            _grid = *grid;
        for (const proto::ServerItem& server : shared().serverList)
            _texts.emplace(server.ID, textsOf(server));
        constexpr size_t kMostInWindow = 64;
        _cells.reserve(kMostInWindow);
        _plane.emplace(_grid ? _grid->side() : 1, _screen);
        view.setInnerSize(_plane->size());
        buildBackdrop();

        const GlobalVar& run = globalVar();
        const bool hasOwn = _grid && _grid->find(run.ConnectServerID);
        setOffset(hasOwn ? _plane->centredOn(run.mcRow, run.mcCol)
                         : _plane->centredOn(_plane->side() / 2 + 1, _plane->side() / 2 + 1));
        view.onMoved = bind([this] { updateServerList(); });
        updateServerList();

        onTap("Button_back", [this] { leave(); });
        listen<proto::SCEnterServerResp>([this](const proto::SCEnterServerResp&) { onEntered(); });
        every(0s, [this] { updateCountdowns(); });
    }

    bool backButtonCallback() override {
        leave();
        return true;
    }

    std::map<int, std::pair<int, int>> builtCells() const override {
        std::map<int, std::pair<int, int>> built;
        for (const auto& [place, cell] : _cells)
            built.emplace(cell.id, place);
        return built;
    }

    Vec2 planeScroll() const override { return view().offset(); }

private:
    struct Cell {
        int id = 0;
        Ref<Node> node;
        Ref<Sprite> up;
        Ref<Sprite> right;
        int protectedUntil = 0;
        /// The whole seconds of protection that the cell shows; -1 for none, and -2 before it showed any.
        int shownSecond = -2;
    };
    using Key = std::pair<int, int>;
    struct CellTexts {
        std::string planet;
        std::string name;
        std::string king;
        std::string alliance;
        std::string countdown;
        int countdownSecond = -1;
    };

    KingdomPlaneView& view() const { return *_view.get(); }

    /// In the plane's own terms: where its lower left corner stands on the screen.
    Vec2 planeOffset() const {
        const Vec2 scrolled = view().offset();
        return {-scrolled.x, scrolled.y - _plane->size().height + _screen.height};
    }

    void setOffset(Vec2 offset) { view().scrollTo({-offset.x, offset.y + _plane->size().height - _screen.height}); }

    /// Builds the cells that entered the window and lets go of those that left it, when its first row or column
    /// moved; the backdrop follows by whole tiles.
    void updateServerList() {
        const Vec2 offset = planeOffset();
        moveBackdrop(offset);
        if (!_grid)
            return;
        if (_plane->side() == 1 && !_cells.empty())
            return;
        const rules::CellWindow window = rules::cellWindow(*_plane, _screen, offset);
        if (_window && _window->firstRow == window.firstRow && _window->firstColumn == window.firstColumn)
            return;
        _window = window;
        for (size_t i = 0; i < _cells.size();) {
            const Key place = _cells[i].first;
            if (window.contains(place.first, place.second)) {
                ++i;
                continue;
            }
            releaseServer(_cells[i].second);
            _cells[i] = std::move(_cells.back());
            _cells.pop_back();
        }
        for (int row = window.firstRow; row <= window.lastRow; ++row)
            for (int column = std::max(1, window.firstColumn); column <= window.lastColumn; ++column)
                if (!isBuilt({row, column}))
                    if (const proto::ServerItem* server = _grid->at({row, column}))
                        _cells.emplace_back(Key{row, column}, constructServer(*server, row, column));
        updateCountdowns();
    }

    bool isBuilt(Key place) const {
        return std::ranges::any_of(_cells, [&](const auto& cell) { return cell.first == place; });
    }

    static CellTexts textsOf(const proto::ServerItem& server) {
        return {.planet = fmt::format("servermap_planet{}.png", (server.ID - 1) % kPlanetLooks + 1),
                .name = kingdomName(server),
                .king = kingName(server),
                .alliance = server.sGangName.empty()
                                ? std::string()
                                : getText("node_servermap_starzone2", server.sGang, server.sGangName)};
    }

    /// A cell of the pool, whose planet enters the kingdom that the cell shows now.
    Ref<Node> newCell() {
        Ref<Node> cell = _template->clone();
        Node* shown = cell.get();
        WidgetsOf(*cell).setOnTap("Button_planet", bind([this, shown] { requestOtherServer(shown->tag()); }));
        return cell;
    }

    Cell constructServer(const proto::ServerItem& server, int row, int column) {
        Cell cell{.id = server.ID, .protectedUntil = server.nImmigrantTS};
        const bool isOwn = server.ID == shared().myServerID;
        // The own kingdom keeps a cell of its own, so that the pooled cells never show its mark and each of their
        // labels has made room for its letters by the time the pool is warm.
        if (isOwn && _ownCell)
            cell.node = std::move(_ownCell);
        else
            cell.node = take(_freeCells, [this] { return newCell(); });
        Node& node = *cell.node;
        if (!node.parent())
            view().inner().addChild(cell.node);
        node.setVisible(true);
        node.setTag(server.ID);
        node.setPosition(_plane->cellCentre(row, column));

        const CellTexts& texts = _texts.at(server.ID);
        const WidgetsOf parts(node);
        parts.button("Button_planet").setFrame(texts.planet);
        parts.setText("Text_name", texts.name);
        parts.setText("Text_king", texts.king);
        parts.setText("Text_alliance", texts.alliance);
        parts.setShown("Text_alliance", !texts.alliance.empty());
        utils::loadCountryFlag(parts.image("Image_flag"), server.country);
        parts.setShown("Image_own", isOwn);
        parts.setShown("Text_own", isOwn);
        doLayout(node);

        // Lines go up and right only, each to a neighbour that holds a kingdom.
        const Vec2 centre = _plane->cellCentre(row, column);
        if (_grid->at({row - 1, column}))
            cell.up = link(centre, 90);
        if (_grid->at({row, column + 1}))
            cell.right = link(centre, 0);
        return cell;
    }

    Ref<Sprite> link(Vec2 from, double degrees) {
        Ref<Sprite> line = take(_freeLinks, [] { return make<Sprite>(kLinkFrame); });
        if (!line->parent())
            view().inner().addChild(line, kLinkZ);
        line->setVisible(true);
        line->setAnchor({0, 0.5});
        line->setPosition(from);
        line->setScale({rules::kKingdomCell / kLinkLength, 1});
        line->setRotation(-degrees);
        return line;
    }

    void releaseServer(Cell& cell) {
        cell.node->setVisible(false);
        if (cell.id == shared().myServerID && !_ownCell)
            _ownCell = std::move(cell.node);
        else
            _freeCells.push_back(std::move(cell.node));
        for (Ref<Sprite>* line : {&cell.up, &cell.right})
            if (*line) {
                (*line)->setVisible(false);
                _freeLinks.push_back(std::move(*line));
            }
    }

    template <class T>
    static Ref<T> take(std::vector<Ref<T>>& pool, auto make) {
        if (pool.empty())
            return Ref<T>(make());
        Ref<T> taken = std::move(pool.back());
        pool.pop_back();
        return taken;
    }

    /// Protection shows until the game's clock reaches its end, and goes in that very frame. A countdown is written
    /// again only when its whole second changes.
    void updateCountdowns() {
        const double now = playerinfoMgr().curTime;
        for (auto& [place, cell] : _cells) {
            const double left = cell.protectedUntil - now;
            const int shownSecond = left > 0 ? static_cast<int>(left) : -1;
            if (shownSecond == cell.shownSecond)
                continue;
            cell.shownSecond = shownSecond;
            const WidgetsOf parts(*cell.node);
            parts.setShown("Panel_protect", left > 0);
            if (left <= 0)
                continue;
            // A kingdom's countdown is written once a second, whichever cell shows it.
            CellTexts& texts = _texts.at(cell.id);
            if (texts.countdownSecond != shownSecond) {
                texts.countdownSecond = shownSecond;
                formatTextInto(texts.countdown, _countdownPattern, utils::durationText(left));
            }
            parts.setText("Text_time", texts.countdown);
        }
    }

    void buildBackdrop() {
        const Size tiles = rules::backdropTiles(_screen);
        for (int column = 0; column < tiles.width; ++column)
            for (int row = 0; row < tiles.height; ++row) {
                auto& tile = view().inner().addChild(make<Sprite>(kBackdropFrame), kBackdropZ);
                tile.setAnchor({0, 0});
                _backdrop.push_back({&tile, Vec2(column, row) * rules::kKingdomBackdropTile});
            }
    }

    void moveBackdrop(Vec2 offset) {
        const Vec2 start = rules::backdropShift(offset);
        if (start == _backdropStart)
            return;
        _backdropStart = start;
        for (const auto& [tile, place] : _backdrop)
            tile->setPosition(start + place);
    }

    void requestOtherServer(int id) {
        audio().playSound(kEnterSound);
        networkManager().send2Socket(proto::CSEnterServerReq{.nID = id});
        shared().nowServerID = id;
    }

    /// The world map below forgets the kingdom that it showed and comes back in the middle of the new one.
    void onEntered() {
        unionMgr().territory().clearMyGangTileData();
        auto* map = UIMgr().find<route::ResMapLayer>();
        if (map) {
            WorldMap& world = map->world();
            world.camera.clearTile();
            world.objects.clearMap();
            world.territory.clear2Building();
        }
        UIMgr().pushView(route::ResMapLayer{});
        if (auto* shown = UIMgr().find<route::ResMapLayer>())
            shown->world().camera.showKingdomMiddle();
    }

    void leave() {
        if (!utils::isInOtherServer())
            return close();
        shared().nowServerID = globalVar().ConnectServerID;
        UIMgr().pushView(route::MainCityLayer{});
    }

    Size _screen;
    Ref<Node> _template;
    Handle<KingdomPlaneView> _view;
    std::optional<ServerGrid> _grid;
    std::optional<rules::KingdomPlane> _plane;
    std::optional<rules::CellWindow> _window;
    /// The cells of the window, in no order; room for a window is kept from the start.
    std::vector<std::pair<Key, Cell>> _cells;
    /// Each kingdom's texts, made once, so that a cell coming into view makes nothing.
    std::map<int, CellTexts> _texts;
    /// Read once, so that the countdowns, written every second, take no new room.
    const std::string _countdownPattern = getText("node_servermap_starzone4");
    std::vector<Ref<Node>> _freeCells;
    /// The own kingdom's cell while it is out of the window.
    Ref<Node> _ownCell;
    std::vector<Ref<Sprite>> _freeLinks;
    std::vector<std::pair<Sprite*, Vec2>> _backdrop;
    std::optional<Vec2> _backdropStart;
};
REGISTER_VIEW(WorldMapLayer);

} // namespace brim
