#include "tools/drive/Journey.h"

#include <thread>

#include <unistd.h>

#include "app/Client.h"
#include "app/config/language.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "platform/base/Random.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/StandIn.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

/// Monday 2 March 2026, 10:00 UTC.
constexpr Seconds kStartDate = 1'772'445'600s;
constexpr uint64_t kSeed = 1;

/// A batch leaves on the next frame, and the socket is read every tenth of a second.
constexpr Seconds kAnswerTime = 0.25s;
/// A long `advance` takes longer frames, up to the socket's tick, to keep to about this many.
constexpr double kFramesOfAnAdvance = 240;
constexpr Seconds kLongestFrame = 0.1s;
constexpr std::string_view kLanguageHole = "$LANGUAGE";
/// In real time.
constexpr auto kLongestTransit = 30s;

/// A folder for this playing alone.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::remove_all(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    // The process id keeps runs side by side apart. Within one process only one journey may live
    // at a time, since making the next one deletes this folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("brimwold-drive-{}", getpid());
};

Json toJson(const auto& texts) {
    return Json::array({texts.begin(), texts.end()});
}

} // namespace

/// What outlasts the client: the phone that it runs on, and the world outside.
struct Journey::Machine {
    // The handler only collects. Throwing is left to failOnErrors(), which runs once the game's
    // own code has returned.
    Machine(Journey& journey, Seconds date)
        : errors([&](const Problem& problem) { journey._errors.push_back(problem.message); }), clock(date) {}

    ErrorHandler errors;
    ManualClock clock;
    ScratchFolder folder;
    SeededRandom random{kSeed};
    // Needs `folder` and so must stay declared below it. The client's files lie beside the
    // server's, not among them.
    FileSystem fileSystem{files::defaultResourceFolder(), folder.path / "client"};
    ScriptedBridge phone;
    std::optional<StandIn> server;
};

/// The client's process.
struct Journey::Program {
    Program(std::optional<Size> frame, const BuildSettings& settings)
        : director({.designSize = Client::designSizeFor(frame), .frameSize = frame, .isOffscreen = true}),
          client(settings) {}

    // Declared before the client, so that it is there first and is destroyed after it.
    Director director;
    Audio audio{Mixer::Output::Silent};
    Client client;
    bool isInBackground = false;
    Seconds lastFrame = monotonicTime();
};

Journey::Journey(JourneyOptions options) : _options(std::move(options)) {
    std::filesystem::remove_all(_options.out);
    std::filesystem::create_directories(_options.out);
    const bool isOutside = !_options.portals.empty();
    _machine = std::make_unique<Machine>(*this, isOutside ? wallTime() : kStartDate);
    // Must come before the settings below, which ask the server for its portal and its key;
    // server() throws while there is none.
    if (!isOutside)
        _machine->server.emplace(_machine->folder.path / "server", requests);
    settings.usePortals(isOutside ? _options.portals : std::vector{server().portalEntry()});
    // The city's pop-ups of the day come only to journeys that ask for them (`setting dailyPopUps=1`).
    settings.dailyPopUps = false;
    if (!isOutside)
        settings.patchPublicKey = server().patches().publicKey();
    if (isLanguageFixed())
        phone().editDevice().language = _options.language;
    // The game never takes Arabic from the device, so the account carries it, as a player's pick on the settings
    // screen would.
    if (isLanguageFixed() && !isOutside && !utils::hadLanguageText(_options.language))
        _machine->server->runCommand(fmt::format("set stBasic.language \"{}\"", _options.language));
}

Journey::~Journey() = default;

void Journey::run(std::string_view line) {
    // `$LANGUAGE` is the code of the language that the game shows, for what the game sends in it.
    std::string inLanguage;
    // `line` becomes a view into `inLanguage`, which therefore has to live until the command has
    // run. Before the start no language is shown yet, and "en" stands in.
    if (line.find(kLanguageHole) != std::string_view::npos)
        line = inLanguage = replaceAll(line, kLanguageHole, isStarted() ? currentLanguage() : "en");
    Arguments args(line);
    const std::string name = args.word();
    const Command& command = Catalogue<Command>::get(name);
    command.run(*this, args);
    // Checked only now because each command takes its own arguments; what the command did has
    // already happened by then.
    if (!args.isEmpty())
        failWith("\"{}\" is left over; the form is: {} {}", args.text(), name, command.usage);
    failOnErrors();
}

void Journey::finish() {
    if (isStarted())
        letGameAnswer();
    stop();
    // Comes after stop(), so that errors reported while the client is torn down count too.
    failOnErrors();
}

void Journey::writeReport(const std::string& failure) {
    bool isWritten = true;
    if (!failure.empty() && isStarted()) {
        // Taken before the report is put together, so that "failure" is among its pictures.
        takePicture("failure");
        isWritten = files::writeAtomically(_options.out / "failure.txt", describeStage(true));
    }
    const Json report = Json::object({{"failure", failure},
                                      {"pictures", toJson(_pictures)},
                                      {"views", toJson(_openedViews)},
                                      {"cycled", toJson(cycledViews)}});
    if (!isWritten || !files::writeAtomically(_options.out / "report.json", report.dump(1)))
        failWith("{} can't be written to", _options.out.string());
}

void Journey::start() {
    if (isStarted())
        return;
    _program = std::make_unique<Program>(_options.frameSize ? _options.frameSize : frameSize, settings);
    // Connected before client.start(), so that the first run is heard as well. Each run that is
    // created gets its own connection, and the set keeps a view's name once however often it
    // opens.
    _program->client.runCreated.connect(bind(
        [this] { uiManager().opened.connect(bind([this](std::string_view name) { _openedViews.emplace(name); })); }));
    _program->client.start();
    step();
}

