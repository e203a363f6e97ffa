/*
 * Times a cold start in two spans: from before the director exists to the end of the first drawn
 * frame, then the preload run to its end.
 */
#include <chrono>

#include "app/Client.h"
#include "app/data/GlobalManager.h"
#include "framework/Audio.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/scene/Director.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

Seconds timeSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::steady_clock::now() - start;
}

} // namespace

/// Measured once, since only a cold start tells.
FIGURES(startup) {
    auto start = std::chrono::steady_clock::now();
    Director director({.designSize = Client::designSizeFor({}), .isOffscreen = true});
    const ScriptedBridge phone;
    const Audio audio(Mixer::Output::Silent);
    Client client({});
    client.start();
    director.update(0s);
    director.draw();
    atMost("from the start to the first frame", timeSince(start).count(), 1, "s");

    start = std::chrono::steady_clock::now();
    // Starts at one because the call that ends the loop is not counted in its body: 90 calls make
    // 89 passes and 90 frames, which add 1.5 s to the measured time.
    int frames = 1;
    while (!globalManager().appPreload().isDone())
        ++frames;
    atMost("the preload, with a frame at 60 Hz after each item", timeSince(start).count() + frames / 60.0, 3, "s");
}

} // namespace brim::bench
