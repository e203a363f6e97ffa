/*
 * Plays scripted server messages to the client's own listeners while the guide runs. `feed`
 * fetches each through `get`, which loads it from its JSON script once and keeps it, so changes
 * made with `edit` are what later feeds deliver.
 */
#include "app/data/guide/GuideNetData.h"

#include "app/data/guide/GuideManager.h"
#include "app/net/NetworkManager.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Scheduler.h"
#include "protocol/json.h"

namespace brim {

namespace {

#define BRIMWOLD_NAME(name) #name,
// Indexed by the enumerator's value, so `GuideMessage::initdata` leads to "guide/initdata.json".
constexpr std::string_view kNames[] = {BRIMWOLD_GUIDE_MESSAGES(BRIMWOLD_NAME)};
#undef BRIMWOLD_NAME

proto::Message load(GuideMessage name) {
    const std::string path = fmt::format("guide/{}.json", kNames[static_cast<size_t>(name)]);
    const auto script = Json::parse(files::read(path).value_or(""));
    if (!script)
        fail(fmt::format("{} is missing, or is no JSON", path));
    return proto::messageFromJson((*script)["name"].asString(), (*script)["data"]);
}

} // namespace

void GuideNetData::feed(std::initializer_list<GuideMessage> names) {
    // The guide is checked before each message, as it may end between two of them.
    for (const GuideMessage name : names)
        if (!guideManager().GuideOver())
            networkManager().guideEventSend(get(name));
}

void GuideNetData::feedAfter(Seconds delay, std::initializer_list<GuideMessage> names) {
    // Copied into a vector, because the initializer list's array is gone by the time the callback
    // runs.
    scheduler().after(delay, bind([this, later = std::vector(names)](Seconds) {
                          for (const GuideMessage name : later)
                              feed({name});
                      }));
}

const proto::Message& GuideNetData::get(GuideMessage name) {
    if (!_messages.contains(name))
        _messages.emplace(name, load(name));
    return _messages.at(name);
}

} // namespace brim
