#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/throne.h"
#include "tables/reward_reward.h"
#include "tables/throne_position_kingpack.h"

namespace brim {

/// The king's gift packs, each with what it holds and how many of its level are left; the king also bestows one from
/// here, while some are left. Every answer about the packs, the gifts from the search among them, redraws the counts.
class ThroneWarKingGift final : public BasicLayer {
public:
    void open(const route::ThroneWarKingGift&) {
        initUI("ui/Layer/thronewar_kingspack");
        closeOnTap("Panel_bg");
        _isKing = playerinfoMgr().isKing();
        _row = node("Panel").clone();
        _give = node("Panel_give").clone();
        get<ScrollView>("ListView").inner().removeAllChildren();
        onTap("Button_record", [] { UIMgr().pushView(route::ThronePackGivenLog{}); });
        listen<proto::SCGovenorPackInfoResp>([this](const proto::SCGovenorPackInfoResp& answer) { show(answer); });
        networkManager().send2Socket(proto::CSGovenorPackInfoReq{.nLevel = 0, .nToPid = 0});
    }

private:
    void show(const proto::SCGovenorPackInfoResp& answer) {
        setShown("ListView", true);
        dataBinding().set(store::TroneWarPackInfo, answer);
        Node& list = get<ScrollView>("ListView").inner();
        const auto& left = answer.stInfo.vLeftCnt;
        for (int level = 1; level <= std::ssize(left); ++level) {
            if (level > std::ssize(_levels))
                _levels.push_back(addLevel(list, level));
            const auto& [row, give] = _levels[level - 1];
            WidgetsOf(*row).setText("Text_num", std::to_string(left[level - 1]));
            if (give) {
                auto& button = WidgetsOf(*give).button("Button_bestow");
                button.setEnabled(left[level - 1] > 0);
                button.setGrey(left[level - 1] <= 0);
            }
        }
    }

    /// The pack's row, with its items four to a line, and for the king its give bar right after it.
    std::pair<Handle<Node>, Handle<Node>> addLevel(Node& list, int level) {
        Node& row = list.addChild(_row->clone());
        const auto* pack = table::throne_position_kingpack::find(level);
        WidgetsOf(row).setText("Text_title", pack ? pack->Name() : "");
        if (const auto* reward = pack ? table::reward_reward::find(pack->kingpack_rewardid()) : nullptr) {
            Node& items = row.get("Panel_items");
            for (size_t i = 0; i < reward->dis().size() && i < reward->num().size(); ++i)
                store::showPackItem(items.addChild(loadLayout("ui/Node/earn_credits_item")), reward->dis()[i],
                                    reward->num()[i]);
        }
        Handle<Node> give;
        if (_isKing) {
            Node& bar = list.addChild(_give->clone());
            WidgetsOf(bar).setOnTap("Button_bestow", bind([level] {
                                        UIMgr().pushView(
                                            route::ThroneSearchPlayer{.kind = "ThronePack", .packLevel = level});
                                    }));
            give = Handle<Node>(bar);
        }
        return {Handle<Node>(row), give};
    }

    bool _isKing = false;
    Ref<Node> _row;
    Ref<Node> _give;
    std::vector<std::pair<Handle<Node>, Handle<Node>>> _levels;
};
REGISTER_VIEW(ThroneWarKingGift);

} // namespace brim
