#pragma once

#include <memory>

#include "protocol/Protocol.h"

namespace brim::proto {

/// Any message, borrowed: the parameter type of whatever sends or prints one.
class MessageView {
public:
    template <IsMessage T>
    MessageView(const T& message) : MessageView(T::kType, &message) {}
    MessageView(const Type& type, const void* object) : _type(&type), _object(object) {}

    ProtocolCommandID id() const { return _type->id; }
    std::string_view name() const { return _type->name; }
    const Type& type() const { return *_type; }
    const void* object() const { return _object; }

    template <IsMessage T>
    const T* find() const {
        return _type == &T::kType ? static_cast<const T*>(_object) : nullptr;
    }

    /// Throws if this is another message.
    template <IsMessage T>
    const T& get() const {
        expect(T::kType);
        return *find<T>();
    }

private:
    void expect(const Type& type) const;

    const Type* _type;
    const void* _object;
};

/// Any message, owned. Copies share the object, so a listener may keep what it was given.
class Message : public MessageView {
public:
    /// With every field at its default.
    explicit Message(const Type& type);
    template <IsMessage T>
    Message(T message) : Message(T::kType, std::make_shared<T>(std::move(message))) {}

    /// For the code that fills a new message in, before anybody else sees it.
    void* objectToFill() { return _owned.get(); }

private:
    Message(const Type& type, std::shared_ptr<void> object)
        : MessageView(type, object.get()), _owned(std::move(object)) {}

    std::shared_ptr<void> _owned;
};

} // namespace brim::proto
