/*
 * Runs the screen that forges one equipment row: it fills the material sockets, derives chances,
 * time, tokens and price from them, and sends the request. After a change the sockets are drawn
 * first, since drawing may pick an item for an empty one, then the cost, then the rates. What the
 * sockets hold back is counted in equipMgr().forgeReservations(), which the selection layer reads
 * too. Equipment changes only mark the layer stale, and followEquipment() catches up between
 * frames or just before another change. The armory's production is followed separately, frame by
 * frame, in followArmory().
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/equip/armory.h"
#include "app/routes/buildings.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/routes/equip.h"
#include "app/routes/item.h"
#include "app/rules/equipmentForge.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuffLines.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/city.h"
#include "protocol/equip.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

using rules::ForgeSocket;
using table::equipment_equip;

constexpr int kArmory = buildingSlot::kArmory;
/// What the city writes into a building whose production has run out.
constexpr int kProductionOver = 100000;
// Both the number of socket panels set up in open() and the number of item entries in a forge
// request, however few materials the piece needs.
constexpr int kSocketPlaces = 6;
/// The ring's height, from the top socket's edge to the bottom one's.
constexpr double kRingHeight = 440;
/// The packs of materials that the forge offers, for event equipment and for the rest.
constexpr std::array kEventMaterialPacks = {15011, 15012, 15013};
constexpr std::array kMaterialPacks = {15001, 15002, 15003};
/// The client parameter that lists the sizes of the token packs.
constexpr int kTokenPacks = 102;
constexpr std::string_view kNoTime = "--:--:--";
// kMet and kShort colour a count that is reached or missed; the last two colour a sufficient token
// count, for event pieces and for the rest.
const Color kMet{0, 255, 0}, kShort{255, 0, 0}, kEventTokens{255, 253, 185}, kTokens{255, 255, 255};
// Names the pulse on a ball's picture, so that showQuality() can stop the earlier one before it
// starts another.
constexpr int kPulseTag = 42;

// Places count from 1 while _sockets counts from 0, so index 2 is drawn in Panel_socket3.
std::string socketName(int place) {
    return fmt::format("Panel_socket{}", place);
}

std::string ballName(int quality) {
    return fmt::format("Button_ball{}", quality);
}

// Builds a fresh map of item id to count on each call, so it mirrors the materials of that moment.
// Reservations are not taken off here; the rules that use the stock get them as a separate
// argument.
rules::MaterialStock stock() {
    rules::MaterialStock held;
    for (const auto& [itemId, stack] : equipMgr().materials())
        held[itemId] = stack.nCnt;
    return held;
}

// The result can be null, so both callers test it before they read an icon or a name.
const table::equipment_material* materialRow(int rowId) {
    return table::equipment_material::find(rowId);
}

} // namespace

/// The forge of one piece: the materials in six sockets round it, the chances of each quality, the time, the tokens and
/// the price of forging it at once, and the armory's work.
class EquipForgeLayer final : public BasicLayer {
public:
    // The row is looked up before anything else, as the rest of the class reads _row without a
    // test. When it isn't found the layer closes before a widget is touched or a listener added.
    void open(const route::EquipForgeLayer& route) {
        _row = equipment_equip::find(route.rowId);
        if (!_row)
            return close();
        _isFull = true;
        initFullUI("ui/Layer/armory_forge");
        _token = rules::forgeToken(_row->id());
        // Decided once, at opening; followArmory() reads the stored answer each frame for both
        // forge buttons.
        _isUnlocked = _row->buildinglv_require() <= armory::armoryLevel();
        setShown("Text_locked", !_isUnlocked);
        setText("Text_locked", getText("armory_forge1", _row->buildinglv_require()));
        if (const auto* token = table::items_Item::find(_token))
            setImage("Image_token", armory::iconOf(token->item_icon()));

        setText("Text_title", _row->equip_name());
        setText("Text_level", fmt::format("Lv.{}", _row->equip_lv()));
        setImage("Image_target", armory::iconOf(_row->icon_name()));
        get("Image_circle").runAction(act::forever(act::rotateBy(uiConfig::matertialCircleTime, 1)));
        get("Image_producingCircle").runAction(act::forever(act::rotateBy(uiConfig::matertialCircleTime, -1)));

        _sockets = rules::forgeSockets(*_row);
        // Places beyond the recipe show a lock and get no tap handler: with four sockets, places 5
        // and 6 are locked.
        for (int place = 1; place <= kSocketPlaces; ++place) {
            const bool isMaterial = place <= static_cast<int>(_sockets.size());
            const WidgetsOf socket(node(socketName(place)));
            socket.setShown("Image_lock", !isMaterial);
            socket.setShown("Image_icon", isMaterial);
            socket.setShown("Text_count", isMaterial);
            socket.setShown("Image_glow", false);
            if (isMaterial) {
                if (const auto* material = materialRow(_sockets[place - 1].materialRowId))
                    socket.setImage("Image_icon", armory::iconOf(material->icon_name()));
                setOnTap(socketName(place), bind([this, place] { tapSocket(place - 1); }));
            }
        }
        for (int quality = 1; quality <= rules::kQualityCount; ++quality) {
            WidgetsOf(node(ballName(quality))).setImage("Image_ball", fmt::format("armory_ball{}.png", quality));
            onTap(ballName(quality), [this, quality] { showQuality(quality); });
        }

        wireButtons();
        listenToChanges();
        everyFrame([this](Seconds) { followArmory(); });

        // The first drawing may fill the empty sockets, so everything worked out from them comes
        // after it. refreshRateSlot() also shows a price, which needs the seconds and tokens that
        // refreshCostInfo() stores.
        drawSockets();
        refreshCostInfo();
        followArmory();
        refreshRateSlot();
    }

    // The reservations live in the equipment manager, not in this layer. Left there, they would go
    // on holding materials back for sockets that no longer exist.
    void onExit() override {
        equipMgr().forgeReservations().clear();
        BasicLayer::onExit();
    }

private:
    void wireButtons() {
        onTap("Button_storage", [this] {
            close();
            UIMgr().pushView(route::EquipStorageLayer{});
        });
        onTap("Button_help", [] { UIMgr().pushView(route::SimpleLayer{"ui/Layer/armory_forge_info", "Panel_hint"}); });
        onTap("Button_getmaterials", [this] {
            const bool isEvent = rules::isEventEquipment(_row->id());
            const auto packs = isEvent ? std::vector<int>(kEventMaterialPacks.begin(), kEventMaterialPacks.end())
                                       : std::vector<int>(kMaterialPacks.begin(), kMaterialPacks.end());
            UIMgr().pushView(route::BuyItemListLayer{packs});
        });
        onTap("Button_moretokens", [this] {
            UIMgr().pushView(route::UpgradeMaterialBuyLayer{_token, _tokens, kTokenPacks, 0});
        });
        onTap("Button_forge", [this] { forge(); });
        onTap("Button_forgenow", [this] { forgeNow(); });
        // The id stays 0 until followArmory() has found a production countdown, and until then a
        // tap does nothing.
        onTap("Button_speedup", [this] {
            if (_productionCd != 0)
                UIMgr().pushView(route::BuyConfirmCDCreditLayer{.cdID = _productionCd});
        });
    }

    void listenToChanges() {
        // The cache goes first: resetSockets() draws, and drawSockets() reads the job's materials
        // anew only when _cache is empty.
        listen(event::CLEAR_FORGE_ITEM, [this] {
            _cache.reset();
            resetSockets();
        });
        // However many change items a message brings, the sockets follow them once, as its frame ends, or before
        // anything else changes them.
        listen(event::REFRESH_EQUIP_INFO, [this] {
            // exchange() sets the flag and returns what it was. Of three events in a row, the
            // first finds false and queues the call, and the other two find true and queue
            // nothing. If something else catches up before the queued call runs, that call finds
            // the flag cleared and returns.
            if (!std::exchange(_isStale, true))
                director().betweenFrames(bind([this] { followEquipment(); }));
        });
        listen<proto::SCBdRejoinResp>([this](const proto::SCBdRejoinResp& answer) {
            if (answer.nPos != kArmory)
                return;
            UIMgr().pushView(route::EquipGetView{answer.nEquipPosID});
            resetSockets();
        });
        listen<proto::SCEquipOnResp>([this] { resetSockets(); });
        // A pending change is followed first, so that a later refit can't undo the marking below.
        // Only the number of materials is compared with the sockets; if they agree, each socket
        // counts as full, so one that needs 20 gets 20 assigned.
        listen(event::START_FORGE, [this] {
            followEquipment();
            if (_sockets.size() == equipMgr().forgingMaterials().size())
                for (ForgeSocket& socket : _sockets)
                    socket.assigned = socket.need;
            drawSockets();
            refreshCostInfo();
            refreshRateSlot();
        });
        // Its answer only ends the blocker.
        listen<proto::SCForgeEquipmentResp>([] {});
    }

    // Reads and clears the flag in one step, so a second call before the next change returns at
    // once. resetSockets() and choose() call it before they touch the sockets, which leaves
    // nothing for the queued call to refit over their work.
    void followEquipment() {
        if (!std::exchange(_isStale, false))
            return;
        // Once a normal forge is sent, the sockets stand for materials handed over, and refitting
        // them to the remaining stock would change what they show. _isNormalForge covers the time
        // between the request and the armory naming this piece as its product.
        if (!_isNormalForge && !isForgingThis())
            rules::refitSockets(_sockets, stock(), equipMgr().forgeReservations());
        drawSockets();
        refreshCostInfo();
        refreshRateSlot();
    }

    // A product id of 0 means that the armory makes nothing. The id is reduced to its row before
    // the comparison, so the piece matches whatever quality is being made. The countdown isn't
    // looked at, so this alone doesn't tell whether the work is still running.
    bool isForgingThis() const {
        const int product = buildingMgr().getProStateByPos(kArmory).nPdExlID;
        return product != 0 && rules::rowIdOf(product) == _row->id();
    }

    /// Every socket is emptied and filled anew.
    void resetSockets() {
        followEquipment();
        // Reservations and sockets are emptied together, since each reservation stands for what
        // some socket holds. With itemId at 0, the drawing that follows asks for a new
        // recommendation for each socket, unless this piece is being forged.
        equipMgr().forgeReservations().clear();
        for (ForgeSocket& socket : _sockets)
            socket.itemId = socket.assigned = 0;
        drawSockets();
        refreshCostInfo();
        refreshRateSlot();
    }

    void drawSockets() {
        // The job's materials are copied once and then used up by the sockets, so a redraw must
        // not copy them again. The copy is made before the loop because refreshSlot() dereferences
        // _cache while this piece is being forged.
        if (isForgingThis() && !_cache)
            _cache = equipMgr().forgingMaterials();
        for (size_t index = 0; index < _sockets.size(); ++index)
            refreshSlot(index);
    }

    // Draws one socket in one of two ways. While this piece is being forged, the socket takes its
    // item from the running job; otherwise it keeps its item, or gets a recommended one if it is
    // empty. It may therefore change the socket, and cost and rates must be refreshed after it.
    void refreshSlot(size_t index) {
        ForgeSocket& socket = _sockets[index];
        const WidgetsOf tile(node(socketName(static_cast<int>(index) + 1)));
        if (isForgingThis()) {
            auto& cache = *_cache;
            // Matched by material row, as the socket knows which material it needs but not yet
            // which item of that row the job took.
            const auto entry = std::ranges::find_if(cache, [&](const proto::MaterialItem& item) {
                return rules::rowIdOf(item.nItemID) == socket.materialRowId;
            });
            // On a redraw the socket's entry has already been claimed, so the item and the texts
            // from the earlier drawing stay as they are.
            if (entry == cache.end())
                return;
            socket.itemId = entry->nItemID;
            socket.assigned = socket.need;
            // A claimed entry is removed so that two sockets of the same material get one each:
            // the first takes the first match, the second the next.
            cache.erase(entry);
            tile.setText("Text_count", fmt::format("{}/{}", socket.need, socket.need));
            tile.text("Text_count").setTextColor(kMet);
            tile.setImage("Image_frame", armory::qualityFrame(socket.quality()));
            return;
        }
        // Only an empty socket gets a recommendation, so a redraw leaves the player's own choice
        // alone.
        if (socket.itemId == 0)
            rules::recommend(socket, stock(), equipMgr().forgeReservations());
        tile.setText("Text_count", fmt::format("{}/{}", socket.assigned, socket.need));
        tile.text("Text_count").setTextColor(socket.isSatisfied() ? kMet : kShort);
        // An empty socket has no item to take a quality from, so it gets the frame of quality 1
        // and a grey icon.
        tile.setImage("Image_frame", armory::qualityFrame(socket.itemId != 0 ? socket.quality() : 1));
        tile.image("Image_icon").setGrey(socket.itemId == 0);
    }

    // The finished piece is checked first, so that the player is told to collect it. During the
    // work a tap does nothing, as the materials are already spent.
    void tapSocket(size_t index) {
        if (_isCollectable)
            return UIMgr().toast(getText("armory_forge_takeendproduct"));
        if (isForgingThis())
            return;
        const ForgeSocket& socket = _sockets[index];
        const auto* material = materialRow(socket.materialRowId);
        // Drawing has already tried to fill the socket, so one still empty has no item to offer,
        // and the toast names the material instead.
        if (socket.itemId == 0)
            return UIMgr().toast(getText("armory_forge2", material ? material->name() : ""));
        std::vector<int> itemIds;
        for (const MaterialStack* stack : equipMgr().getForgeList(socket.materialRowId).materials)
            itemIds.push_back(stack->nItemID);
        // The socket is captured by index, not by reference, as the choice comes later, from
        // another layer; choose() checks the index again.
        const auto pick = [this, index](int itemId, int usable) { choose(index, itemId, usable); };
        UIMgr().pushView(route::EquipSelectForgeItemLayer{socket.itemId, std::move(itemIds), bind(pick)});
    }

    // Swaps a socket's item and moves the reservation along with it. Say 30 of item A are
    // reserved, 20 of them by this socket, which needs 20: picking item B with 15 usable leaves 10
    // reserved for A, adds 15 for B and shows 15/20 in red.
    void choose(size_t index, int itemId, int usable) {
        if (index >= _sockets.size())
            return;
        followEquipment();
        ForgeSocket& socket = _sockets[index];
        auto& reserved = equipMgr().forgeReservations();
        // An entry that falls to zero or below is erased, so the map lists only items that some
        // socket still holds.
        if (socket.itemId != 0 && (reserved[socket.itemId] -= socket.assigned) <= 0)
            reserved.erase(socket.itemId);
        socket.itemId = itemId;
        // usable is what no socket has reserved, and it may be more or less than the need. With a
        // need of 20, a usable 50 assigns 20 and a usable 15 assigns 15.
        socket.assigned = std::clamp(usable, 0, socket.need);
        reserved[itemId] += socket.assigned;
        refreshSlot(index);
        refreshCostInfo();
        refreshRateSlot();
    }

    int tokensHeld() const { return itemMgr().getItemCountByID(_token); }

    // Uses _seconds and _tokens as refreshCostInfo() last stored them, but the tokens held as they
    // are now, so it must not be shown before the first refreshCostInfo().
    double instantPrice() const { return rules::instantForgePrice(_seconds, _token, _tokens, tokensHeld()); }

    void refreshCostInfo() {
        _seconds = rules::forgeSeconds(*_row, _sockets, armory::armoryBonus());
        _tokens = rules::forgeTokens(*_row, _sockets);
        // Slots 1 and 2 share one glow, as they stand together.
        for (size_t index = 0; index < _sockets.size(); ++index)
            WidgetsOf(node(socketName(static_cast<int>(index) + 1)))
                .setShown("Image_glow", _sockets[index].itemId != 0);
        const bool canForge = rules::canForge(_sockets);
        setText("Text_startTime", canForge ? utils::durationText(_seconds) : std::string(kNoTime));
        // A time that can't be started yet is no time: the button shows its caption alone.
        setShown("Panel_startTime", canForge);
        setText("Text_nowPrice", utils::thousands(instantPrice()));
    }

    /// The odds of each quality, the token count, and the bonuses of the likeliest quality.
    void refreshRateSlot() {
        // The chances are already percentages, indexed from 0: chances[0] belongs to ball 1, and
        // 12.5 is shown as 12.50%.
        const auto chances = rules::socketChances(_sockets);
        for (int quality = 1; quality <= rules::kQualityCount; ++quality)
            WidgetsOf(node(ballName(quality))).setText("Text_rate", fmt::format("{:.2f}%", chances[quality - 1]));
        const int held = tokensHeld();
        setText("Text_token", fmt::format("{}/{}", utils::thousands(held), utils::thousands(_tokens)));
        // Holding exactly the number needed is enough: 50 of 50 keeps the normal colour and 49 of
        // 50 turns red.
        text("Text_token")
            .setTextColor(_tokens > held                        ? kShort
                          : rules::isEventEquipment(_row->id()) ? kEventTokens
                                                                : kTokens);
        setText("Text_nowPrice", utils::thousands(instantPrice()));
        // Each refresh goes back to the likeliest quality, even if the player had tapped another
        // ball.
        showQuality(rules::likeliestQuality(chances));
    }

    void showQuality(int shown) {
        _shownQuality = shown;
        for (int quality = 1; quality <= rules::kQualityCount; ++quality) {
            const WidgetsOf ball(node(ballName(quality)));
            Node& picture = ball.node("Image_ball");
            auto& sparkle = ball.root().get<ParticleSystem>("Particle_ball");
            // Stopping the pulse leaves the picture at whatever size it had reached, so the scale
            // is put back to 1. Without the stop, each refresh would add one more endless pulse to
            // the same picture.
            picture.stopAction(kPulseTag);
            picture.setScale(1);
            sparkle.setVisible(quality == shown);
            sparkle.setEmitting(quality == shown);
            ball.setShown("Image_selected", quality == shown);
            if (quality == shown) {
                act::ActionList steps;
                for (const uiConfig::ScaleStep& step : uiConfig::armory_forgeBallParams)
                    steps.push_back(act::scaleTo(step.time, step.scale));
                picture.runAction(act::forever(act::sequence(std::move(steps))), kPulseTag);
            }
        }
        armory::showBuffs(get<BuffLines>("Panel_buffs"), _row->id(), shown);
        setText("Text_quality", getText(fmt::format("armory_quality{}", shown)));
        text("Text_quality").setTextColor(armory::qualityColor(shown));
    }

    // Each check ends with its own toast, and the first that fails is the one the player sees.
    // Nothing is sent until all have passed.
    void forge() {
        if (_isCollectable)
            return UIMgr().toast(getText("armory_forge_takeendproduct"));
        if (!rules::canForge(_sockets))
            return UIMgr().toast(getText("armory_forge_needmaterial1"));
        if (_tokens > tokensHeld())
            return UIMgr().toast(getText("armory_forge_needtoken"));
        // This is the countdown of the building itself, not that of its product, which
        // followArmory() reads from nPdCDID.
        if (const auto* armory = buildingMgr().getBuildingDataByPos(kArmory);
            armory && cdMgr().find(armory->netData().nCDID))
            return UIMgr().toast(getText("armory_updatingbuilding"));
        // Set before the request goes out, so that equipment changes arriving afterwards find
        // refitting already switched off.
        _isNormalForge = true;
        UIMgr().toast(getText("armory_equip_forgestart"));
        send(false);
    }

    void forgeNow() {
        if (!rules::canForge(_sockets))
            return UIMgr().toast(getText("armory_forge_needmaterial1"));
        if (_isCollectable)
            return UIMgr().toast(getText("armory_forge_takeendproduct"));
        // A lack of tokens doesn't stop an instant forge as it stops forge(): the price is worked
        // out from both the tokens needed and those held. The request goes out only if
        // costDiamond() returns true.
        if (utils::costDiamond(instantPrice())) {
            send(true);
            _isNormalForge = false;
        }
    }

    // Items go in socket order, and the list is then filled up with zeros to six entries: four
    // sockets send four ids and two zeros.
    void send(bool isInstant) const {
        proto::CSForgeEquipmentReq request{.nEquipID = _row->id(), .bRMB = isInstant ? 1 : 0};
        for (const ForgeSocket& socket : _sockets)
            request.vItems.push_back(socket.itemId);
        request.vItems.resize(kSocketPlaces);
        networkManager().send2Socket(request);
    }

    /// The armory's line: its countdown, whether the piece waits to be collected, and what the buttons allow.
    void followArmory() {
        // On a short screen, and while the forging row takes its room, the ring shrinks into the panel left to it.
        node("Node_ring").setScale(std::min(1.0, node("Panel_forge").size().height / kRingHeight));
        const proto::ProductBuItem line = buildingMgr().getProStateByPos(kArmory);
        const auto* armory = buildingMgr().getBuildingDataByPos(kArmory);
        // Without building data the state counts as 0, so the armory is neither busy nor
        // collectable.
        const int state = armory ? armory->netData().nState : 0;
        // Production that has run out still counts as busy, so its countdown is still looked up
        // and a finished piece can be found collectable.
        const bool isBusy = state == ProtocolConst::BUILIDSTATE_PROD || state == kProductionOver;
        _isCollectable = false;
        if (isBusy) {
            if (const auto work = cdMgr().find(line.nPdCDID)) {
                _productionCd = work->_id;
                // Rounded up, so 0.2 seconds left still shows as 1, and 0 appears only once the
                // time is over. A negative rest counts as 0.
                const int left = static_cast<int>(std::ceil(std::max(work->nLeftTime, 0.0)));
                // This runs each frame, but text and bar are redrawn only when the whole second
                // changes.
                if (left != _shownLeft) {
                    _shownLeft = left;
                    setText("Text_countdown", utils::durationText(left));
                    bar("Bar_forging").setFraction(rules::workProgress(work->nLeftTime, work->nAllTime));
                }
                _isCollectable = work->nLeftTime <= 0;
                // The flag is never cleared, so an open layer announces a finished piece only
                // once.
                if (_isCollectable && !_hasToldFinish) {
                    _hasToldFinish = true;
                    UIMgr().toast(getText("armory_equip_forgeend"));
                }
            }
        }
        // True for work on any piece, so Button_forge is disabled while the armory makes another
        // one. Panel_producing asks about this piece alone.
        const bool isForging = state == ProtocolConst::BUILIDSTATE_PROD && !_isCollectable;
        setShown("Panel_forging", isForging);
        setShown("Panel_producing", isForgingThis());
        // _wasForging starts as false, so with an idle armory the comparison alone would never set
        // the first caption; _hasFollowed forces that first pass.
        if (isForging != _wasForging || !_hasFollowed) {
            _hasFollowed = true;
            _wasForging = isForging;
            Button& forge = button("Button_forge");
            forge.setEnabled(!isForging);
            forge.setBright(!isForging);
            setText("Text_startCaption", getText(isForging ? "armory_forge5" : "armory_forge3"));
        }
        setShown("Button_forgenow", !isForging && _isUnlocked && rules::canForge(_sockets));
        setShown("Button_forge", _isUnlocked);
    }

    const equipment_equip* _row = nullptr;
    // In recipe order: index 0 is place 1, and send() keeps the same order.
    std::vector<ForgeSocket> _sockets;
    /// What the running job took, as its sockets have not claimed it yet.
    std::optional<std::vector<proto::MaterialItem>> _cache;
    int _token = 0;
    int _shownQuality = 1;
    // This and _tokens are results that refreshCostInfo() stores from the sockets; they are out of
    // date between a socket's change and that call.
    int _seconds = 0;
    int _tokens = 0;
    int _productionCd = 0;
    // No countdown is shown as -1, so the first one found is drawn even if it stands at 0.
    int _shownLeft = -1;
    bool _isUnlocked = false;
    bool _isCollectable = false;
    bool _isNormalForge = false;
    bool _hasToldFinish = false;
    bool _wasForging = false;
    bool _hasFollowed = false;
    bool _isStale = false;
};
REGISTER_VIEW(EquipForgeLayer);

} // namespace brim
