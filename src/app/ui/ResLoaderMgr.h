#pragma once

#include <deque>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"
#include "platform/base/strings.h"

namespace brim {

/// Collects the heavy resources of a scene under a tag, loads them in one go, and unloads them together.
class ResLoaderMgr : public Current<ResLoaderMgr> {
public:
    enum class When { Queued, Immediately };

    /// Makes the tag's lists, unless it has them. Adding under a tag does so too.
    void initTagList(std::string_view tag) { listsOf(tag); }

    // `loaded` runs when the file is loaded, which is at once if the tag has it already.
    void addAnimRes(std::string_view file, std::string_view tag, Callback<void()> loaded = {},
                    When when = When::Queued);
    /// A sheet, named by its path or by one of its frames.
    void addPlistRes(std::string_view file, std::string_view tag, Callback<void()> loaded = {},
                     When when = When::Queued);
    /// A name that holds a table's empty mark, "-1", is ignored, and `loaded` never runs.
    void addSoundRes(std::string_view file, std::string_view tag, Callback<void()> loaded = {},
                     When when = When::Queued);

    /// Loads all that waits under the tag, in the order in which it was added.
    void loadExcute(std::string_view tag);
    /// Unloads what the tag has loaded, also if another tag has the same file: it is read again when it is next used.
    void releaseCacheByTag(std::string_view tag);

private:
    enum class Kind { Armature, Sheet, Sound };

    struct Resource {
        Kind kind;
        std::string file;
        Callback<void()> loaded;
    };

    struct Lists {
        std::deque<Resource> waiting;
        std::deque<Resource> loaded;
    };

    Lists& listsOf(std::string_view tag) { return _tags[std::string(tag)]; }
    void add(Resource resource, std::string_view tag, When when);
    static void load(Resource resource, Lists& lists);

    StringMap<Lists> _tags;
};

inline ResLoaderMgr& resLoadMgr() {
    return ResLoaderMgr::current();
}

} // namespace brim
