/*
 * Builds query strings, shortens URLs for the log and sends single GET requests. `sendHttpRequest`
 * logs the URL through `withoutQueryValues`, and must do so before it moves the URL into the
 * request.
 */
#include "app/util/http.h"

#include "platform/base/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "platform/base/strings.h"

namespace brim::utils {

std::string withQuery(std::string url, const Query& parameters) {
    for (const auto& [key, value] : parameters)
        url += fmt::format("&{}={}", codec::percentEncode(key), codec::percentEncode(value));
    return url;
}

std::string withoutQueryValues(std::string_view url) {
    const size_t mark = url.find('?');
    std::string shown(url.substr(0, mark));
    if (mark == url.npos)
        return shown;
    char separator = '?';
    // The first parameter gets "?" and the later ones "&": "a?x=1&y=2" becomes "a?x&y".
    for (const std::string_view parameter : split(url.substr(mark + 1), '&'))
        (shown += std::exchange(separator, '&')) += parameter.substr(0, parameter.find('='));
    return shown;
}

void sendHttpRequest(std::string url, Callback<void(const std::optional<std::string>&)> onDone) {
    logInfo("GET {}", withoutQueryValues(url));
    const auto answer = [onDone](const HttpResponse& response) {
        onDone(response.isOk() ? std::optional(response.body) : std::nullopt);
    };
    // The wrapping lambda hides `onDone` from the client, so the callback's lifetime is handed
    // over beside it.
    httpClient().get({.url = std::move(url), .timeout = 8s}, Bound<decltype(answer)>{onDone.lifetime(), answer});
}

} // namespace brim::utils
