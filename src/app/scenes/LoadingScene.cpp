#include "app/routes/Application.h"
#include "app/routes/scenes.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/ColorLayer.h"

namespace brim {

/// The curtain between two scenes, behind which the pictures of the first are let go.
class LoadingScene final : public BaseScene {
public:
    void open(const route::LoadingScene& route) {
        _route = route;
        add<ColorLayer>(kBlack);
    }

    // The loading art is this scene's backdrop: a panel or a question that the scene before handed on stands in front
    // of it, as it will on the scene that comes next.
    void onEnter() override { uiManager().attach(AnyRoute(route::LoadingLayer{}), kArtZ); }

    void onEnterTransitionFinish() override {
        after(kStay, [this] { gApp().enterScene(_route.next, {kFade}); });
    }

private:
    /// Over the black, under every screen.
    static constexpr int kArtZ = 1;
    static constexpr Seconds kStay = 0.6s;
    static constexpr Seconds kFade = 0.6s;

    route::LoadingScene _route;
};
REGISTER_SCENE(LoadingScene);

} // namespace brim
