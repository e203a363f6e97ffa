/*
 * Carries calls out to the host app and its events back in. call() reaches perform() only for what
 * offers() accepts, and post() turns the host's text into JSON and hands it to the event's
 * listeners through the scheduler.
 */
#include "platform/base/Bridge.h"

#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"

namespace brim {
namespace {

Json decode(HostEvent event, std::string_view jsonText) {
    if (jsonText.empty())
        return Json::object();
    if (auto decoded = Json::parse(jsonText); decoded && decoded->isObject())
        return std::move(*decoded);
    // Whoever waits for this callback must still hear it, or the input would stay blocked.
    logWarn("The host app's callback {} carried no JSON object", nameOf(event));
    constexpr std::string_view kProblem = "unreadable answer";
    return Json::object({{"errorMessage", kProblem}, {"error", kProblem}, {"errorCode", -1}});
}

} // namespace

bool Bridge::call(HostCall call, const Json& arguments) {
    if (offers(call) && perform(call, arguments))
        return true;
    logInfo("The host app did not take the call {}", nameOf(call));
    return false;
}

void Bridge::on(HostEvent event, Callback<void(const Json&)> listener) {
    _listeners[event].connect(std::move(listener));
}

// The text is decoded here, not in the scheduled function, because the view may no longer be valid
// by then; the function owns the decoded copy.
void Bridge::post(HostEvent event, std::string_view jsonText) {
    scheduler().after(0s, bind([this, event, data = decode(event, jsonText)] { _listeners[event].emit(data); }));
}

} // namespace brim
