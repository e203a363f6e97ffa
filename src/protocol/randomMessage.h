#pragma once

#include "platform/base/Random.h"
#include "protocol/Message.h"

namespace brim::proto {

/// A message with every field filled at random, for tests of whatever must survive any server. Numbers are mostly
/// small or one of `likelyNumbers`, so that they hit ids and codes, and sometimes extreme.
Message randomMessage(const Type& type, Random& random, std::span<const int> likelyNumbers = {});

} // namespace brim::proto
