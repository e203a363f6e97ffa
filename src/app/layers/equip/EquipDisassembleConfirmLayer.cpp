/*
 * Previews the materials a piece would yield, asks the server to dismantle it, and flies copies of
 * the material tiles to the caller's target. The tiles made for the preview are remembered,
 * because the flight starts from their places. Confirming only sends the request; the accepted
 * answer starts the flight. Each landing tells the caller, and the last one closes the dialog.
 */
#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/util/host.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "protocol/equip.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"

namespace brim {
namespace {

constexpr auto kPop = 0.1s, kFlight = 0.4s;
constexpr double kLanded = 0.4;

} // namespace

/// What dismantling a piece gives back, and the materials' flight into the storage once it is done.
class EquipDisassembleConfirmLayer final : public BasicLayer {
public:
    void open(const route::EquipDisassembleConfirmLayer& route) {
        const EquipPiece* piece = equipMgr().findPiece(route.pieceId);
        // Checked before the layout is loaded, since everything below reads the piece and its
        // table row.
        if (!piece || !piece->config())
            return close();
        _id = route.pieceId;
        _target = route.target;
        _onArrive = route.onArrive;
        initUI("ui/Layer/armory_confirm_disassemble");
        // Closing is barred during the flight, which would otherwise be cut off before every
        // landing was told.
        onTap("Panel_bg", [this] {
            if (!_isFlying)
                close();
        });
        const auto& row = *piece->config();
        setText("Text_title", getText("armory_confirm_disassemble1", row.equip_name()));
        armory::showInFrame(WidgetsOf(node("Panel_piece")), armory::iconOf(row.icon_name()), piece->quality());
        setText("Text_quality", fmt::format("Lv.{}", piece->quality()));
        setText("Text_name", row.equip_name());
        text("Text_name").setTextColor(armory::qualityColor(piece->quality()));

        Node& yield = node("Panel_yield");
        for (const rules::Salvage& salvage : rules::getDisassembleList(piece->nExclID)) {
            Node& tile = yield.addChild(loadLayout("ui/Node/armory_material_choice"));
            const WidgetsOf cell(tile);
            armory::showInFrame(cell, armory::iconOf(salvage.config->icon_name()), salvage.nLevel);
            cell.setText("Text_count", std::to_string(salvage.needNum));
            static_cast<Widget&>(tile).setTouchEnabled(false);
            _tiles.emplace_back(tile);
        }
        onTap("Button_confirm",
              [this] { networkManager().send2Socket(proto::CSDismantleEquipmentReq{.nEquipID = _id}); });
        listen<proto::SCDismantleEquipmentResp>([this](const proto::SCDismantleEquipmentResp& answer) {
            // The materials fly only when the server has given them. A refusal says so and keeps the question open,
            // the piece still in the storage.
            if (answer.nOK != 1)
                return UIMgr().toast(getText("armory_confirm_disassemble_refused"));
            fly();
        });
    }

private:
    void fly() {
        // A second accepted answer would otherwise launch the same copies again and upset the
        // count of landings.
        if (_isFlying)
            return;
        _isFlying = true;
        setShown("Panel_root", false);
        setMaskOpacity(0);
        Node& sky = node("Panel_flight");
        int order = 0;
        for (const Handle<Node>& tile : _tiles) {
            // The handles may have lost their nodes since the preview. One such tile is reported
            // and ends the dialog.
            if (!tile || !tile->parent()) {
                utils::reportException("node is null ");
                return close();
            }
            ++order;
            Node& copy = sky.addChild(tile->clone());
            copy.setWorldPosition(tile->worldPosition());
            WidgetsOf(copy).setShown("Text_count", false);
            // The target is in world coordinates, while moveTo works in those of the copy's
            // parent.
            const Vec2 landing = sky.toLocal(_target);
            // Each copy waits 0.1s longer than the one before, so they leave one by one. The first
            // pops for 0.2s, waits 0.3s and flies for 0.4s, landing after 0.9s; the third lands
            // after 1.1s.
            copy.runAction(act::sequence(act::scaleTo(kPop, 1.1), act::scaleTo(kPop, 1.0),
                                         act::delay(Seconds(0.2 + order * 0.1)),
                                         act::spawn(act::moveTo(kFlight, landing), act::scaleTo(kFlight, kLanded)),
                                         act::call(bind([this] { land(); })), act::removeSelf()));
        }
        // Set after the loop, as the landings come only when the actions run later. A piece that
        // yields nothing has no landing to close the dialog, so it closes here.
        _inFlight = order;
        if (_inFlight == 0)
            close();
    }

    // Runs once for each copy, so the caller hears of every material and not just of the last.
    void land() {
        if (_onArrive)
            _onArrive();
        if (--_inFlight == 0)
            close();
    }

    int _id = 0;
    Vec2 _target;
    Callback<void()> _onArrive;
    // In the order of the preview, which is also the order of departure.
    std::vector<Handle<Node>> _tiles;
    int _inFlight = 0;
    bool _isFlying = false;
};
REGISTER_VIEW(EquipDisassembleConfirmLayer);

} // namespace brim
