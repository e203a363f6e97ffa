/*
 * Creates messages from a run-time type description and checks the type of borrowed ones.
 */
#include "protocol/Message.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace brim::proto {
namespace {

std::shared_ptr<void> create(const Type& type) {
    if (!type.construct)
        fail(fmt::format("{} is a record, not a message", type.name));
    void* place = ::operator new(type.size);
    type.construct(place);
    // A void pointer doesn't know its type, so the deleter carries the matching destroy function.
    return {place, [destroy = type.destroy](void* object) {
                destroy(object);
                ::operator delete(object);
            }};
}

} // namespace

void MessageView::expect(const Type& type) const {
    // Types are compared by address, so equal names don't make a match.
    if (_type != &type)
        fail(fmt::format("expected {}, but the message is {}", type.name, name()));
}

Message::Message(const Type& type) : Message(type, create(type)) {}

} // namespace brim::proto
