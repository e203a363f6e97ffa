/*
 * Turns the lookup of an absent current object into an exception naming its type.
 */
#include "platform/base/Current.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/strings.h"

namespace brim {

void failNoCurrent(const std::type_info& type) {
    fail(fmt::format("no {} exists at this moment", typeName(type)));
}

} // namespace brim
