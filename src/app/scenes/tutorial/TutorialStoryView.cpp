// A cutscene of the opening story: its clip plays once with its sound cues, and the step ends.

#include "app/config/ui/common.h"
#include "app/routes/tutorial.h"
#include "app/scenes/tutorial/StoryEffects.h"
#include "app/scenes/tutorial/storyStep.h"
#include "app/ui/BasicLayer.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Placement.h"

namespace brim {

/// A cutscene step, which takes no taps.
class TutorialStoryView final : public BasicLayer {
public:
    void open(const route::TutorialStoryView& route) {
        _step = route.step;
        Node& root = initFullUI(std::string("ui/Layer/").append(_step->uiRes));
        root.setSize({size().width, uiConfig::Layer_Height(size())});
        doLayout(root);
        // Taps change nothing, and reach nothing below.
        swallowTouch = true;
    }

    void onEnter() override {
        BasicLayer::onEnter();
        if (!story::beginsNow(_hasStarted, _step))
            return;
        Timeline& timeline = Timeline::of(layout());
        timeline.onFrameEvent(bind([](Node&, std::string_view text) { story::playSoundEvents(text); }));
        timeline.onLastFrame(bind([this] {
            Timeline::of(layout()).onLastFrame(nullptr);
            after(tutorialConfig::textWaitTime, [this] { endTour(); });
        }));
        timeline.play(_step->anim);
    }

private:
    void endTour() {
        // Forgotten first, so that the step ends once.
        if (const auto* step = std::exchange(_step, nullptr))
            story::endStep(*this, *step, story::StepScreen::cutscene);
    }

    const tutorialConfig::StoryStep* _step = nullptr;
    bool _hasStarted = false;
};
REGISTER_VIEW(TutorialStoryView);

} // namespace brim
