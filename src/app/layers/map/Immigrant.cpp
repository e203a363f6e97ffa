/*
 * Shows the conditions for moving to another kingdom and starts the move. refresh() compares the
 * player's items and resources with the cost from the route, draws the result and keeps it in
 * _check; immigrate() acts on that stored result when the button is tapped. The move itself is a
 * callback held in the shared fields, which this screen only calls.
 */
#include <array>

#include "app/config/text.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/benefit.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/routes/store.h"
#include "app/rules/immigration.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "protocol/ProtocolConst.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr std::string_view kOpenSound = "sound/immigrant_open.mp3";
constexpr std::string_view kImmigrationPack = "immigrationpack";

// Pairs a resource type with the name of the text widget that shows its cap.
struct ResourceLabel {
    int type;
    const char* name;
};
constexpr std::array kResourceLabels{
    ResourceLabel{GAME_RESOURCE_TYPE_CRYSTAL, "num_crystal"}, ResourceLabel{GAME_RESOURCE_TYPE_ELEC, "num_elec"},
    ResourceLabel{GAME_RESOURCE_TYPE_GAS, "num_gas"}, ResourceLabel{GAME_RESOURCE_TYPE_ANTIMASTER, "num_antimatter"}};

} // namespace

/// What another kingdom asks of an immigrant: its permits, owned against needed, and the most of each resource that
/// he may bring. Its button moves the base once the player has the permits, after a warning when he holds more.
class Immigrant final : public BasicLayer {
public:
    void open(const route::Immigrant& route) {
        initUI("ui/Layer/worldmap_immigrant_condition");
        _cost = route.cost;
        closeOnTap("Panel_bg");
        onTap("Button_info", [] {
            UIMgr().pushView(route::BenefitInfo{.text = getText("worldmap_immigrant_info"),
                                                .title = getText("worldmap_immigrant_info_title")});
        });
        onTap("Button_immigrant", [this] { immigrate(); });
        // A bag event repeats the whole comparison, so permits gained while the screen is open
        // count without reopening it.
        listen(event::CHECK_BAG_INFO, [this] { refresh(); });
        refresh();
        audio().playSound(kOpenSound);
    }

private:
    void refresh() {
        const int owned = itemMgr().getItemCountByID(_cost.nItemID);
        std::array<int64_t, rules::kResourceKinds> stock{};
        // The stock is indexed by resource type, which lets the label loop below use a label's
        // type directly as the index.
        for (int type = 0; type < rules::kResourceKinds; ++type)
            stock[static_cast<size_t>(type)] = playerinfoMgr().resource(type).nValue;
        _check = rules::checkImmigration(owned, _cost.nNeedCnt, _cost.vResMaxReserve, stock);

        setText("Text_num", getText("worldmap_immigrant_condition7", utils::thousands(_cost.nNeedCnt)),
                _check.hasPermits ? "met" : "short");
        get<ItemTile>("FileNode_item").showItem(_cost.nItemID);
        const auto* item = table::items_Item::find(_cost.nItemID);
        setText("Text_itemtitle", item ? std::string(item->name()) : std::string());
        setText("Text_itemnum", getText("MainCityMenuHaveTips", owned));

        // The sum is wider than the int caps: two caps of 2000000000 make 4000000000, which would
        // overflow a 32-bit int.
        long long total = 0;
        for (const int cap : _cost.vResMaxReserve)
            total += cap;
        setText("Text_res", getText("worldmap_immigrant_condition1", utils::abbreviate(static_cast<double>(total))));
        for (const auto& [type, name] : kResourceLabels) {
            const std::optional<int> cap = rules::capOf(_cost.vResMaxReserve, type);
            // Holding exactly the cap is allowed: with a cap of 500, a stock of 500 stays plain
            // and 501 is marked. A type without a cap shows "-" and is not marked.
            const bool isOver = cap && stock[static_cast<size_t>(type)] > *cap;
            setText(name, cap ? utils::abbreviate(*cap) : "-", isOver ? "short" : "text");
        }
        // The pass and fail marks follow the resource caps alone; missing permits show in the
        // style of Text_num.
        setShown("Image_failed", _check.isOverCap);
        setShown("Text_failed", _check.isOverCap);
        setShown("Image_pass", !_check.isOverCap);
        setShown("Text_pass", !_check.isOverCap);
    }

    // Permits come first, since without them the move cannot start and the player is led to the
    // pack instead. Being over a cap only asks for confirmation.
    void immigrate() {
        if (!_check.hasPermits) {
            UIMgr().showMessageBox(getText("node_servermap_starzone7"), [] {
                UIMgr().pushView(route::ProductPopupView{.packKey = std::string(kImmigrationPack), .flag = true});
            });
            return;
        }
        if (_check.isOverCap) {
            // runMove() is static, so this callback holds no pointer to the screen and does not
            // depend on it still being open.
            UIMgr().showMessageBox(getText("node_servermap_starzone8"), [] { runMove(); });
            return;
        }
        runMove();
        close();
    }

    /// The move that the placement left waiting; it stays for another try.
    static void runMove() {
        // With no move waiting the callback is empty and nothing is called.
        if (const auto& move = shared().immgrantMoveCallBack)
            move();
    }

    proto::SCImmigrantCostResp _cost;
    rules::ImmigrationCheck _check;
};
REGISTER_VIEW(Immigrant);

} // namespace brim
