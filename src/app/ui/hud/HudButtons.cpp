#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/battle.h"
#include "app/routes/item.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/effects.h"
#include "app/ui/hud/HudComponent.h"
#include "app/util/times.h"
#include "platform/animation/Timeline.h"
#include "protocol/alliance.h"
#include "tables/productid_data.h"

// The buttons that come and go over the base and the world map alike.
namespace brim {
namespace {

/// Null unless the player has just joined, and can still take up the leader's invitation to move.
const UnionMgr::Summary* invitingAlliance() {
    const auto& basic = playerinfoMgr().basic();
    const bool isInvited = playerDataMgr().isHaveUnion() && basic.nJustInGang == 1 &&
                           itemMgr().getItemCountByID(ItemId::kAllianceRelocation) > 0 && !unionMgr().isCommander();
    return isInvited ? unionMgr().getMyUnionData() : nullptr;
}

const StorePack* recommendedPack() {
    const auto& packs = playerinfoMgr().pkgRmbList;
    const auto pack = packs.find(playerinfoMgr().sTuijian());
    return pack != packs.end() ? &pack->second : nullptr;
}

/// The screen's layout that holds this node.
Node* maskOf(Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (Node* mask = ancestor->findChild("Image_alarm_mask"))
            return mask;
    return nullptr;
}

} // namespace

/// Shows while the player is under attack, lighting the screen's edges, and opens the list of attacks.
class AttackAlarm final : public HudComponent<AttackAlarm> {
    void wire() override {
        onTap("Button_alarm", [] { UIMgr().pushView(route::BeAttackingListLayer{}); });
        _pollsWhileHidden = true;
    }

    void enter() override {}

    void leave() override { stop(); }

    void poll() override {
        const bool isUnderAttack = battleDataMgr().isBeAttacking();
        if (isUnderAttack == isVisible())
            return;
        if (!isUnderAttack)
            return stop();
        setVisible(true);
        if (Node* mask = maskOf(*this)) {
            mask->setVisible(true);
            utils::doAlarmAction(*mask);
        }
        Timeline::of(node("Button_alarm")).play("ani");
    }

    void stop() {
        setVisible(false);
        if (Node* mask = maskOf(*this)) {
            mask->setVisible(false);
            mask->stopAllActions();
        }
        Timeline::of(node("Button_alarm")).stop();
    }
};
REGISTER_COMPONENT(AttackAlarm);

/// The alliance's requests for help.
class HelpButton final : public HudComponent<HelpButton> {
    void wire() override {
        onTap("Button_help", [] { UIMgr().pushView(route::UnionCDList{}); });
        _pollsWhileHidden = true;
    }

    void enter() override {}

    void poll() override {
        const int requests = playerinfoMgr().basic().nNeedGangHelp;
        setVisible(requests > 0);
        get<Badge>("Badge_help").setCount(requests);
    }
};
REGISTER_COMPONENT(HelpButton);

/// The leader's invitation, which opens the bag at the item that moves the base.
class AllianceInvite final : public HudComponent<AllianceInvite> {
    void wire() override {
        onTap("Button_invite", [] {
            networkManager().send2Socket(proto::CSSetJustInGangReq{.nJustInGang = 0});
            UIMgr().pushView(route::PackageLayer{ItemId::kAllianceRelocation});
        });
        _pollsWhileHidden = true;
    }

    void enter() override {}

    void poll() override {
        const auto* alliance = invitingAlliance();
        if (alliance && !isVisible()) {
            setText("Text_content", getText("inviteUnionTips", alliance->strLeader));
            get<Portrait>("Image_headicon").showWithoutTap(playerDataMgr().getCommanderIconID());
        }
        setVisible(alliance != nullptr);
    }
};
REGISTER_COMPONENT(AllianceInvite);

/// The store's recommended pack and the time it is offered for. It shows once the guide is over.
class SalePack final : public HudComponent<SalePack> {
    void wire() override {
        onTap("Button_pack", [] { UIMgr().pushView(route::ProductPopupView{}); });
        _pollsWhileHidden = true;
    }

    void enter() override {
        refresh();
        _visit.listen(event::RMBSHOP_TUIJIANID, [this] { refresh(); });
    }

    void poll() override {
        if (const StorePack* pack = recommendedPack()) {
            const std::string time = utils::shortDurationText(pack->nLeftTime);
            if (time != _shownTime)
                setText("Text_time", _shownTime = time);
        }
    }

    void refresh() {
        const StorePack* pack = recommendedPack();
        const auto* product = pack ? table::productid_data::find(pack->sId) : nullptr;
        setVisible(product && guideManager().GuideOver());
        if (product)
            setImage("Image_icon", fmt::format("{}.png", product->Main_layer_icon()));
    }

    std::string _shownTime;
};
REGISTER_COMPONENT(SalePack);

} // namespace brim
