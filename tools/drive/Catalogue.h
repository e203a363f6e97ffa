#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/drive/matching.h"

namespace brim::drive {

/// Things of one kind that files enter by name before `main`. `Entry::kKind` names the kind in messages.
template <class Entry>
class Catalogue {
public:
    static bool add(std::string_view name, Entry entry) {
        entries().emplace(name, std::move(entry));
        return true;
    }

    static const Entry& get(std::string_view name) {
        if (const auto found = all().find(name); found != all().end())
            return found->second;
        std::vector<std::string> names;
        for (const auto& entry : all())
            names.push_back(entry.first);
        failWith("there is no {} {}.{}", Entry::kKind, name, suggestion(name, names));
    }

    static const std::map<std::string, Entry, std::less<>>& all() { return entries(); }

private:
    static std::map<std::string, Entry, std::less<>>& entries() {
        static std::map<std::string, Entry, std::less<>> registered;
        return registered;
    }
};

} // namespace brim::drive

#define DRIVE_PASTE_NOW(a, b) a##b
#define DRIVE_PASTE(a, b) DRIVE_PASTE_NOW(a, b)
/// A name of its own for each line.
#define DRIVE_LOCAL(prefix) DRIVE_PASTE(prefix, __LINE__)
