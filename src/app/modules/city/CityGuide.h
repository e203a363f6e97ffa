#pragma once

#include "app/data/guide/GuideManager.h"
#include "app/modules/city/CityComponent.h"
#include "platform/base/Scheduler.h"

namespace brim {

class Node;

/// The city as a host of the new-player guide: it moves the camera as each step asks before the step's overlay opens,
/// keeps the player's hands off meanwhile, and plays the server's part while the guide is offline.
class CityGuide final : public CityComponent {
public:
    explicit CityGuide(City& city);

    /// Runs the step of this trigger list that is due. True if that scrolls to a building or to the star gate.
    bool gudieStep(const GuideList& triggers = guideConfig::mainCityLayerArray);

    void enter() override;
    void exit() override;

private:
    GuideHost host();
    void setPlayerFree(bool isFree);
    Vec2 placeOf(int slot) const;

    void runScript(DueGuideStep due);
    void resumeStory(const GuideStep& step);
    void followActor(DueGuideStep due);

    /// Acts after the wait that the list gives for the open step, unless another screen hosts the guide.
    void whenDue(const GuideList& list, Callback<void()> action);
    void onGuideEnd(const GuideList& ends);

    /// The markers and actors of the opening story. Null in a city that was built after the guide.
    Handle<Node> _story;
    Handle<Node> _storyOverlay;
    /// The overlays of this host that are open.
    int guideCounter = 0;
    /// The look for a step that each entry starts: its end cancels it, so that the entries of a city that stays covered
    /// leave none behind.
    TimerId _firstStep{};
};

} // namespace brim
