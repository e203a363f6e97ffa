/*
 * Keeps a journey's happenings in the order they came, and lets an expectation use one up or
 * insist that none matches. Both go through the same search, which runs from the oldest.
 */
#include "tools/drive/Happenings.h"

#include "tools/drive/matching.h"

namespace brim::drive {
namespace {

constexpr size_t kMostNamesShown = 12;

} // namespace

void Happenings::add(std::string_view name, Json details) {
    _entries.push_back({std::string(name), std::move(details)});
}

std::string Happenings::take(std::string_view name, const Json& expected) {
    // Erases a single entry, so two equal happenings can meet two expectations. An empty answer
    // means success.
    if (const auto found = find(name, expected); found != _entries.end()) {
        _entries.erase(found);
        return {};
    }
    std::string namesakes;
    std::vector<std::string_view> latest;
    // Goes from the newest back, gathering details under the wanted name and up to twelve distinct
    // names: after a, b, a the latest are a, b.
    for (const Entry& entry : _entries | std::views::reverse) {
        if (entry.name == name)
            namesakes += "\n  " + entry.details.dump();
        if (latest.size() < kMostNamesShown && std::ranges::count(latest, entry.name) == 0)
            latest.push_back(entry.name);
    }
    // Entries with the right name but other details are the closer clue, so they replace the list
    // of names.
    return namesakes.empty() ? fmt::format("there was no {}; the latest were [{}]", name, fmt::join(latest, ", "))
                             : fmt::format("{} came, but as{}", name, namesakes);
}

void Happenings::expectNone(std::string_view name, const Json& expected) const {
    if (const auto found = find(name, expected); found != _entries.end())
        failWith("there was {} {}", name, found->details.dump());
}

std::vector<std::string> Happenings::names() const {
    // Searching a vector keeps the order of first appearance, which a sorted set would lose.
    std::vector<std::string> names;
    for (const Entry& entry : _entries)
        if (std::ranges::count(names, entry.name) == 0)
            names.push_back(entry.name);
    return names;
}

std::string Happenings::describe() const {
    std::string lines;
    for (const Entry& entry : _entries)
        lines += fmt::format("{} {}\n", entry.name, entry.details.dump());
    return lines;
}

std::vector<Happenings::Entry>::const_iterator Happenings::find(std::string_view name, const Json& expected) const {
    return std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.name == name && matchesJson(expected, entry.details); });
}

} // namespace brim::drive
