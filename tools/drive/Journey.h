#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>

#include "app/config/BuildSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/strings.h"
#include "platform/scene/Node.h"
#include "tools/drive/Happenings.h"
#include "tools/drive/matching.h"

namespace brim {
class ScriptedBridge;
}

namespace brim::server {
class DevServer;
}

namespace brim::drive {

struct JourneyOptions {
    /// Where the pictures and the report go.
    std::filesystem::path out;
    /// With these the client is driven against an outside portal, in real time.
    std::vector<std::string> portals;
    /// Holds over the journey's own.
    std::optional<Size> frameSize;
    /// The device's language, which holds over the journey's own; empty for the journey's.
    std::string language;
};

/// Thrown before the start by a journey that plays a phone in one language only, when the run is in another.
struct NotPlayed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One playing of a journey file: the real client and a stand-in server, on a clock that only the journey moves.
class Journey : public Owner {
public:
    static constexpr Seconds kFrame{1.0 / 60};
    /// How long an expectation, a tap and a wait each allow the game.
    static constexpr Seconds kPatience = 1.5s;
    static constexpr Seconds kActionPatience = 5s;
    static constexpr Seconds kLongPatience = 40s;

    /// Answers a complaint, or the empty text once all is well.
    using Check = std::function<std::string()>;

    explicit Journey(JourneyOptions options);
    ~Journey() override;

    /// Runs one line of the language.
    void run(std::string_view line);
    /// Lets what is under way come to its end, and fails on any error that this brings to light.
    void finish();
    /// Leaves the report for the gallery, and for a failure a picture and the node tree.
    void writeReport(const std::string& failure);

    /// Where the journey's file lies.
    std::filesystem::path folder;
    /// The lines of the file that have begun to run, in order.
    std::vector<std::string> script;
    /// Where the pictures and the report go.
    const std::filesystem::path& outFolder() const { return _options.out; }
    /// Whether the device's language is set for every journey of the run.
    bool isLanguageFixed() const { return !_options.language.empty(); }
    /// Why the journey was not played in the run's language, if it wasn't: it plays a phone in its own only.
    std::string notPlayed;

    // To be set before the client starts.
    BuildSettings settings;
    std::optional<Size> frameSize;
    /// The sizes at which the journey asks to be played as well.
    std::vector<Size> furtherSizes;

    /// Starts the client, unless it runs. Whatever needs the client calls this.
    void start();
    /// Ends the program as the system would. The writable folder stays for the next `start`.
    void stop();
    bool isStarted() const { return _program != nullptr; }
    /// 1 after the start, and one more after each soft restart.
    int runCount() const;
    void expectNotStarted() const;

    /// In the background no frame runs; the first one after it covers all that time.
    void setInBackground(bool isInBackground);

    ScriptedBridge& phone();
    /// Throws if the journey runs against an outside portal.
    server::DevServer& server();
    /// Runs a command of the stand-in's.
    void runServerCommand(std::string_view command);

    /// One frame without drawing, after which everything that was sent has arrived. The frame counts no longer than
    /// `longestFrame`, however much time has passed.
    void step(Seconds elapsed = kFrame, Seconds longestFrame = Seconds::max());
    /// The game stands still for that long (a load, a dragged window), and its next frame counts no longer than the
    /// game's own loop lets one count.
    void stall(Seconds time);
    void advance(Seconds time);
    /// The time that a request needs to go out and be answered.
    void letGameAnswer();
    /// Runs frames until the check is content, and fails with its last complaint if that takes too long.
    void await(Seconds longest, const Check& check);
    void expect(const Check& check) { await(patience, check); }
    Seconds patience = kPatience;

    /// The first shown node at a path, as soon as there is one.
    Node& anyNode(std::string_view path);
    template <class T = Node>
    T& node(std::string_view path) {
        Node& found = anyNode(path);
        T* typed = dynamic_cast<T*>(&found);
        if (!typed)
            failWith("{} is a {}, and no {}", path, typeName(typeid(found)), typeName(typeid(T)));
        return *typed;
    }

    void takePicture(const std::string& name);

    Happenings requests;
    Happenings hostCalls;
    Happenings sounds;
    /// The orders that the phone was asked to pay for, whatever the journey has forgotten since.
    std::vector<std::string> paidOrders;
    /// Any other error that is reported fails the journey.
    std::vector<std::string> allowedErrors;
    /// What the layout check leaves out.
    std::vector<std::string> overlookedPaths;
    std::map<std::string, Json> remembered;
    /// The screens that were opened and closed until they were seen to leave nothing behind.
    std::set<std::string> cycledViews;

private:
    struct Machine;
    struct Program;

    void waitForTraffic();
    void deliverUpload(const Json& arguments);
    void takeNotes();
    void failOnErrors();

    JourneyOptions _options;
    std::vector<std::string> _errors;
    std::vector<std::string> _pictures;
    std::set<std::string> _openedViews;
    std::unique_ptr<Machine> _machine;
    std::unique_ptr<Program> _program;
};

} // namespace brim::drive
