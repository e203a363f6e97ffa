/*
 * Draws a kingdom's overview with marks for the viewed place, the player's base and the alliance's
 * members, and turns a tap into a tile. Marks are copies of one template node, placed by
 * converting tiles to positions on the diamond; a tap is first tried against those marks and only
 * then converted back from the diamond. Touches pass through began, moved and ended, which share
 * _lastStep to tell a drag from a tap. Once pick has set _picked, further touches are refused
 * while the zoom runs, and the callback gets the tile just before the screen closes.
 */
#include "app/config/GlobalVar.h"
#include "app/config/mapConfig.h"
#include "app/config/ui/common.h"
#include "app/config/ui/map.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/map.h"
#include "app/rules/miniMap.h"
#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/Image.h"
#include "protocol/alliance.h"
#include "tables/nation_flags.h"

namespace brim {
namespace {

/// The arrows on the diamond's edges, in the order of `rules::MiniMapEdge`.
constexpr std::array kArrows{"Panel_arrow_lt", "Panel_arrow_lb", "Panel_arrow_rb", "Panel_arrow_rt"};

// Selects which of the three images inside a mark is shown, as well as the mark's name and depth.
enum class Sign { View, Home, Ally };

/// A flag of the table, or none.
void showFlag(Node& image, std::string_view code) {
    // An unknown or empty result hides the image, so a node that showed another flag before does
    // not keep it.
    const auto* row = table::nation_flags::find(code);
    image.setVisible(row != nullptr);
    if (row)
        static_cast<Image&>(image).setFrame(row->res());
}

// Falls back to the connected server when no kingdom has been chosen for viewing. The header and
// the arrows both ask here, so they describe the same kingdom.
int viewedKingdom() {
    return shared().nowServerID.value_or(globalVar().ConnectServerID);
}

} // namespace

/// The whole kingdom as one diamond that the finger drags. A tap on it, or on a mark, zooms in on the place and hands
/// its tile to the map as the screen closes.
class MiniMapView final : public BasicLayer {
public:
    void open(const route::MiniMapView& route) {
        initFullUI("ui/Layer/starzone_minimap");
        // A map that has no size yet is the kingdom's.
        if (route.mapSize.width > 0 && route.mapSize.height > 0)
            _mapSize = route.mapSize;
        // Kept until the zoom has run, since the tile is handed over only from the delayed action
        // in pick.
        _callback = route.callback;

        // The raw pointer is taken before the reference is moved away. Node_map then holds the
        // loaded tree, which keeps _map and the nodes found inside it valid.
        Ref<Node> loaded = layouts().load("ui/Scene/minimap");
        _map = loaded.get();
        node("Node_map").addChild(std::move(loaded));
        _map->setAnchor({0.5, 0.5});
        _map->setPosition(screenSize().center());
        _diamond = &_map->get("Panel_diamond");
        _marks = &_diamond->get("Node_marks");
        _template = &_marks->get("Node_mark");

        showHeader();
        showArrows();
        // Needs _marks, _template and _mapSize, so marks can be made only after the layout is
        // loaded and the size is settled.
        Node& view = mark(route.centre, Sign::View);
        view.get("Image_view")
            .runAction(act::forever(
                act::sequence(act::scaleTo(uiConfig::miniMapCuePosTileScaleTime, uiConfig::miniMapCuePosTileScale1),
                              act::scaleTo(uiConfig::miniMapCuePosTileScaleTime, uiConfig::miniMapCuePosTileScale2))));
        mark({playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy}, Sign::Home);

        onTap("Button_filter", [this] { setShown("Panel_filter", !node("Panel_filter").isVisible()); });
        get<CheckBox>("CheckBox_ally").setOnChange(bind([this](bool isOn) { showAllies(isOn); }));
        get<CheckBox>("CheckBox_res").setOnChange(bind([this](bool isOn) {
            _diamond->get("Image_zones").setVisible(isOn);
        }));
        onTap("Button_worldmap", [] { UIMgr().pushView(route::WorldMapLayer{}); });

        _touches = _map->addTouchListener({
            .began = bind([this](const Touch&) { return began(); }),
            .moved = bind([this](const Touch& touch) { moved(touch); }),
            .ended = bind([this](const Touch& touch) { ended(touch); }),
            .cancelled = bind([this](const Touch&) { _lastStep = {}; }),
        });

        // Without an alliance nothing is requested and no ally marks appear. The listener is
        // registered before the request goes out, so the answer finds it in place.
        const int alliance = playerDataMgr().getBasicInfo().nGangID;
        if (alliance > 0) {
            listen<proto::SCGetGangMemResp>([this](const proto::SCGetGangMemResp& answer) { showMembers(answer); });
            unionMgr().getMemberList(alliance);
        }
    }

