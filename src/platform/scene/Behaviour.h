#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Owner.h"
#include "platform/base/Ref.h"

namespace brim {

class Node;

/// Something that a node carries, such as a timeline. It is updated while the node runs and is cloned with it. Unlike
/// an action, it stays when the node is removed.
class Behaviour : public Owner {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Owner(other) {}

    /// Null once it is detached.
    Node* node() const { return _node; }

    virtual void update(Seconds) {}
    /// The one for a clone of the node, or null if a clone gets none.
    virtual Ref<Behaviour> clone() const { return nullptr; }

private:
    friend class Node;
    Node* _node = nullptr;
};

} // namespace brim
