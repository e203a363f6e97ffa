/*
 * Holds one run of the game at a time and replaces it on a restart, and picks the design size for
 * a frame.
 */
#include "app/Client.h"

#include "app/MyApp.h"

namespace brim {

Client::Client(BuildSettings settings) : _settings(std::move(settings)) {}

Client::~Client() = default;

void Client::startRun(std::optional<ServerAddress> preferred) {
    // The old run has to end before the next is made, since its destructor clears scenes and
    // caches that both use.
    _app.reset();
    const auto restart = [this](std::optional<ServerAddress> server) { startRun(std::move(server)); };
    _app = std::make_unique<MyApp>(_settings, std::move(preferred), bind(restart));
    ++_runCount;
    runCreated.emit();
    _app->run();
}

Size Client::designSizeFor(std::optional<Size> frame) {
    constexpr Size kPhone{640, 1136}, kTablet{768, 1024};
    // Only exact sizes match: 1536 by 2048 gives kTablet, and an unknown or absent frame gives
    // kPhone.
    if (frame == kTablet || frame == kTablet * 2)
        return kTablet;
    return frame == Size(640, 960) || frame == Size(750, 1134) ? *frame : kPhone;
}

} // namespace brim