    /// A tile once chosen is kept: the screen closes by itself on the way in.
    bool backButtonCallback() override { return _picked; }

private:
    /// The kingdom on view: its name, its king and its flag.
    void showHeader() {
        const int kingdom = viewedKingdom();
        const auto& grid = shared().serverListItem;
        // The header has to cope with a missing server list and with a kingdom that is not in it.
        // In both cases server is null, and the number, a general king text and no flag are shown.
        const auto cell = grid ? grid->find(kingdom) : std::nullopt;
        const proto::ServerItem* server = cell ? grid->at(*cell) : nullptr;
        if (!server) {
            setText("Text_name", getText("places_coord_kingdom", std::to_string(kingdom)));
            setText("Text_king", getText("MiniMapsTips"));
            node("Image_flag").setVisible(false);
            return;
        }
        // With a custom name the usual one follows in brackets: sUName "Nova" and sName "12" give
        // "Nova(#12)". Without it sName stands alone.
        setText("Text_name",
                server->sUName.empty() ? server->sName : formatText("%s(#%s)", server->sUName, server->sName));
        // No king takes precedence over everything else; the gang's tag is put in front only when
        // there is both a king and a gang.
        if (server->sKing.empty())
            setText("Text_king", getText("MiniMapsTips"));
        else if (server->sGang.empty())
            setText("Text_king", server->sKing);
        else
            setText("Text_king", formatText("[%s]%s", server->sGang, server->sKing));
        showFlag(node("Image_flag"), server->country);
    }

    /// Each neighbour of the kingdom's cell that holds a kingdom.
    void showArrows() {
        const auto& grid = shared().serverListItem;
        // Without a server list the array holds four null pointers, so the loop below hides each
        // arrow instead of needing a separate path.
        const auto beside =
            grid ? rules::miniMapNeighbours(*grid, viewedKingdom()) : std::array<const proto::ServerItem*, 4>{};
        // The same index reads kArrows and the neighbours, which is why the panels must stay in
        // the order of the edges.
        for (size_t edge = 0; edge < kArrows.size(); ++edge) {
            Node& panel = _diamond->get(kArrows[edge]);
            const proto::ServerItem* next = beside[edge];
            panel.setVisible(next != nullptr);
            if (!next)
                continue;
            WidgetsOf(panel).setText("Text_id", getText("MiniMap2Tips") + std::to_string(next->ID));
            showFlag(panel.get("Image_flag"), next->country);
        }
    }

    // Clones the template, places the copy and records it for markAt; allies are recorded a second
    // time so that the check box can switch them together. The returned reference lets the caller
    // adjust the new mark.
    Node& mark(Tile tile, Sign sign) {
        Ref<Node> copy = _template->clone();
        Node& mark = *copy;
        _marks->addChild(std::move(copy));
        mark.setVisible(true);
        mark.setName(sign == Sign::View ? "Mark_view" : sign == Sign::Home ? "Mark_home" : "Mark_ally");
        mark.setPosition(rules::convertToMapPos(tile, _mapSize));
        mark.get("Image_view").setVisible(sign == Sign::View);
        mark.get("Image_home").setVisible(sign == Sign::Home);
        mark.get("Image_ally").setVisible(sign == Sign::Ally);
        // The own base stands over the view's mark, and both over the allies.
        mark.setZ(sign == Sign::Home ? 2 : sign == Sign::View ? 1 : 0);
        // The tile is stored beside the node so that a tap returns exactly this tile, with no
        // rounding from a screen position.
        _marked.push_back({Handle<Node>(mark), tile});
        if (sign == Sign::Ally)
            _allies.push_back(Handle<Node>(mark));
        return mark;
    }

    // The answer comes some time after opening, so the check box is read now and new marks start
    // in the state the player has chosen. The player is skipped because the home mark already
    // stands for the base.
    void showMembers(const proto::SCGetGangMemResp& answer) {
        const int self = playerDataMgr().getPID();
        const bool isShown = get<CheckBox>("CheckBox_ally").isChecked();
        for (const proto::GangMember& member : answer.list.vMem)
            if (member.pid != self)
                mark(utils::getPos(member.nPos), Sign::Ally).setVisible(isShown);
    }

    void showAllies(bool isShown) {
        for (const Handle<Node>& ally : _allies)
            if (ally)
                ally->setVisible(isShown);
    }

