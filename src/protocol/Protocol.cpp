/*
 * Looks up message descriptions by id or by name in the table that messages() gives, and makes new
 * messages from them.
 */
#include "protocol/Protocol.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "protocol/Message.h"

namespace brim::proto::Protocol {

const Type* findMessage(ProtocolCommandID id) {
    const auto all = messages();
    const auto found = std::ranges::lower_bound(all, id, {}, &Type::id);
    // lower_bound stops at the first id that is not less, so with ids 3 and 7 a search for 5 lands
    // on 7 and has to be refused.
    return found != all.end() && (*found)->id == id ? *found : nullptr;
}

const Type* findMessage(std::string_view name) {
    const auto all = messages();
    const auto found = std::ranges::find(all, name, &Type::name);
    return found != all.end() ? *found : nullptr;
}

Message getReceive(ProtocolCommandID id) {
    const Type* type = findMessage(id);
    if (!type)
        fail(fmt::format("Can not find receive protocol in method:{}", static_cast<int>(id)));
    return Message(*type);
}

} // namespace brim::proto::Protocol
