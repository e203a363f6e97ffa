#pragma once

#include "protocol/Type.h"

namespace brim::proto {

class Message;

/// The registry of every message class, requests included.
namespace Protocol {

/// In the order of their ids.
std::span<const Type* const> messages();

const Type* findMessage(ProtocolCommandID id);
const Type* findMessage(std::string_view name);

/// A new message with all defaults. Throws if no class has the id.
Message getReceive(ProtocolCommandID id);

} // namespace Protocol

} // namespace brim::proto
