/*
 * Binds the menu buttons to their views and keeps their counts and hints current while the display
 * is on stage. On each entry it publishes the bag button's place in the shared fields, sets the
 * skill hint and fills the mail and bag counts, which two events refresh from then on. The
 * alliance count and the call to join an alliance are read again on every poll instead.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/ui/city.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/mail/EmailMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/commander.h"
#include "app/routes/item.h"
#include "app/routes/mail.h"
#include "app/ui/components/Badge.h"
#include "app/ui/hud/PlayerBar.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Placement.h"

namespace brim {

/// The buttons for skills, the bag, mail and the alliance, with their counts and hints.
class MenuBar final : public HudComponent<MenuBar> {
    void wire() override {
        onTap("Button_item", [] { UIMgr().pushView(route::PackageLayer{}); });
        onTap("Button_mail", [] { UIMgr().pushView(route::EmailLayer{}); });
        onTap("Button_alliance", [] { unionMgr().getMyUnion(); });
        onTap("Button_skill", [this] {
            showSkillHint(false);
            UIMgr().pushView(route::skillUsedInfoView{});
        });

        // The two moves are equal and opposite, so each round ends where it began and the endless
        // loop does not drift.
        const auto dip = [](double direction) {
            return act::moveBy(uiConfig::Maincity_unionJoin_time, uiConfig::Maincity_unionJoin_Move_Y * direction);
        };
        node("Image_joinalliance").runAction(act::forever(act::sequence(dip(1), dip(-1))));
    }

    void enter() override {
        publishBag();
        showSkillHint(skillMgr().HasActiveSkill() && !gLocalSaveData().firstOpenSkill);
        // Events that came while the display was off stage were not heard, so the counts are read
        // afresh before listening starts.
        refreshCounts();
        _visit.listenToAny([this] { refreshCounts(); }, event::REFRESH_EMAIL_INFO, event::REFRESH_ITEM_NEW_NUM);
    }

    void poll() override {
        get<Badge>("Badge_alliance").setCount(unionMgr().getTotalNoticeNum());
        setShown("Image_joinalliance", gLocalSaveData().joinAllaince == 0 && !playerDataMgr().isHaveUnion() &&
                                           guideManager().GuideOverFree());
    }

    void refreshCounts() {
        get<Badge>("Badge_mail").setCount(emailMgr().getTotalUnreadNum());
        get<Badge>("Badge_items").setCount(itemMgr().getAllNewItemTipNum());
    }

    // The layout has to run before the button's box is read, or the centre could be that of an
    // earlier placement. Both node fields get the same button and both positions the same world
    // point.
    void publishBag() {
        doLayout(*this);
        Node& bag = node("Button_item");
        shared().btnBag = shared().resPos[PlayerBar::Package] = bag;
        shared().btnBagPos = shared().PackagePos = bag.worldBox().center();
    }

    void showSkillHint(bool isShown) {
        Node& hint = node("unlock_hint");
        hint.setVisible(isShown);
        if (isShown)
            Timeline::of(hint).play("scale_ani");
        else
            Timeline::of(hint).stop();
    }
};
REGISTER_COMPONENT(MenuBar);

} // namespace brim
