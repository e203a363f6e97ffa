#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Owner.h"
#include "platform/base/Ref.h"

namespace brim {

class Node;

enum class NodeChange {
    Content, ///< It shows another text or picture.
    Visibility,
    Parent, ///< It has just been added, or is about to be removed.
};

/// Something that a node carries, such as a timeline. It is updated while the node runs and is cloned with it. Unlike
/// an action, it stays when the node is removed.
class Behaviour : public Owner {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Owner(other) {}

    /// Null once it is detached.
    Node* node() const { return _node; }

    virtual void update(Seconds) {}
    /// A passive one needs no `update`, and costs nothing from frame to frame.
    virtual bool isPassive() const { return false; }
    virtual void onChange(NodeChange) {}
    /// The one for a clone of the node, or null if a clone gets none.
    virtual Ref<Behaviour> clone() const { return nullptr; }

private:
    friend class Node;
    Node* _node = nullptr;
};

} // namespace brim
