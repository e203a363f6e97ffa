#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Owner.h"

namespace brim::utils {

using Query = std::vector<std::pair<std::string_view, std::string>>;

/// Appends "&key=value" for each parameter, percent-encoded, to a URL that already has its "?".
std::string withQuery(std::string url, const Query& parameters);
/// For the log, since a value may be a credential.
std::string withoutQueryValues(std::string_view url);

/// One GET, without a retry. It answers once: the body, or nothing after a time-out, a failure or a status outside 200
/// to 206.
void sendHttpRequest(std::string url, Callback<void(const std::optional<std::string>& response)> onDone);

} // namespace brim::utils