    /// The mark under the finger, the frontmost first: it names its tile exactly.
    std::optional<Tile> markAt(Vec2 world) const {
        std::optional<Tile> found;
        int frontZ = -1;
        // Hidden marks are passed over, so allies that are switched off cannot be tapped. Only a
        // lower depth is skipped: among marks of equal depth that overlap, the one added last
        // wins.
        for (const auto& [handle, tile] : _marked) {
            if (!handle || !handle->isVisible() || handle->z() < frontZ)
                continue;
            // Tests the visible image rather than the mark's node, with its box widened by
            // kMarkReach on both axes.
            for (const char* sign : {"Image_view", "Image_home", "Image_ally"}) {
                const Node& image = handle->get(sign);
                if (image.isVisible() && image.worldBox().expanded(kMarkReach, kMarkReach).contains(world)) {
                    found = tile;
                    frontZ = handle->z();
                }
            }
        }
        return found;
    }

    // Returning false once a tile is picked refuses the touch, so a second tap cannot start
    // another zoom. Otherwise the last step is cleared, or a previous drag could make this tap
    // look like one.
    bool began() {
        if (_picked)
            return false;
        _map->stopAllActions();
        _lastStep = {};
        return true;
    }

    void moved(const Touch& touch) {
        const Vec2 step = touch.delta();
        // Compares squares and so needs no root: a step of (3, 4) counts as 25. Smaller steps
        // neither move the map nor touch _lastStep, so a trembling finger still taps.
        if (step.x * step.x + step.y * step.y < uiConfig::ScrollThresholdSQ)
            return;
        _lastStep = step;
        _map->setPosition(rules::clampMiniMapCentre(_map->position() + step, screenSize().height));
    }

    void ended(const Touch& touch) {
        // Only the last step that passed the threshold is judged, not the whole path of the
        // finger.
        if (_picked || rules::isMiniMapDrag(_lastStep, mapConfig::scrollSpeed))
            return;
        // Marks go first because a widened mark may cover the position of a neighbouring tile. A
        // touch that hits no mark and yields no tile on the diamond does nothing.
        if (const std::optional<Tile> marked = markAt(touch.position))
            return pick(*marked, touch.position);
        if (const std::optional<Tile> tile = rules::returnBigMap(_diamond->toLocal(touch.position), _mapSize))
            pick(*tile, touch.position);
    }

    /// The kingdom grows round the finger, and before it has come all the way the map takes over at the tile.
    void pick(Tile tile, Vec2 finger) {
        // Set before anything else, as began, ended and the back button all depend on it.
        _picked = true;
        for (const char* control : {"Button_back", "Button_filter", "Button_worldmap", "CheckBox_ally", "CheckBox_res"})
            get<Widget>(control).setTouchEnabled(false);
        const Vec2 at = _map->parent()->toLocal(finger);
        // Scaling happens about the map's centre, so the centre must move away from the finger to
        // keep the touched point in place. With the finger at (100, 100), the centre at (300, 200)
        // and a scale of 2, the centre goes to (500, 300).
        const Vec2 zoomed = at + (_map->position() - at) * uiConfig::EndScaleSize;
        _map->stopAllActions();
        _map->runAction(act::spawn(act::scaleTo(uiConfig::EndScaleTime, uiConfig::EndScaleSize, ease::sineIn),
                                   act::moveTo(uiConfig::EndScaleTime, zoomed, ease::sineIn)));
        // Runs on the screen itself, apart from the map's zoom, so the handover has its own delay.
        // The callback is called before close, while the member that holds it is still there.
        runAction(act::sequence(act::delay(uiConfig::GotoBigMap), act::call(bind([this, tile] {
                                    if (_callback)
                                        _callback(tile);
                                    close();
                                }))));
    }

    /// Marks are small; a finger is not.
    static constexpr double kMarkReach = 12;

    Size _mapSize = rules::kWorldMapSize;
    Callback<void(Tile)> _callback;
    Node* _map = nullptr;
    Node* _diamond = nullptr;
    Node* _marks = nullptr;
    Node* _template = nullptr;
    Ref<TouchListener> _touches;
    // Handles are tested before use, here and in _allies, since a mark's node may be gone while
    // its entry remains.
    std::vector<std::pair<Handle<Node>, Tile>> _marked;
    std::vector<Handle<Node>> _allies;
    Vec2 _lastStep;
    bool _picked = false;
};
REGISTER_VIEW(MiniMapView);

} // namespace brim
