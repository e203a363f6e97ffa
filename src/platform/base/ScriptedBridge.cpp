/*
 * Answers host calls from a table instead of a device: `answer` fills the table, and `perform`
 * logs a call, then looks up its reply and posts it with the holes filled in.
 */
#include "platform/base/ScriptedBridge.h"

namespace brim {

ScriptedBridge::ScriptedBridge(DeviceKind kind, int channelId)
    : Bridge({.kind = kind,
              .id = "scripted-device",
              .name = "Scripted device",
              .systemVersion = kind == DeviceKind::Desktop ? "" : "12.0",
              .country = "US",
              .language = "en",
              .channelId = channelId}) {}

void ScriptedBridge::answer(HostCall call, HostEvent event, const Json& data) {
    _answers[call] = {event, data.dump()};
}

bool ScriptedBridge::perform(HostCall call, const Json& arguments) {
    _calls.push_back({call, arguments});
    if (const auto answer = _answers.find(call); answer != _answers.end())
        post(answer->second.event, filledIn(answer->second.jsonText, arguments));
    // True as well for a call without a stored answer, which is then only logged.
    return true;
}

std::string ScriptedBridge::filledIn(std::string text, const Json& arguments) {
    for (const auto& [name, value] : arguments.members()) {
        if (!value.isString())
            continue;
        const std::string hole = "{" + name + "}";
        // The search resumes behind the inserted value, so a value that contains its own hole is
        // not expanded forever.
        for (size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.asString().size()))
            text.replace(at, hole.size(), value.asString());
    }
    return text;
}

} // namespace brim
