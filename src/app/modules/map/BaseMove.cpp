/*
 * Shows the player's own base as a ghost on a chosen tile, with buttons to cancel or move, and
 * turns a tap into a move request. displayMoveMC() fills _record and _payment, which the price and
 * button methods read, so it must run before them. confirm() copies the record, drops the ghost
 * and checks the payment again. The move then goes to sendMove() directly or, for an immigration,
 * through a stored callback after the costs were asked for.
 */
#include "app/modules/map/MapPlacement.h"

#include "app/config/buildingIds.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/baseLooks.h"
#include "app/modules/map/geometry.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/core.h"
#include "app/routes/mapJump.h"
#include "app/routes/store.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "framework/Audio.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/Button.h"
#include "protocol/map.h"
#include "tables/items_Item.h"

// The move of the own base: its ghost in the base's look, the price and how it is paid, and the request.
namespace brim::worldMap {
using table::items_Item;

// Read afresh on each call, so displayMoveMC() and confirm() can come to different answers if the
// items or credits change while the ghost is open. Without a table row for the territory item, its
// price counts as 0.
rules::Wallet MapPlacement::wallet() const {
    const auto* territoryItem = items_Item::find(rules::kTerritoryRelocationItem);
    return {.hasRelocation = itemMgr().hasMoveCityTool(),
            .hasTerritoryRelocation = itemMgr().hasTerritoryMoveTool(),
            .credits = playerinfoMgr().basic().nRMB,
            .movePrice = utils::getParaValue(rules::kMovePriceParameter),
            .territoryMovePrice = territoryItem ? territoryItem->item_baseprice() : 0};
}

void MapPlacement::displayMoveMC(int tileId, bool isTerritoryMove) {
    hideMC();
    SharedFields& fields = shared();
    rules::Placement placement{.anchor = utils::getPos(tileId), .isTerritoryMove = isTerritoryMove};
    // The leader's offer is this placement's, and ends with it.
    if (std::exchange(fields.isUnionMoveCity, false) && fields.UnionCommanderPos)
        placement.leaderPos = *fields.UnionCommanderPos;
    // Cleared even when the flag was not set, so that an old position can't reach a later
    // placement.
    fields.UnionCommanderPos.reset();
    placement.isAbroad = utils::isInOtherServer();
    placement.canToolMove = playerDataMgr().isCanToolImmigrant();
    if (isTerritoryMove)
        _territory = unionMgr().territory().getTerrioyInfo().tiles;
    // Stored before the nodes are built, since showPrice() dereferences _record, and both it and
    // actionMCUI() read _payment.
    _record = placement;
    _payment = rules::canMoveCity(placement, wallet());

    initMoveMC();
    setBuildingMCP(ghostAt(placement.kind, placement.anchor), placement.anchor);
    WidgetsOf controls(*_controls);
    // One of the two buttons shows at a time; both lead to confirm(), which tells the cases apart
    // again.
    const bool isImmigration = rules::isImmigration(placement);
    controls.setShown("Button_immigrate", isImmigration);
    controls.setShown("Button_teleport", !isImmigration);
    showPrice();
    tick();

    audio().playSound(kOpenSound);
    reveal();
    const bool isFree = setMoveCityTile();
    actionMCUI(isFree);
    // With nothing to pay with, the buttons look greyed, and a tap offers credits.
    if (_payment == rules::kCannotPay)
        for (const char* name : {"Button_teleport", "Button_immigrate"}) {
            // Coming after actionMCUI(), this also enables the buttons on an occupied tile, which
            // that call has just disabled.
            Button& button = controls.button(name);
            button.setGrey(true);
            button.setEnabled(true);
        }
}

void MapPlacement::initMoveMC() {
    const auto [armature, movement] =
        ghostLook(skinMgr().curSkinId(), playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter));
    _ghost = make<Armature>(armature);
    _ghost->play(movement);
    canMove_actor(*_ghost);
    _layer.addChild(_ghost);
    _controls = layouts().load("ui/Node/node_teleport_base_ui");
    // As a child of the ghost, the controls move with it and leave the map with it.
    _ghost->addChild(_controls, 1);
    _controls->setPosition(kControlsOffset);
    WidgetsOf controls(*_controls);
    controls.setOnTap("Button_cancle", _ghost->bind([this] { hideMC(); }));
    controls.setOnTap("Button_teleport", _ghost->bind([this] { confirm(); }));
    controls.setOnTap("Button_immigrate", _ghost->bind([this] { confirm(); }));
}

