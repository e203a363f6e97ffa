#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/ui/stack/UIManager.h"
#include "platform/base/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

/// A state's name, and then keys and indexes, joined by dots.
Json readState(std::string_view path) {
    const auto steps = split(path, '.');
    Json value = Catalogue<State>::get(steps.front()).read();
    for (const std::string_view step : steps | std::views::drop(1)) {
        const auto index = parseInteger(step);
        value = Json(value.isArray() && index ? value[static_cast<size_t>(*index)] : value[step]);
    }
    return value;
}

int countNodes(Node& root) {
    int count = 0;
    root.forEachNode([&](Node&) { ++count; });
    return count;
}

} // namespace

COMMAND("expect-state", "STATE VALUE") {
    const std::string path = args.word();
    const Json expected = args.value();
    journey.expect([&] {
        const Json actual = readState(path);
        return unless(matchesJson(expected, actual), "{} is {}", path, actual.dump());
    });
}

COMMAND("remember", "STATE") {
    const std::string path = args.word();
    journey.start();
    journey.remembered[path] = readState(path);
    if (journey.remembered[path].isNull())
        failWith("there is nothing at {}", path);
}

COMMAND("expect-change", "STATE (none | AMOUNT)") {
    const std::string path = args.word();
    if (!journey.remembered.contains(path))
        failWith("{} was not remembered", path);
    const Json& before = journey.remembered[path];
    const Json change = args.take("none") ? Json() : args.value();
    journey.expect([&] {
        const Json now = readState(path);
        const bool isRight = change.isNull() ? now == before : matchesJson(change, now.asNumber() - before.asNumber());
        return unless(isRight, "{} went from {} to {}", path, before.dump(), now.dump());
    });
}

COMMAND("print", "STATE") {
    journey.start();
    fmt::print("{}\n", readState(args.word()).dump(2));
}

STATE("record") {
    return proto::toJson(playerinfoMgr().playerData);
}

STATE("settings") {
    return gLocalSaveData().toJson();
}

STATE("client") {
    return Json::object({{"connected", networkManager().isConnected()},
                         {"blocked", uiManager().isBlocked()},
                         {"language", globalVar().systemLanguage},
                         {"gameTime", gameTime()}});
}

STATE("frame") {
    director().draw();
    return Json::object({{"drawCalls", director().stats().drawCalls}, {"quads", director().stats().quads}});
}

/// What must not pile up.
STATE("census") {
    Scene* scene = director().runningScene();
    return Json::object({{"nodes", countNodes(director().overlay()) + (scene ? countNodes(*scene) : 0)},
                         {"scenes", director().sceneCount()},
                         {"timers", scheduler().count()},
                         {"busListeners", eventMgr().listenerCount()},
                         {"messageListeners", networkManager().listenerCount()},
                         {"httpCalls", httpClient().openCallCount()},
                         {"textures", Texture::usage().count},
                         {"allTextures", Texture::liveCount()}});
}

} // namespace brim::drive
