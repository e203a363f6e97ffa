#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/times.h"

namespace brim {
namespace {

struct Difficulty {
    std::string_view button;
    /// The wormhole must stay open longer than this.
    double above;
};

constexpr Difficulty kDifficulties[] = {
    {"Button_easy", 15 * 60}, {"Button_normal", 60 * 60}, {"Button_hard", 4 * 3600}, {"Button_hell", 8 * 3600}};

} // namespace

/// How hard a wormhole's exploration is to be; each difficulty needs the wormhole open for longer.
class YiJiInfoView final : public BasicLayer {
public:
    void open(const route::YiJiInfoView& route) {
        layerOrder = zOrder::kPopUp;
        swallowTouch = false;
        initUI("ui/Layer/worldmap_relic_info_0");
        closeOnTap("Panel_bg");
        _left = route.nYijiLeft.value_or(0);
        _isKnown = route.nYijiLeft.has_value();
        for (int level = 1; level <= static_cast<int>(std::size(kDifficulties)); ++level)
            onTap(kDifficulties[level - 1].button, [this, level, choose = route.callback] {
                close();
                if (choose)
                    choose(level);
            });
        everyFrame([this](Seconds) { follow(_clockStep().count()); });
        follow(0);
    }

private:
    void follow(double elapsed) {
        _left -= elapsed;
        const double seconds = std::ceil(_left);
        if (seconds == _shownSeconds)
            return;
        const bool isFirst = !_shownSeconds;
        _shownSeconds = seconds;
        for (const Difficulty& difficulty : kDifficulties)
            setShown(difficulty.button, seconds > difficulty.above);
        if (_left > 0 && _isKnown)
            setText("Text_closes", getText("WormholeDispearTimesTips", utils::durationText(seconds)));
        else
            setText("Text_closes", getText("WormholeDispearUnkownTips"));
        // Without a known time it shows its title for about a second.
        if (_left <= 0 && !isFirst)
            close();
    }

    double _left = 0;
    utils::ClockStep _clockStep;
    bool _isKnown = false;
    std::optional<double> _shownSeconds;
};
REGISTER_VIEW(YiJiInfoView);

} // namespace brim
