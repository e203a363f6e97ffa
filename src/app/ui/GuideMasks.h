#pragma once

#include "app/data/guide/GuideManager.h"
#include "platform/base/Current.h"
#include "platform/scene/RenderTexture.h"

namespace brim {

/// The guide's two dark overlays: one with windows over what the player must touch, and one that takes every touch. At
/// most one of them is on the running scene.
class GuideMasks : public Current<GuideMasks> {
public:
    /// Cuts windows where the panel has its children "Image_mask" and, if it has one, "Image_mask1".
    void LayerMask(const Node& guidePanel);
    void showMaskSprite(bool blockerOnly = false);
    void hideMaskSprite();

private:
    RenderTexture& windowMask();
    Node& touchBlocker();

    Ref<RenderTexture> _windowMask;
    Ref<Node> _touchBlocker;
};

inline GuideMasks& guideMasks() {
    return GuideMasks::current();
}

/// Plays the step of `triggers` that is due now, or takes the masks away when none is; says whether one was due.
bool playDueGuideStep(const GuideList& triggers, GuideHost host = {});
/// Hands `ends` to the guide once the wait it asks for has passed, on the host's own timer, and then what it made of
/// them to `then`.
void endGuideAfterWait(Node& host, const GuideList& ends, Callback<void(GuideEndResult)> then);
/// The same, for a screen that then plays its next step when one has ended.
void endGuideThenStep(Node& host, const GuideList& ends, Callback<void()> nextStep);

} // namespace brim
