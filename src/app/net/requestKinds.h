#pragma once

#include <optional>

#include "protocol/ProtocolCommandID.h"

namespace brim {

/// Whether a request always travels alone, outside the batches.
bool isInstantRequest(proto::ProtocolCommandID request);

/// For a request that makes the player wait, the answer that ends the wait.
std::optional<proto::ProtocolCommandID> blockingAnswerOf(proto::ProtocolCommandID request);

} // namespace brim
