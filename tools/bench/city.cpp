#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesMeasured = 180;

/// The largest base, with builders, a batch and a repair running on top of its mines.
class BusyCity : public StandInPlayer {
public:
    BusyCity() : StandInPlayer("city-server") {
        for (const char* order : {"rent-builder 864000", "level 1 20", "level 27 20", "upgrade 1", "upgrade 27",
                                  "produce 28 90000001 20", "ships 90000001 50 10", "repair 90000001 10"})
            try {
                command(order);
            } catch (const std::exception& refusal) {
                fmt::print("the stand-in refuses \"{}\": {}\n", order, refusal.what());
            }
        // Twenty seconds, so that every pool has what it gives out again and again.
        steps(1200);
    }
};

} // namespace

FIGURES(city) {
    BusyCity city;
    reportFrames("city of the largest base, at rest", city.measureFrames(kFramesMeasured));

    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    reportFrames("city of the largest base, while dragging", city.measureFrames(kFramesMeasured, [&](int frame) {
        const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
        input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
    }));
    input().injectTouch(TouchPhase::Ended, middle);

    atMost("city of the largest base: textures on the card", static_cast<double>(Texture::usage().bytes) / (1 << 20),
           128, "MB");
}

} // namespace brim::bench
