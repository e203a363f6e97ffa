/*
 * Lets a member donate to one technology and shows what the donation brings. open() requests the
 * details and draws what is already known; the options stay disabled until an event reports the
 * details. showStars() remembers the lit count in _lit, so showProgress() can redraw the stars
 * without knowing it. tick() follows the cooldown each frame and sets _price, by which press()
 * chooses between buying off the cooldown and donating, and it closes the layer once nothing is
 * left to collect.
 */
#include <cmath>

#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/layers/alliance/techStars.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/rules/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/city.h"
#include "tables/alliance_technology_data.h"
#include "tables/alliance_technology_index.h"

namespace brim {
namespace {

// Buttons and server positions count from 1 to this number.
constexpr int kOptions = 3;
/// The stars stand centred on a row this wide, this far apart.
constexpr double kStarRow = 350;
constexpr double kStarGap = 45;
// Colour of a cooldown that must be bought off before the next donation; the other colour marks
// one that still lets the member donate.
constexpr Color kBlocking{255, 0, 0, 255};
constexpr Color kOpen{144, 233, 144, 255};

} // namespace

/// Donating to one technology: its effect now and next, its points and stars, the member's cooldown, and the three
/// options that the server offers. It closes once the technology is ready for research.
class UnionTechDonate final : public BasicLayer {
public:
    void open(const route::UnionTechDonate& route) {
        _id = route.technology;
        // An unknown id closes the layer before anything is built. The helpers below dereference
        // technology() and rely on this check.
        if (!technology())
            return close();
        initFullUI("ui/Layer/alliance_tech_donate");
        closeOnTap("Panel_donate_bg");
        networkManager().send2Socket(proto::CSGangTechDetailReq{.UnitID = _id});
        const auto& config = *technology()->config;
        Node& model = node("Panel_singlestar");
        // Gives the x of the first star so that the row is centred: with 5 stars, 175 - 112.5 +
        // 22.5 = 85, and steps of 45 put the third star at 175, the middle of 350.
        _stars.build(model, config.Star(), kStarRow / 2 - kStarGap / 2 * config.Star() + kStarGap / 2, kStarGap);
        setImage("Image_icon", std::string(config.icon()) + ".png");
        for (int option = 1; option <= kOptions; ++option)
            onTap(fmt::format("Button_donate_{}", option), [this, option] { press(option); });

        listen(event::GET_DETAIL, [this] {
            showOptions();
            showProgress();
        });
        listen(event::GANGTECH_CURPOINT, [this] { showProgress(); });
        listen(event::GANGTECH_STAR, [this](const TechStar& change) {
            if (change.id == _id)
                showStars(change.star);
        });
        listen<proto::SCTechGongxianResp>([this] { showResult(); });

        showEffects();
        showOptions();
        // Must come before showProgress(), which redraws the stars from _lit; that would still be
        // 0.
        showStars(technology()->netdata.nStar);
        everyFrame([this] { tick(); });
        showProgress();
        _price = 0;
        tick();
    }

private:
    // Searches by id on each call, so the layer holds no pointer into the manager's map.
    const UnionTechnology* technology() const {
        const auto& all = unionMgr().technologies();
        const auto found = all.find(_id);
        return found == all.end() ? nullptr : &found->second;
    }

    int level() const { return technology()->netdata.nLevel; }
    // Null when the table has no level above the current one.
    const table::alliance_technology_data* nextLevel() const { return rules::allianceTechLevel(_id, level() + 1); }

    void showEffects() {
        setText("Text_des", technology()->config->TechInfo());
        const std::string now = level() > 0 ? rules::allianceTechEffect(_id, level()) : "0";
        const std::string next = nextLevel() ? rules::allianceTechEffect(_id, level() + 1) : "????";
        node("Image_current").get<TextBlock>("Text_value").setString(now);
        node("Image_next").get<TextBlock>("Text_value").setString(next);
    }

    // Takes the 1-based number of a button. Null means the details have not come, the server
    // offers fewer options, or the place holds the null resource type. With two offers, number 3
    // gives null and number 2 reads index 1.
    const proto::GangTechGongXianItem* option(int number) const {
        const auto& detail = technology()->detail;
        if (!detail || number > std::ssize(detail->vGongxianRes))
            return nullptr;
        const auto& offered = detail->vGongxianRes[static_cast<size_t>(number - 1)];
        return offered.nResType == ProtocolConst::GAME_RESOURCE_TYPE_NULL ? nullptr : &offered;
    }

