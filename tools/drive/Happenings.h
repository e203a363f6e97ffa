#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"

namespace brim::drive {

/// Things of one kind that the client did, such as requests. Each can meet one expectation, and is then used up.
class Happenings {
public:
    void add(std::string_view name, Json details = Json::object());
    /// Uses up the oldest that matches. Answers a complaint if there is none.
    std::string take(std::string_view name, const Json& expected = Json::object());
    /// Fails if one that is not used up matches.
    void expectNone(std::string_view name, const Json& expected = Json::object()) const;
    /// Gives back their room too, so that the heap after a `forget` holds none of the journey's own notes.
    void clear() { std::vector<Entry>().swap(_entries); }
    /// Each name once, of those not used up, oldest first.
    std::vector<std::string> names() const;

    /// One to a line.
    std::string describe() const;

private:
    struct Entry {
        std::string name;
        Json details;
    };

    std::vector<Entry>::const_iterator find(std::string_view name, const Json& expected) const;

    std::vector<Entry> _entries;
};

} // namespace brim::drive
