#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/ui/PoolManager.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/base/HttpClient.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"
#include "tools/drive/StandIn.h"
#include "tools/drive/nodes.h"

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

/// The nodes of the running scene and the overlay: those shown, and the timers and actions that they run.
struct StageCount {
    size_t nodes = 0;
    size_t timers = 0;
};

StageCount countStage() {
    StageCount count;
    const auto add = [&](Node& node) {
        ++count.nodes;
        count.timers += node.timerCount() + node.actionCount();
    };
    for (Node* root : stageRoots())
        root->forEachNode(add);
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

/// The bag: how many of each item it holds, by id.
STATE("bag") {
    Json counts = Json::object();
    for (const BagItem* stack : itemMgr().getItemList())
        counts.set(std::to_string(stack->nItemID), stack->nCnt);
    return counts;
}

/// The ships at home and out on the map, and the defences, each by type.
STATE("fleet") {
    const ForceTotals totals = playerinfoMgr().getForceTotalData();
    const auto byType = [](const CountsByType& counts) {
        Json json = Json::object();
        for (const auto& [type, count] : counts)
            json.set(std::to_string(type), count);
        return json;
    };
    return Json::object(
        {{"home", byType(totals.shipsAtHome)}, {"out", byType(totals.shipsOut)}, {"defences", byType(totals.traps)}});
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

/// By id: what each countdown runs for, and the seconds left.
STATE("countdowns") {
    Json countdowns = Json::object();
    for (const auto& [id, countdown] : cdMgr().cdList)
        countdowns.set(std::to_string(id), Json::object({{"kind", countdown->kind()},
                                                         {"position", countdown->position()},
                                                         {"left", countdown->nLeftTime}}));
    return countdowns;
}

STATE("frame") {
    director().draw();
    return Json::object({{"drawCalls", director().stats().drawCalls}, {"quads", director().stats().quads}});
}

/// What must not pile up.
STATE("census") {
    const StageCount stage = countStage();
    size_t pooled = 0;
    if (const PoolManager* pools = PoolManager::findCurrent())
        for (const auto& [key, size] : pools->sizes())
            pooled += size;
    return Json::object({{"nodes", stage.nodes},
                         {"liveNodes", Node::liveCount()},
                         {"scenes", director().sceneCount()},
                         {"timers", scheduler().count()},
                         {"nodeTimers", stage.timers},
                         {"busListeners", eventMgr().listenerCount()},
                         {"messageListeners", networkManager().listenerCount()},
                         {"inputListeners", input().listenerCount()},
                         {"httpCalls", httpClient().openCallCount()},
                         {"textures", Texture::usage().count},
                         {"allTextures", Texture::liveCount()},
                         {"loopingSounds", audio().mixer().loopingEffects().size()},
                         {"pooledNodes", pooled}});
}

/// Each pool's living nodes, free or in use, by key.
STATE("pools") {
    Json pools = Json::object();
    if (const PoolManager* manager = PoolManager::findCurrent())
        for (const auto& [key, size] : manager->sizes())
            pools.set(key, size);
    return pools;
}

/// The client's alone, as the bench counts it: the stand-in's share is left out. Apart from the census, since the
/// journey's own notes take some of it.
STATE("heap") {
    return clientHeapBytes();
}

} // namespace brim::drive
