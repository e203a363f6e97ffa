// The guide's overlays are opened with a step of the guide, named by its sequence and its number there:
// `open GuideView 2 2` shows the hole over the crystal mine's plot.
#include "app/routes/guide.h"
#include "app/config/guide/guideConfig.h"
#include "tools/drive/Openable.h"

namespace brim::drive {
namespace {

const GuideStep& stepOf(std::span<const Json> fields) {
    if (fields.size() != 2)
        failWith("give the guide's overlay a sequence and a step");
    const auto sequence = fields[0].asInt(), step = fields[1].asInt();
    if (sequence < 1 || sequence > guideConfig::kSequenceCount)
        failWith("the guide has no sequence {}", sequence);
    const GuideSequence& steps = guideConfig::guideArray.at(static_cast<size_t>(sequence - 1));
    if (step < 1 || static_cast<size_t>(step) > steps.size())
        failWith("sequence {} of the guide has no step {}", sequence, step);
    return steps[static_cast<size_t>(step - 1)];
}

template <class Route>
AnyRoute overlayOf(std::span<const Json> fields) {
    Route route;
    route.guideData = &stepOf(fields);
    return AnyRoute(std::move(route));
}

const bool kHasGuideView = Catalogue<Openable>::add("GuideView", {overlayOf<route::GuideView>});
const bool kHasGuideGirlLayer = Catalogue<Openable>::add("GuideGirlLayer", {overlayOf<route::GuideGirlLayer>});

} // namespace
} // namespace brim::drive
