#include <filesystem>

#include "app/ui/stack/UIManager.h"
#include "devserver/core/Player.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "platform/input/Input.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesMeasured = 180;
/// The frames in which an overlay comes in and its page or hole settles.
constexpr int kFramesToSettle = 120;

/// A new account restarted in the guide's dock sequence: its dialogue opens on the city, offline.
class GuideCity : public StandInPlayer {
public:
    GuideCity()
        : StandInPlayer(forgotten("guide-server"), "skipped", isInGuide, [](server::World& world) {
              world.actOnCurrent([](server::Player& player) { player.basic().nGuideID2 = 3; });
          }) {}

    void settle() { steps(kFramesToSettle); }

    /// A whole tap, as the player's finger gives it.
    void tap(Vec2 place) {
        input().injectTap(place);
        settle();
    }

private:
    static std::string forgotten(const std::string& folder) {
        std::filesystem::remove_all(files::writableFolder() / folder);
        std::filesystem::remove(files::writableFolder() / "hux.config");
        return folder;
    }

    static bool isInGuide() { return isInCity() && UIMgr().findView("GuideGirlLayer"); }
};

} // namespace

FIGURES(guide) {
    GuideCity city;
    city.settle();
    reportFrames("city under the guide's dialogue, at rest", city.measureFrames(kFramesMeasured));

    // The adviser's page hands over to the commander's answer, whose tap ends the dialogue, and the highlight's hole
    // comes over the dock's plot.
    city.tap(screenSize().center());
    city.tap(screenSize().center());
    if (!UIMgr().findView("GuideView"))
        fmt::print("the guide shows no highlight after its dialogue\n");
    reportFrames("city under the guide's highlight, at rest", city.measureFrames(kFramesMeasured));
}

} // namespace brim::bench
