#pragma once

#include "app/config/guide/tutorialConfig.h"
#include "framework/EventMgr.h"

// The opening story's screens and what they tell its scene.
namespace brim {
namespace route {

/// A dialogue step of the story: speakers, lines and the clips between them.
struct TutorialStoryLayer {
    /// What the journeys ask of the open dialogue.
    class Screen {
    public:
        /// A line has settled, and a tap shows the next.
        virtual bool isWaitingForTap() const = 0;

    protected:
        ~Screen() = default;
    };

    /// Lives as long as the process.
    const tutorialConfig::StoryStep* step = nullptr;
};

/// A cutscene step of the story, which plays its clip once.
struct TutorialStoryView {
    /// Lives as long as the process.
    const tutorialConfig::StoryStep* step = nullptr;
};

} // namespace route

namespace event {

/// A step of the story has ended; `nGuideID1` names the next.
BRIM_EVENT(TUTORIAL_END);
/// A line is shown, and the story may be skipped.
BRIM_EVENT(TUTORIAL_BUTTON_SHOW);
/// The story can no longer be skipped.
BRIM_EVENT(TUTORIAL_BUTTON_HIDE);

} // namespace event
} // namespace brim
