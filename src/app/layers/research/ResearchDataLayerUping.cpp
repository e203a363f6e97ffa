/*
 * Follows one research countdown until it is gone, and offers to shorten it with items or end it
 * for credits. The countdown's id is read once on opening; follow looks it up on each frame,
 * redraws the bar and the price, and closes the view when the lookup fails.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/research/TechnologyLayer.h"
#include "app/layers/research/research.h"
#include "app/routes/common.h"
#include "app/routes/research.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "protocol/city.h"

namespace brim {

/// The technology under research: its countdown, speed-up items, and the rest of it at once for credits. It closes
/// when the countdown is gone.
class ResearchDataLayerUping final : public TechnologyLayer {
public:
    void open(const route::ResearchDataLayerUping& route) {
        initTechnology("ui/Layer/city_build_tech_3_speedup", route.technology);
        // Fixed for the life of the view, so when this countdown ends the view closes rather than
        // move on to another.
        _cdID = research::researchCdID();
        showGains(research::powerAt(technology(), level() + 1) - research::powerAt(technology(), level()), level(),
                  level() + 1);
        onTap("Button_speedup",
              [this] { utils::createAccerateView(paramsConfig::accerateEnum::tech_Research_Speedup, _cdID); });
        onTap("Button_buy", [this] { offerFinish(); });
        everyFrame([this] { follow(); });
        follow();
    }

private:
    void follow() {
        const auto work = cdMgr().find(_cdID);
        if (_cdID == 0 || !work)
            return close();
        // Stores the new second and compares the old one in a single step: 61.9 and 61.2 seconds
        // left both floor to 61, so the bar and the text are redrawn once for the two.
        if (const double whole = std::floor(work->nLeftTime); std::exchange(_secondsShown, whole) != whole) {
            bar("Bar_time").setFraction(work->fraction());
            setText("Bar_time", utils::durationText(whole));
            // The price can stay the same over several seconds, so its label is written only on a
            // change.
            if (const double price = rules::creditsToFinish(whole); price != _price) {
                _price = price;
                setText("Text_price", utils::thousands(price));
            }
        }
    }

    void offerFinish() {
        const auto work = cdMgr().find(_cdID);
        if (!work)
            return close();
        // Rounded up here, while the label works from the second rounded down: with 61.2 seconds
        // left the label prices 61 and the offer 62.
        const double price = rules::creditsToFinish(std::ceil(work->nLeftTime));
        const auto finish = [this] {
            // Looked up again on confirmation, because time passes while the question is open. The
            // request carries what is left then, and nothing is sent if the countdown has ended
            // meanwhile.
            const auto work = cdMgr().find(_cdID);
            if (!work)
                return;
            networkManager().send2Socket(proto::CSUseGoldspeedToolReq{
                .nCDID = _cdID, .nLeftTime = static_cast<int>(std::ceil(work->nLeftTime))});
            audio().playSound("sound/common_buyitem.wav");
        };
        UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("rescueConfirmSpeedUpText"),
                                                     .caption = getText("rescueConfirmSpeedUpTipsText"),
                                                     .price = price,
                                                     .callback = bind(finish),
                                                     .cdID = _cdID});
    }

    int _cdID = 0;
    // Starts at -1, which no time left floors to while the countdown still has time, so the first
    // call draws.
    double _secondsShown = -1;
    double _price = -1;
};
REGISTER_VIEW(ResearchDataLayerUping);

} // namespace brim
