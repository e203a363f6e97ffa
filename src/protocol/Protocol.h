#pragma once

#include "protocol/Type.h"

namespace brim::proto {

class Message;

/// The registry of every message class, requests included.
namespace Protocol {

/// In the order of their ids.
std::span<const Type* const> messages();

/// The classes that only travel inside messages or mail bodies, in the order of their names.
std::span<const Type* const> records();

const Type* findMessage(ProtocolCommandID id);
const Type* findMessage(std::string_view name);

/// A new message with all defaults. Throws if no class has the id.
Message getReceive(ProtocolCommandID id);

} // namespace Protocol

} // namespace brim::proto
