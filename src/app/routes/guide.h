#pragma once

#include "app/config/guide/GuideStep.h"
#include "framework/EventMgr.h"

namespace brim {

/// What the guide hands to either of its overlays.
struct GuideOverlayArgs {
    static constexpr Seconds kReleaseDelay{0.2};

    /// Lives as long as the process.
    const GuideStep* guideData = nullptr;
    /// To be called when the overlay closes.
    Callback<void()> endcb;
    /// To be called when the step's wait ends, or when the overlay closes before that.
    Callback<void()> endCamera;
    /// To be called `kReleaseDelay` after the overlay opens, on its own timer.
    Callback<void()> releaseFunc;
};

namespace route {

/// Darkens all but the widget that the player is to use.
struct GuideView : GuideOverlayArgs {};
/// The guide's dialogue.
struct GuideGirlLayer : GuideOverlayArgs {};

} // namespace route

namespace event {

/// The player has done what the steps of this end list wait for.
BRIM_EVENT(GUIDE_END, GuideList);
/// The host should run this trigger list.
BRIM_EVENT(GUIDE_START, GuideList);
/// The server has finished a batch of ships; with the end list of the steps that wait for that.
BRIM_EVENT(PRODUCE_END, GuideList);

} // namespace event
} // namespace brim
