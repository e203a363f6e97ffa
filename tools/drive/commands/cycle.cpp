// Opens a screen and closes it again, over and over, and fails if that leaves anything behind.

#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Openable.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

constexpr int kCycles = 5;
/// Enough for a closed screen to leave the stage, and for what it asked of the server to be answered.
constexpr Seconds kSettleTime = 0.5s;
/// What the heap may gain over the later cycles together, as a cache that fills at a second look does once. Growth at
/// every cycle fails however small it is.
constexpr int64_t kHeapSlack = 4 * 1024;
constexpr std::string_view kCurtain = "LoadingLayer";

/// After the journey has forgotten what was sent and played, which would count as the game's.
Json readState(Journey& journey, std::string_view name) {
    journey.requests.clear();
    journey.hostCalls.clear();
    journey.sounds.clear();
    return Catalogue<State>::get(name).read();
}

bool isOnStage(std::string_view name) {
    return std::ranges::any_of(stageRoots(), [&](const Node* root) { return root->find(name); });
}

/// Opens the screen and closes it, and whatever it opened above it. A toast goes on its own, and a screen that takes
/// the place of the stack's behind the loading curtain stays. Says whether the screen was seen: one that closes at
/// once, for want of what it shows, is checked for nothing.
bool openAndClose(Journey& journey, const AnyRoute& route) {
    const size_t depth = UIMgr().viewNames().size();
    const bool isStacked = static_cast<bool>(UIMgr().push(route));
    journey.letGameAnswer();
    const bool isSeen = UIMgr().findView(route.name()) || isOnStage(route.name());
    if (!isStacked) {
        journey.await(Journey::kLongPatience, [&] {
            const bool isGone = UIMgr().findView(route.name()) || !isOnStage(route.name());
            return unless(isGone && !isOnStage(kCurtain), "{} does not go", route.name());
        });
    }
    while (UIMgr().viewNames().size() > depth)
        UIMgr().popView();
    journey.advance(kSettleTime);
    return isSeen;
}

/// For each path on stage, how many nodes have it, and how many timers and actions they run.
using StageMap = std::map<std::string, std::pair<size_t, size_t>>;

StageMap mapStage() {
    StageMap paths;
    const auto add = [&](Node& node) {
        auto& [nodes, timers] = paths[pathOf(node)];
        ++nodes;
        timers += node.timerCount() + node.actionCount();
    };
    for (Node* root : stageRoots())
        root->forEachNode(add);
    return paths;
}

/// A few of the places where nodes or timers came, to say where to look.
std::string newcomers(const StageMap& before, const StageMap& after) {
    constexpr size_t kShown = 6;
    std::vector<std::string> came;
    for (const auto& [path, now] : after) {
        const auto found = before.find(path);
        const auto [nodes, timers] = found == before.end() ? std::pair<size_t, size_t>() : found->second;
        if (now.first > nodes)
            came.push_back(fmt::format("{} ×{}", path, now.first - nodes));
        else if (now.second > timers)
            came.push_back(fmt::format("{} with {} more timers", path, now.second - timers));
    }
    if (came.empty())
        return {};
    const size_t shown = std::min(came.size(), kShown);
    return fmt::format("; on stage: {}{}", fmt::join(came.begin(), came.begin() + shown, ", "),
                       came.size() > shown ? ", ..." : "");
}

std::vector<std::string> growthBetween(const Json& before, const Json& after) {
    std::vector<std::string> grown;
    for (const auto& [name, count] : after.members())
        if (count.asNumber() > before[name].asNumber())
            grown.push_back(fmt::format("{} {} → {}", name, before[name].dump(), count.dump()));
    return grown;
}

/// A loop that a screen starts is its own to stop, even the first time.
void failOnLoopsLeft(std::string_view name, const std::vector<std::string_view>& before) {
    std::vector<std::string_view> left = audio().mixer().loopingEffects();
    for (const std::string_view stem : before)
        if (const auto found = std::ranges::find(left, stem); found != left.end())
            left.erase(found);
    if (!left.empty())
        failWith("{} leaves {} looping once it is closed", name, fmt::join(left, ", "));
}

} // namespace

COMMAND("cycle", "ROUTE [FIELD...]") {
    const AnyRoute route = takeRoute(args);
    const std::string name(route.name());
    journey.start();

    const auto loops = audio().mixer().loopingEffects();
    if (!openAndClose(journey, route))
        failWith("{} is gone before it is seen: give it what it needs to show", name);
    failOnLoopsLeft(name, loops);
    const Json census = readState(journey, "census");
    const StageMap stage = mapStage();
    const auto heap = readState(journey, "heap").asInt64();
    std::array<int64_t, kCycles - 1> gains{};
    int64_t last = heap;
    for (int64_t& gain : gains) {
        openAndClose(journey, route);
        const auto now = readState(journey, "heap").asInt64();
        gain = now - std::exchange(last, now);
    }

    std::vector<std::string> grown = growthBetween(census, readState(journey, "census"));
    if (last - heap > kHeapSlack)
        grown.push_back(fmt::format("heap by {} bytes ({} at each time)", last - heap, fmt::join(gains, ", ")));
    else if (std::ranges::all_of(gains, [](int64_t gain) { return gain > 0; }))
        grown.push_back(fmt::format("heap at every time, by {} bytes", fmt::join(gains, ", ")));
    if (!grown.empty())
        failWith("{} times more of {} leave more behind than once: {}{}", kCycles - 1, name, fmt::join(grown, ", "),
                 newcomers(stage, mapStage()));
    journey.cycledViews.insert(name);
}

} // namespace brim::drive
