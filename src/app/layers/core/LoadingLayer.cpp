/*
 * Covers the screen with a random tip, then runs the caller's callback once the curtain has fully
 * entered. When opened for a change of layer, it fades and removes itself after the new view
 * reports that it is ready.
 */
#include "app/ui/BasicLayer.h"
#include "app/util/host.h"
#include "platform/action/actions.h"
#include "platform/base/Random.h"

namespace brim {

/// The curtain with a loading tip, behind which the whole stack is swapped.
class LoadingLayer final : public BasicLayer {
public:
    void open(const route::LoadingLayer& route) {
        _onClosed = route.callback;
        setMaskOpacity(0);
        initUI("ui/Layer/main_loading");
        setShown("Image_title_en", utils::isMainOrJPChannel());
        setText("Text_tips", getText(fmt::format("loadingtips_{}", rng().between(1, kTipCount))));
        if (route.isGotoLayer)
            listen(event::VIEW_INIT_FINISH, [this] { runAction(act::sequence(act::fadeOut(1s), act::removeSelf())); });
    }

    void onEnterTransitionFinish() override {
        // Taking the callback out of the member first means that entering again can't run it
        // twice.
        after(0.1s, [this] { std::exchange(_onClosed, {})(); });
    }

private:
    static constexpr int kTipCount = 10;

    Callback<void()> _onClosed;
};
REGISTER_VIEW(LoadingLayer);

} // namespace brim
