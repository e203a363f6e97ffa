/*
 * Translates between enumerators and their names through two tables built from the same macro
 * lists as the enums, so a call or event added to a list gets its name by itself.
 */
#include "platform/base/hostContract.h"

#include <algorithm>
#include <span>

namespace brim {
namespace {

#define BRIMWOLD_NAME(name) #name,
constexpr std::string_view kCallNames[] = {BRIMWOLD_HOST_CALLS(BRIMWOLD_NAME)};
constexpr std::string_view kEventNames[] = {BRIMWOLD_HOST_EVENTS(BRIMWOLD_NAME)};
#undef BRIMWOLD_NAME

template <class Enum>
std::optional<Enum> findNamed(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // The position is the enumerator's value, as the enums count from 0 in list order: "OpenUrl"
    // is found at 1.
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

} // namespace

std::string_view nameOf(HostCall call) {
    return kCallNames[static_cast<size_t>(call)];
}

std::string_view nameOf(HostEvent event) {
    return kEventNames[static_cast<size_t>(event)];
}

std::optional<HostCall> findHostCall(std::string_view name) {
    return findNamed<HostCall>(kCallNames, name);
}

std::optional<HostEvent> findHostEvent(std::string_view name) {
    return findNamed<HostEvent>(kEventNames, name);
}

} // namespace brim
