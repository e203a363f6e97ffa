/*
 * Plays a short notice of gained experience and power and closes itself when the opening animation
 * ends. Two delayed steps accompany it: first the glow with its sound, then a message with the
 * particles to fly, one for each gain that is not zero. The notice takes no touches, so play goes
 * on beneath it.
 */
#include "app/config/ui/rewards.h"
#include "app/routes/rewards.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Timeline.h"

namespace brim {

/// Announces gained experience and power over whatever is open, and has the city's top bar collect them.
class AwardView final : public BasicLayer {
public:
    void open(const route::AwardView& gain) {
        constexpr int kAboveDialogs = 1000;
        layerOrder = kAboveDialogs;
        // Together with the clear mask this leaves the screen below visible and usable while the
        // notice runs.
        swallowTouch = false;
        setMaskOpacity(0);

        Timeline::of(initUI("ui/Node/node_power_exp_up")).play("show").onLastFrame(bind([this] { close(); }));
        showGain("Panel_exp", gain.addExp);
        showGain("Panel_power", gain.addFP);
        // A gain alone stands where its row stands when both are shown: power below the middle, experience above.
        const double shift = gain.addFP == 0 ? kAloneShift : gain.addExp == 0 ? -kAloneShift : 0;
        // The glow moves by the same amount as the rows, so it stays behind them.
        for (const std::string_view name : {"Panel_gains", "Armature_glow"})
            node(name).setPosition(node(name).position() + Vec2(0, shift));
        after(uiConfig::awardAnim_delay, [this] {
            get<Armature>("Armature_glow").play("notice_powexp_bgefff");
            audio().playSound("sound/city_pow_expup_fly.wav");
        });
        // The gain is captured by value because this runs after open has returned and its argument
        // may be gone.
        after(uiConfig::awardAnim_fly_ball,
              [this, gain] { eventMgr().sendMessage(event::ADD_POWER_EXP, particlesOf(gain)); });
    }

private:
    static constexpr double kAloneShift = 30;

    // A gain of 0 hides its row. The plus sign is added only to positive amounts, so 250 reads
    // "+250" and a loss gets no plus.
    void showGain(std::string_view row, int amount) {
        setShown(row, amount != 0);
        WidgetsOf(node(row)).setText("Text_num", (amount > 0 ? "+" : "") + utils::thousands(amount));
    }

    // With both gains each particle starts from its own position; a single one starts from the
    // common centre. Experience also carries the present amount, the maximum and the level, while
    // power leaves those fields at their defaults.
    std::vector<GainParticle> particlesOf(const route::AwardView& gain) const {
        using enum GainParticle::Type;
        const Vec2 alone = uiConfig::powerParStartCenter(size());
        std::vector<GainParticle> particles;
        if (gain.addExp != 0)
            particles.push_back({Exp, "map/png/ui_par_exp.plist",
                                 gain.addFP != 0 ? uiConfig::powerParStartPos1(size()) : alone, gain.addExp,
                                 gain.expNow, gain.expMax, gain.expLv});
        if (gain.addFP != 0)
            particles.push_back({Power, "map/png/ui_par_power.plist",
                                 gain.addExp != 0 ? uiConfig::powerParStartPos2(size()) : alone, gain.addFP});
        return particles;
    }
};
REGISTER_VIEW(AwardView);

} // namespace brim