void MapPlacement::showPrice() {
    WidgetsOf controls(*_controls);
    // kCannotPay falls on the credits side, so the player still sees the price they can't meet.
    const bool byItem = _payment == rules::kPaysWithItem;
    controls.setShown("Image_teleport", byItem);
    controls.setShown("num_teleport_item", byItem);
    controls.setShown("Image_gold", !byItem);
    controls.setShown("num_gold", !byItem);
    const int item = rules::moveItem(*_record);
    if (const auto* row = items_Item::find(item)) {
        controls.setImage("Image_teleport", std::string(row->item_icon()) + ".png");
        // The amounts come from the same two sources as in wallet(), so the price shown is the one
        // the check uses. Without an item row, picture and amount stay as the layout has them.
        controls.setText("num_gold",
                         utils::thousands(_record->isTerritoryMove ? row->item_baseprice()
                                                                   : utils::getParaValue(rules::kMovePriceParameter)));
    }
}

void MapPlacement::actionMCUI(bool isFree) {
    WidgetsOf controls(*_controls);
    for (const char* name : {"Button_teleport", "Button_immigrate"}) {
        Button& button = controls.button(name);
        // An occupied tile outranks the payment: the button is dead whatever the player could pay
        // with.
        if (!isFree) {
            button.setGrey(true);
            button.setEnabled(false);
        } else if (_payment != rules::kCannotPay) {
            button.setGrey(false);
            button.setEnabled(true);
        } else {
            // Nothing to pay with: greyed, and a tap offers credits.
            button.setGrey(true);
            button.setEnabled(true);
        }
    }
}

void MapPlacement::confirm() {
    // A copy, because the request and the stored callback outlast this placement's ghost.
    const rules::Placement placement = *_record;
    hideMC();
    if (placement.isAbroad && unionMgr().isCommander()) {
        UIMgr().toast(getText("starzone_transfer_allianceleader"));
        return;
    }
    // Worked out anew instead of relying on _payment, which dates from when the ghost opened.
    if (rules::canMoveCity(placement, wallet()) == rules::kCannotPay) {
        UIMgr().showMessageBox(
            getText("notEnoughGold"), [] { UIMgr().pushView(route::EarnCreditLayer{}); }, [] {});
        return;
    }
    audio().playSound(kConfirmSound);
    if (rules::isImmigration(placement)) {
        // The conditions' screen sends the move once the player has what it takes.
        shared().immgrantMoveCallBack = unowned([placement] { sendMove(placement); });
        // The callback is set first, so it is ready whenever the answer arrives.
        networkManager().send2Socket(proto::CSImmigrantCostReq{.nSrvID = shared().nowServerID.value_or(0)});
        return;
    }
    sendMove(placement);
}

void MapPlacement::sendMove(const rules::Placement& placement) {
    // Built before the question is put, so the server named in the text is the one sent, even if
    // nowServerID changes while the box is open. A move at home carries 0.
    const proto::CSMoveCityReq request{
        .nPos = rules::serverPos(placement.kind, placement.anchor),
        .nType = rules::moveType(placement),
        .nToSrvID = placement.isAbroad ? shared().nowServerID.value_or(0) : 0,
    };
    if (!placement.isAbroad)
        return networkManager().send2Socket(request);
    UIMgr().showMessageBox(
        MessageBoxInfo{.content = getText("starzone_transfer_confirm", std::to_string(request.nToSrvID)),
                       .textConfirm = getText("build_speedup_menu_4")},
        unowned([request] { networkManager().send2Socket(request); }), unowned([] {}));
}

} // namespace brim::worldMap
