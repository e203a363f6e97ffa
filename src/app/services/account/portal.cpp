/*
 * Puts a question to the portal over HTTP and moves on to the next entry when one fails. Both
 * public functions join the client's identity with their own parameters and leave the rest to
 * ask(), which calls itself with the next index until an answer parses or the list ends.
 */
#include "app/services/account/portal.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/util/http.h"

namespace brim::portal {
namespace {

// With three entries, the indexes 0, 1 and 2 are tried and 3 reports nothing. An empty list
// reports nothing before ask() even returns. The question is carried along as a view, so it must
// outlive the requests; both callers pass literals.
template <class Answer>
void ask(std::string_view question, const utils::Query& query, Callback<void(const std::optional<Answer>&)> onDone,
         size_t gateServerIndex = 0) {
    const auto& entries = globalVar().portals(gLocalSaveData().gateServerType);
    if (gateServerIndex >= entries.size())
        return onDone(std::nullopt);

    // A missing body is parsed as an empty text, which is no JSON, so a failed request and a
    // useless reply take the same way on.
    const auto takeOrGoOn = [=](const std::optional<std::string>& body) {
        if (const auto answer = Answer::parse(body.value_or("")))
            onDone(answer);
        else
            ask(question, query, onDone, gateServerIndex + 1);
    };
    utils::sendHttpRequest(utils::withQuery(fmt::format("http://{}/{}?", entries[gateServerIndex], question), query),
                           Bound<decltype(takeOrGoOn)>{onDone.lifetime(), takeOrGoOn});
}

utils::Query aboutThisClient(const utils::Query& more) {
    const GlobalVar& run = globalVar();
    utils::Query query{{"token", gLocalSaveData().userToken},
                       {"devid", run.deviceId},
                       {"Version", run.Version},
                       {"Revision", run.Revision},
                       {"ChannelID", std::to_string(run.ChannelID)}};
    query.insert(query.end(), more.begin(), more.end());
    return query;
}

} // namespace

void askVersion(Callback<void(const std::optional<VersionAnswer>&)> onDone) {
    ask("getpatch", aboutThisClient({{"Country", globalVar().CountryCode}}), std::move(onDone));
}

void askAccount(Callback<void(const std::optional<AccountAnswer>&)> onDone) {
    ask("getserip",
        aboutThisClient({{"innerip", globalVar().innerip},
                         {"GuideID", std::to_string(gLocalSaveData().nGuideID)},
                         {"endGuide", std::to_string(gLocalSaveData().endGuide)},
                         {"OpenId", globalVar().OpenId}}),
        std::move(onDone));
}

} // namespace brim::portal
