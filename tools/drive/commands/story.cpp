// Plays the opening story's dialogues as a player would: a tap for each line, once it has settled.

#include "app/routes/tutorial.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/gestures.h"
#include "tools/drive/matching.h"

namespace brim::drive {

/// Waits for the story's dialogue to show a whole line, and taps the screen's middle for the next.
COMMAND("tap-line", "") {
    journey.start();
    journey.await(Journey::kLongPatience, [] {
        const auto* dialogue = UIMgr().find<route::TutorialStoryLayer>();
        if (!dialogue)
            return std::string("the story shows no dialogue");
        return unless(dialogue->isWaitingForTap(), "the story's line has not settled");
    });
    const Vec2 middle(screenSize().width / 2, screenSize().height / 2);
    press(journey, middle);
    release(journey, middle);
    journey.letGameAnswer();
}

} // namespace brim::drive