    // A button without an offer is grey, takes no touch and shows question marks in place of
    // numbers.
    void showOptions() {
        for (int number = 1; number <= kOptions; ++number) {
            WidgetsOf button(node(fmt::format("Button_donate_{}", number)));
            const auto* offered = option(number);
            auto& widget = dynamic_cast<Widget&>(button.root());
            widget.setGrey(!offered);
            widget.setTouchEnabled(offered != nullptr);
            button.setShown("Image_gold_0", offered != nullptr);
            // Plain integers, as the server gives them.
            button.setText("num_gold", offered ? std::to_string(offered->nValue) : "????");
            button.setText("num_score", offered ? std::to_string(offered->nPlayerGet) : "???");
            button.setText("num_honor", offered ? std::to_string(offered->nGangGet) : "????");
            if (offered)
                button.setImage("Image_gold_0", uiConfig::ResIconArray[offered->nResType]);
        }
    }

    void showProgress() {
        const auto* next = nextLevel();
        const int points = technology()->netdata.nCurGongxian;
        const int target = next ? next->Points() : 0;
        setText("Text_count", fmt::format("{}/{}", utils::thousands(points), utils::thousands(target)));
        // 300 of 1200 points fills a quarter of the bar. Without a target the bar is full, which
        // also avoids dividing by zero.
        bar("Image_bar").setFraction(target > 0 ? static_cast<double>(points) / target : 1);
        // Pulsing depends on the technology's data, so the stars are shown again with the same
        // count when the points change.
        showStars(_lit);
    }

    void showStars(int lit) {
        _lit = lit;
        _stars.show(lit, rules::isStarPulsing(*technology()->config, technology()->netdata));
    }

    // Null when there are no alliance details, when the id is 0, or when the countdown is no
    // longer known.
    const Countdown* cooldown() const {
        const auto* details = unionMgr().ganginfo();
        if (!details || details->nTechGongxianCDID == 0)
            return nullptr;
        return cdMgr().find(details->nTechGongxianCDID).get();
    }

    void tick() {
        const Countdown* wait = cooldown();
        setShown("Image_cdbg", wait != nullptr);
        if (!wait) {
            _price = 0;
            // No rounded-up time equals -1, so the next cooldown is drawn in its first frame.
            // While one runs, the label changes once a second: 12.4 and 12.1 both round up to 13
            // and draw once, 11.9 gives 12 and draws again.
            _secondsShown = -1;
        } else if (const double whole = std::ceil(wait->nLeftTime); std::exchange(_secondsShown, whole) != whole) {
            const bool isBlocking = unionMgr().ganginfo()->nTechGongxianCDRed == 1;
            auto& label = text("time_cd");
            label.setString(utils::durationText(wait->nLeftTime));
            label.setTextColor(isBlocking ? kBlocking : kOpen);
            // Worked out together with the label, so price and shown time match. A cooldown that
            // does not block costs 0, which press() takes as leave to donate.
            _price = isBlocking ? rules::donationCooldownPrice(wait->nLeftTime) : 0;
        }
        const auto& state = technology()->netdata;
        const auto* next = nextLevel();
        // Closes at the last level, or when the points equal the target and all stars are lit.
        // Both are needed: full points with a star missing keep the layer open.
        if (!next || (state.nCurGongxian == next->Points() && state.nStar == technology()->config->Star()))
            close();
    }

    void press(int number) {
        const Countdown* wait = cooldown();
        // A price alone is not enough, since the cooldown may have ended after the last tick; the
        // press then counts as a donation.
        if (_price != 0 && wait) {
            // The id is copied because the confirm view can outlast the countdown that wait points
            // to.
            const int cdID = wait->_id;
            UIMgr().pushView(route::BuyConfirmSwishingView{
                .callback = bind([this, cdID] {
                    // Looked up again on confirming: if the countdown ended meanwhile, nothing is
                    // sent. Otherwise the time left at that moment goes out, rounded up, so 12.4
                    // becomes 13.
                    if (const auto still = cdMgr().find(cdID))
                        networkManager().send2Socket(proto::CSUseGoldspeedToolReq{
                            .nCDID = cdID, .nLeftTime = static_cast<int>(std::ceil(still->nLeftTime))});
                }),
                .price = static_cast<double>(_price),
                .message = getText("buyClearBuildingCD")});
            return;
        }
        const auto* offered = option(number);
        if (!offered)
            return;
        // Keeps a copy of the offer as it was when pressed, because showResult() takes the amounts
        // from here and not from the answer.
        _pressed = *offered;
        networkManager().send2Socket(proto::CSTechGongxianReq{.UnitID = _id, .nPos = number});
    }

    void showResult() {
        // An answer that arrives before any donation was pressed here has no amounts to show.
        if (!_pressed)
            return;
        UIMgr().pushView(
            route::NoticeLayer{.str = getText("Alliancedonate_result", _pressed->nPlayerGet, _pressed->nGangGet),
                               .type1 = NoticeKind::helpedTips});
    }

    int _id = 0;
    TechStars _stars;
    int _lit = 0;
    double _secondsShown = -1;
    int64_t _price = 0;
    // Empty until the first donation is sent, then the offer pressed last.
    std::optional<proto::GangTechGongXianItem> _pressed;
};
REGISTER_VIEW(UnionTechDonate);

} // namespace brim
