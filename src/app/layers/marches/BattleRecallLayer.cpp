#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/marches.h"
#include "app/rules/rallies.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/itemTexts.h"
#include "app/util/times.h"
#include "platform/widget/Bar.h"
#include "platform/widget/Image.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

constexpr int kRecall = 51;

} // namespace

/// Turns a moving own march for home with the recall item, bought when the bag has none; the server decides. The item
/// stands large over the march's way so far and the time it has left.
class BattleRecallLayer final : public BasicLayer {
public:
    void open(const route::BattleRecallLayer& route) {
        initFullUI("ui/Layer/item_use_menu_recall");
        _lineId = route.lineId;
        const auto& rows = table::items_Item::rows();
        const auto item = std::ranges::find(rows, kRecall, &table::items_Item::item_paratype);
        if (item == rows.end())
            return close();
        const auto recall = [this] {
            networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 1, .nID = _lineId});
            close();
        };
        get<Image>("Image_hero").setFrame(std::string(item->item_icon()) + ".png");
        auto& offer = get<ItemOffer>("Panel_item");
        offer.show(*item, bind(recall), bind(recall));
        offer.tile().setBadge(utils::itemRowBadgeText(*item));
        everyFrame([this] { follow(); });
        follow();
    }

private:
    /// Once the march is there, turned or gone there is nothing to recall.
    void follow() {
        const OwnTroop* troop = playerinfoMgr().findTroop(playerinfoMgr().findTrapByLineID(_lineId));
        if (!troop || troop->nCurTime >= troop->nAllTime || troop->nState != ProtocolConst::TROOP_STATE_MOVE)
            return close();
        Bar& bar = get<Bar>("Bar_time");
        bar.setFraction(rules::phaseDone(0, troop->nAllTime, troop->nCurTime));
        bar.setCaption(utils::durationText(std::ceil(troop->nAllTime - troop->nCurTime)));
    }

    int _lineId = 0;
};
REGISTER_VIEW(BattleRecallLayer);

} // namespace brim
