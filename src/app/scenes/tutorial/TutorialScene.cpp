// The opening story: seven steps, each a screen of its own, between the first login and the first sight of the base.

#include <set>

#include "app/config/LocalSaveData.h"
#include "app/config/guide/tutorialConfig.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/Application.h"
#include "app/routes/scenes.h"
#include "app/routes/tutorial.h"
#include "app/scenes/cardSheets.h"
#include "app/scenes/tutorial/storyStep.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/stack/BaseScene.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/AnalyticsManager.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/AnimationCache.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/widget/Widget.h"

namespace brim {
namespace {

using namespace tutorialConfig;

constexpr std::string_view kEffectArmatures[] = {"ui/UI_anim/common_effect.armature", "ui/UI_anim/map_ship.armature"};
/// Above the story's screens, below toasts and boxes.
constexpr int kSkipZ = 300;
constexpr Seconds kToWhite = 0.6s;

void report(std::string_view value) {
    AnalyticsManager::onEvent("guide", {{"TotorialData", std::string(value)}});
}

} // namespace

/// Plays the step that the record names, shows the skip while lines are read, and hands over to the city.
class TutorialScene final : public BaseScene {
public:
    void open(const route::TutorialScene&) {
        _sheetsBefore = cardSheets::onCard();
        for (const auto file : kEffectArmatures)
            animationCache().load(file);
    }

    void onEnter() override {
        uiManager().setCurScene(*this);
        if (std::exchange(_hasStarted, true))
            return;
        if (!gLocalSaveData().TotorialSeq)
            report("TotorialStart");
        gLocalSaveData().TotorialSeq = 1;
        gLocalSaveData().save();
        addSkip();
        listen(event::TUTORIAL_END, [this] {
            if (!_noContinue)
                judgeTutorialStory();
        });
        listen(event::TUTORIAL_BUTTON_SHOW, [this] { showSkip(true); });
        listen(event::TUTORIAL_BUTTON_HIDE, [this] { showSkip(false); });
        judgeTutorialStory();
    }

    void onCleanup() override {
        for (const auto file : kEffectArmatures)
            animationCache().unload(file);
        // The story's pictures leave the card with it: those that it brought, once nothing shows them.
        director().betweenFrames(unowned([sheetsBefore = _sheetsBefore] { cardSheets::dropSince(sheetsBefore); }));
    }

private:
    void judgeTutorialStory() {
        const int next = playerinfoMgr().basic().nGuideID1;
        const auto steps = stepArray();
        if (next < 1 || next > static_cast<int>(steps.size())) {
            // The dawn that the last step ends in stays while its screen goes, so that the scene that follows takes
            // none of the story's screens over.
            add<ColorLayer>(kWhite).setZ(kSkipZ);
            UIMgr().popView();
            gApp().enterScene(route::LoadingScene{}, {kToWhite, kWhite});
            report("TotorialEnd");
            return;
        }
        // Popped first: two steps in a row may be screens of one kind, and a push would return to the open one.
        UIMgr().popView();
        const StoryStep& step = steps[next - 1];
        if (step.layerName == StoryStep::Screen::TutorialStoryLayer)
            UIMgr().pushView(route::TutorialStoryLayer{.step = &step});
        else
            UIMgr().pushView(route::TutorialStoryView{.step = &step});
    }

    void addSkip() {
        auto skip = loadLayout("ui/Node/node_tutorail_skip");
        skip->setSize(size());
        doLayout(*skip);
        skip->setZ(kSkipZ);
        skip->setVisible(false);
        _skip = addChild(skip);
        WidgetsOf parts(*_skip);
        parts.node("Panel_mask").setVisible(false);
        parts.setOnTap("Button_skip", bind([this] { skipStory(); }));
    }

    void showSkip(bool isShown) {
        if (_skip)
            _skip->setVisible(isShown);
    }

    void skipStory() {
        auto& basic = playerinfoMgr().basic();
        basic.nGuideID1 = kStepCount - 1;
        report("skip_" + story::stepDigits(basic.nGuideID1));
        WidgetsOf parts(*_skip);
        parts.setShown("Button_skip", false);
        _noContinue = true;
        audio().stopMusic(true);
        Widget& mask = parts.widget("Panel_mask");
        mask.setVisible(true);
        mask.setTouchEnabled(true);
        mask.setSwallowTouches(true);
        mask.setOpacity(0);
        mask.runAction(act::sequence(act::fadeIn(bgFadeTime), act::call(bind([this] {
                                         judgeTutorialStory();
                                         _noContinue = false;
                                         if (Node* skip = _skip.get())
                                             skip->removeFromParent();
                                     }))));
    }

    std::set<std::string> _sheetsBefore;
    Handle<Node> _skip;
    bool _hasStarted = false;
    /// While a skip fades in, the end of a step moves nothing on.
    bool _noContinue = false;
};
REGISTER_SCENE(TutorialScene);

} // namespace brim
