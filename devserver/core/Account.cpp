/*
 * Converts countdowns and whole accounts to JSON and back, works out how far a countdown has come,
 * and sets single fields of a player's record by path. Writers and readers mirror each other key
 * by key, so a new field needs the same key in both. `setRecordField` goes by way of JSON: the
 * record is converted, `withValue` replaces one value, and the result is converted back.
 */
#include "devserver/core/Account.h"

#include "devserver/core/Arguments.h"
#include "platform/base/strings.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

// Kind and position share one number: kind 3 at position 26 becomes 30026. Positions wrap at this
// size, so 10005 would be sent as 5.
constexpr int kPositionsOfAKind = 10'000;

Json countdownToJson(const Countdown& countdown) {
    return Json::object({{"id", countdown.id},
                         {"job", countdown.job},
                         {"kind", countdown.kind},
                         {"position", countdown.position},
                         {"start", countdown.start},
                         {"seconds", countdown.seconds},
                         {"mayAskHelp", countdown.mayAskHelp},
                         {"hasEnded", countdown.hasEnded}});
}

Countdown countdownFromJson(const Json& json) {
    return {.id = json["id"].asInt(),
            .job = json["job"].asString(),
            .kind = json["kind"].asInt(),
            .position = json["position"].asInt(),
            .start = json["start"].asInt64(),
            .seconds = json["seconds"].asInt(),
            .mayAskHelp = json["mayAskHelp"].asBool(),
            .hasEnded = json["hasEnded"].asBool()};
}

// Works down the path by recursion: each level takes one step, rebuilds the child it names and
// returns a copy of itself with that child replaced. It changes existing members and adds none, so
// a misspelt path throws.
Json withValue(Json json, std::span<const std::string_view> steps, const Json& value) {
    if (steps.empty())
        return value;
    // A number is an index only where something other than null stands there. Otherwise it is
    // tried as a member's name, which ends in the error below if there is none.
    if (const auto index = parseInteger(steps.front()); index && !json[static_cast<size_t>(*index)].isNull()) {
        Json::Array items = json.items();
        items[*index] = withValue(items[*index], steps.subspan(1), value);
        return Json::array(std::move(items));
    }
    if (!json.contains(steps.front()))
        failWith("the record has no {} there", steps.front());
    json.set(steps.front(), withValue(json[steps.front()], steps.subspan(1), value));
    return json;
}

} // namespace

// For a start of 1000 and 60 seconds, 990 gives 0, 1030 gives 30 and 2000 gives 60. The difference
// is clamped in 64 bits, so the cast to int can't overflow. `seconds` must not be negative, as
// `clamp` needs ordered bounds.
int Countdown::elapsedAt(int64_t now) const {
    return static_cast<int>(std::clamp<int64_t>(now - start, 0, seconds));
}

proto::CDItem Countdown::toItem(int64_t now) const {
    return {._id = id,
            .nFunPos = kind * kPositionsOfAKind + position % kPositionsOfAKind,
            .nCurFinTime = elapsedAt(now),
            .nAllTime = seconds,
            .nAskedHelp = mayAskHelp};
}

// `pins` is not written, so an account that is read back starts without them.
Json Account::toJson() const {
    Json savedCountdowns = Json::array();
    for (const Countdown& countdown : countdowns)
        savedCountdowns.push(countdownToJson(countdown));
    return Json::object({{"token", token},
                         {"deviceIds", Json::array({deviceIds.begin(), deviceIds.end()})},
                         {"user", proto::toJson(user)},
                         {"countdowns", savedCountdowns},
                         {"lastCountdownId", lastCountdownId},
                         {"notes", notes}});
}

Account Account::fromJson(const Json& json) {
    Account account{.token = json["token"].asString(),
                    .user = proto::fromJson<proto::SCUserData>(json["user"]),
                    .lastCountdownId = json["lastCountdownId"].asInt(),
                    .notes = json["notes"]};
    for (const Json& id : json["deviceIds"].items())
        account.deviceIds.push_back(id.asString());
    for (const Json& countdown : json["countdowns"].items())
        account.countdowns.push_back(countdownFromJson(countdown));
    return account;
}

// The record is assigned last, so a path or value that throws leaves it as it was.
void setRecordField(proto::PlayerData& record, std::string_view path, const Json& value) {
    record = proto::fromJson<proto::PlayerData>(withValue(proto::toJson(record), split(path, '.'), value));
}

} // namespace brim::server