void Journey::stop() {
    _program.reset();
}

int Journey::runCount() const {
    return isStarted() ? _program->client.runCount() : 0;
}

void Journey::expectNotStarted() const {
    if (isStarted())
        failWith("this must come before the client starts, or after `quit`");
}

void Journey::setInBackground(bool isInBackground) {
    start();
    _program->isInBackground = isInBackground;
    director().setInBackground(isInBackground);
}

ScriptedBridge& Journey::phone() {
    return _machine->phone;
}

server::DevServer& Journey::server() {
    if (!_machine->server)
        failWith("an outside server takes no orders");
    return _machine->server->get();
}

void Journey::step(Seconds elapsed, Seconds longestFrame) {
    _machine->clock.advance(elapsed);
    if (!_machine->server)
        std::this_thread::sleep_for(elapsed);
    // The server has the first look at the new time, as it would have had all along.
    waitForTraffic();
    if (isStarted() && !_program->isInBackground) {
        // The frame lasts as long as the clock has moved since the last one, which after a spell
        // in the background is the whole spell. What exceeds `longestFrame` is dropped, not
        // carried over, because lastFrame already stands at the present.
        director().update(
            std::min(monotonicTime() - std::exchange(_program->lastFrame, monotonicTime()), longestFrame));
        // Brings what this frame sent to the server, and the answers back, before the journey
        // looks at anything.
        waitForTraffic();
        takeNotes();
    }
    failOnErrors();
}

void Journey::stall(Seconds time) {
    step(time, Director::kLongestFrame);
}

void Journey::advance(Seconds time) {
    // 1 s gives 60 frames of 1/60 s, 12 s gives 240 of 0.05 s, and 60 s gives 600 of 0.1 s, the
    // upper bound.
    const Seconds frame = std::clamp(time / kFramesOfAnAdvance, kFrame, kLongestFrame);
    const auto frames = std::lround(time / frame);
    for (long done = 0; done < frames; ++done)
        step(time / static_cast<double>(frames));
}

void Journey::letGameAnswer() {
    advance(kAnswerTime);
}

void Journey::await(Seconds longest, const Check& check) {
    start();
    const Seconds began = monotonicTime();
    // The check comes before the first step, so what already holds costs no game time.
    for (std::string complaint = check(); !complaint.empty(); complaint = check()) {
        const Seconds waited = monotonicTime() - began;
        if (waited >= longest)
            fail(complaint);
        // After 1.5 s the steps grow to 0.05 s, so that a wait of 40 s takes about 860 frames
        // instead of 2400.
        step(waited < kPatience ? kFrame : 3 * kFrame);
    }
}

Node& Journey::anyNode(std::string_view path) {
    await(kActionPatience, [&] { return explainAbsence(path); });
    // No frame runs between the last check and this search, so the node is still there.
    return *findShown(path).front();
}

void Journey::runServerCommand(std::string_view command) {
    // Called for its exception alone, before the optional is dereferenced.
    server();
    _machine->server->runCommand(command);
}

void Journey::takePicture(const std::string& name) {
    if (name.find('/') != std::string::npos || std::ranges::count(_pictures, name) > 0)
        failWith("a picture needs a name of its own, without \"/\"");
    director().screenshot(_options.out / (name + ".png"));
    _pictures.push_back(name);
}

void Journey::waitForTraffic() {
    if (!_machine->server)
        return;
    const auto hasOpenCall = [&] {
        // While the portal is stalled its calls stay open on purpose, and waiting for them would
        // run into the deadline.
        return isStarted() && httpClient().openCallCount() > 0 && !server().portalFaults.isStalled;
    };
    // The journey's clock stands still in this loop, so only a real one can end it.
    const auto deadline = std::chrono::steady_clock::now() + kLongestTransit;
    for (_machine->server->poll(); hasOpenCall() || _machine->server->hasBytesInFlight(); _machine->server->poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            failWith("the traffic with the stand-in server does not come to rest");
        if (hasOpenCall())
            httpClient().poll();
        std::this_thread::sleep_for(100us);
    }
}

void Journey::takeNotes() {
    for (const auto& [call, arguments] : phone().calls()) {
        hostCalls.add(nameOf(call), arguments);
        if (call == HostCall::Buy && arguments.contains("orderId"))
            paidOrders.push_back(arguments["orderId"].asString());
        if (call == HostCall::UploadPortrait)
            deliverUpload(arguments);
    }
    // Forgotten once noted, or the next step would count the same calls again.
    phone().forgetCalls();
    for (const auto& played : audio().mixer().history())
        sounds.add(played.stem);
    audio().mixer().clearHistory();
}

/// The phone sends the framed photo to the picture store, which the stand-in keeps.
void Journey::deliverUpload(const Json& arguments) {
    const std::string key = arguments["key"].asString();
    const auto picture = files::readFile(arguments["picturePath"].asString());
    // Against an outside portal, or with an unreadable file or a key of another form, nothing is
    // stored and no error is raised.
    if (_machine->server && picture && server::DevServer::isPictureKey(key))
        server().pictures[key] = *picture;
}

void Journey::failOnErrors() {
    std::erase_if(_errors, [&](const std::string& error) {
        return std::ranges::any_of(allowedErrors, [&](const auto& pattern) { return matchesText(pattern, error); });
    });
    // The exchange empties the list, so that a later check does not throw the same errors again.
    if (!_errors.empty())
        failWith("the game reported: {}", fmt::join(std::exchange(_errors, {}), "\n  and: "));
}

} // namespace brim::drive
