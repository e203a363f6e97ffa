#pragma once

namespace brim {

/// Members that belong to one widget and not to its clones, such as its callbacks and the touch in hand. A copy starts
/// afresh, which lets widgets keep their default copy constructors.
template <class T>
struct NotCloned : T {
    NotCloned() = default;
    NotCloned(const NotCloned&) : T() {}
    NotCloned& operator=(const NotCloned&) = delete;
};

} // namespace brim
