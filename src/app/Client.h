#pragma once

#include <memory>

#include "app/config/BuildSettings.h"
#include "app/config/ServerAddress.h"
#include "app/ui/developer/HotKeys.h"
#include "framework/DataBindingManager.h"
#include "platform/base/Geometry.h"
#include "platform/base/HttpClient.h"

namespace brim {

class MyApp;

/// The game as a process sees it: what outlives a soft restart, and the run of the moment. Whoever starts it (`main`,
/// the journey driver) makes the FileSystem, the Director, a Bridge and the Audio first, and then turns the loop.
class Client : public Owner {
public:
    explicit Client(BuildSettings settings);
    ~Client() override;

    /// Tells of each new run before it enters its first scene.
    Signal<> runCreated;

    /// Starts the first run.
    void start() { startRun(std::nullopt); }
    int runCount() const { return _runCount; }

    /// The screen's size in points for a frame of these pixels. A few phones and tablets have one of their own.
    static Size designSizeFor(std::optional<Size> frame);

private:
    void startRun(std::optional<ServerAddress> preferred);

    BuildSettings _settings;
    HttpClient _http;
    DataBindingManager _store;
    HotKeys _hotKeys;
    std::unique_ptr<MyApp> _app;
    int _runCount = 0;
};

} // namespace brim
