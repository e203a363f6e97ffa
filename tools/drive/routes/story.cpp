// The story's screens are opened with a step of the story, by its number: `open TutorialStoryLayer 3` shows the
// bridge's dialogue over the fight.
#include "app/config/guide/tutorialConfig.h"
#include "app/routes/tutorial.h"
#include "tools/drive/Openable.h"

namespace brim::drive {
namespace {

template <class Route>
AnyRoute stepOf(std::span<const Json> fields) {
    const auto steps = tutorialConfig::stepArray();
    const auto number = fields.size() == 1 ? fields[0].asInt() : 0;
    if (number < 1 || static_cast<size_t>(number) > steps.size())
        failWith("the story has no step {}", number);
    Route route;
    route.step = &steps[static_cast<size_t>(number - 1)];
    return AnyRoute(std::move(route));
}

const bool kHasStoryLayer = Catalogue<Openable>::add("TutorialStoryLayer", {stepOf<route::TutorialStoryLayer>});
const bool kHasStoryView = Catalogue<Openable>::add("TutorialStoryView", {stepOf<route::TutorialStoryView>});

} // namespace
} // namespace brim::drive
