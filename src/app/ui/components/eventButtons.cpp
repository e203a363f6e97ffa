// The round buttons at the edge of the city and the world map. Each shows and hides itself, and never during the guide.

#include <cmath>
#include <limits>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/config/ui/alliance.h"
#include "app/data/benefit/BenefitMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/benefit.h"
#include "app/routes/city.h"
#include "app/routes/store.h"
#include "app/routes/throne.h"
#include "app/ui/components/Badge.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// The phase of the throne war, and the time until the next.
class ThroneWarButton final : public ComponentOf<ThroneWarButton> {
    // The last tip drives everything: refresh() stores it and sets the look, each tick counts down
    // to its nToTime, and a tap reads its nState at that moment to choose the screen.
    void wire() override {
        onTap("Panel_button", [this] {
            if (_tip.nState == WangzuoTipState_B1)
                UIMgr().pushView(route::MerchantLock{route::MerchantLock::ThroneWar});
            else
                UIMgr().pushView(route::ThroneWarRank{});
        });
        observe(store::UpdateThroneWarTipInfo, [this](const proto::WangzuoTip& tip) { refresh(tip); });
        setTicking(true);
    }

    void refresh(const proto::WangzuoTip& tip) {
        // These index throneWarTipState, from 1. P1 gives 2 and P2 gives 3; every other state, B1
        // and B2 among them, shares the look of 1.
        enum { Waiting = 1, Fighting, Guarding };
        _tip = tip;
        // No real second equals the minimum, so the next tick writes the countdown for the new tip
        // even if the same number was shown before.
        _shownSecond = std::numeric_limits<int64_t>::min();
        setVisible(tip.nState != WangzuoTipState_NotShow && guideManager().GuideOver());
        const auto look = uiConfig::throneWarTipState[tip.nState == WangzuoTipState_P1   ? Fighting
                                                      : tip.nState == WangzuoTipState_P2 ? Guarding
                                                                                         : Waiting];
        setImage("Image_icon", look.icon);
        // B2 keeps the waiting icon but has a title of its own. The short name is handed to
        // whichever text is chosen.
        setText("Text_title", getText(tip.nState == WangzuoTipState_B2 ? "thronewar_icon_teleport" : look.textKey,
                                      tip.sGangShortName));
    }

    /// Rewritten only when its second changes, into kept text.
    void onTick(Seconds) override {
        const double left = _tip.nToTime - gameTime();
        // With 12.7 left the second is 12, and 12.1 changes nothing; at 11.9 it becomes 11 and the
        // text is written. Floor also tells 0.5 from -0.5, which a bare cast would both turn into
        // 0.
        const auto second = static_cast<int64_t>(std::floor(left));
        if (second == _shownSecond)
            return;
        _shownSecond = second;
        formatTextInto(_countdown, "%s", utils::durationText(left));
        setText("Text_CD", _countdown);
    }

    proto::WangzuoTip _tip;
    int64_t _shownSecond = std::numeric_limits<int64_t>::min();
    std::string _countdown;
};
REGISTER_COMPONENT(ThroneWarButton);

/// The cumulative-purchase event, while one runs.
class PurchaseEventButton final : public ComponentOf<PurchaseEventButton> {
    void wire() override {
        onTap("Panel_button", [] { UIMgr().pushView(route::CMulativePurchaseLayer{}); });
        observe(store::BUY_DIAMOND_REWARD, [this](int endTime) {
            _endTime = endTime;
            setVisible(endTime > 0 && guideManager().GuideOver());
        });
        setTicking(true);
    }

    // Taken afresh from the end time on each tick, so there is no running count that could drift
    // away from gameTime().
    void onTick(Seconds) override { setText("Text_time", utils::shortDurationText(_endTime - gameTime())); }

    // On the clock of gameTime(). Zero or less means that no event runs, and hides the button.
    int _endTime = 0;
};
REGISTER_COMPONENT(PurchaseEventButton);

/// The benefit centre, with the number of rewards that wait there.
class BenefitButton final : public ComponentOf<BenefitButton> {
    void wire() override {
        onTap("Panel_button", [] { UIMgr().pushView(route::MainBenefit{}); });
        listen(event::REFRESH_BENEFIT, [this] { refresh(); });
        // The event tells of later changes, so the first state has to be fetched here.
        refresh();
    }

    // Asks the managers for both the guide and the count, so the event itself needs to carry
    // nothing.
    void refresh() {
        setVisible(guideManager().GuideOver());
        get<Badge>("Image_new").setCount(benefitMgr().getTotalCanGetBenefitNum());
    }
};
REGISTER_COMPONENT(BenefitButton);

} // namespace brim
