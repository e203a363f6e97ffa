#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace brim::test {

/// How many times the work asks the system for memory on this thread. Only the address sanitizer's build can tell;
/// elsewhere it answers nothing, and a test skips.
std::optional<size_t> allocationsOf(const std::function<void()>& work);

} // namespace brim::test
