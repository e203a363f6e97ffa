#pragma once

#include <memory>
#include <utility>

namespace brim {

/// Shared ownership. A node is held like this by its parent, and by whoever keeps it off the tree (a pool, a cache).
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace brim
