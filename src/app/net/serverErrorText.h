#pragma once

#include <string>

namespace brim {

namespace proto {
struct SCErrorMsg;
}

/// What the player reads of a server's error: its own words, or the text of its key with the parameters filled in.
std::string serverErrorText(const proto::SCErrorMsg& error);

} // namespace brim
