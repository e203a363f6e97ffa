#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/strings.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

class Bitmap;

/// Finds pictures by name. "x.png", "#x.png" and "x" are the same frame; a path names a large picture, a PNG or JPEG
/// among the resources or, when absolute, one on the disk. A sheet is read when one of its frames is first drawn.
class FrameCache : public Current<FrameCache> {
public:
    /// Null if there is no such picture.
    FrameRef find(std::string_view name);
    /// Only a picture that the index lists, for a name that comes from outside.
    FrameRef findShipped(std::string_view name);
    /// Like `find`, but a missing picture is reported.
    FrameRef load(std::string_view name);

    /// Files a picture that came from elsewhere (the web, the photo album), in place of any of that name.
    FrameRef add(std::string_view name, const Bitmap& pixels, double pixelsPerPoint = 1);
    /// Adds the sheets and frames of an index. Throws a ParseError.
    void addIndex(std::string_view text, std::string_view file);

    /// Reads now, instead of at their first drawing, the sheets whose paths begin with this.
    void preload(std::string_view pathPrefix);

    /// Frees the memory of a sheet, named by its path or by one of its frames, or forgets a picture that no index
    /// lists. What shows it goes on showing it.
    void drop(std::string_view name);
    /// Drops every sheet and picture that nothing shows.
    void dropUnused();
    /// Forgets everything, so that a patch's pictures are found.
    void clear();

    /// The paths of the sheets that lie on the graphics card.
    std::vector<std::string> sheetsOnCard() const;
    /// One line for each sheet and picture that lies on the graphics card: its name, its size and its memory.
    std::vector<std::string> describe() const;

private:
    struct Entry {
        FrameRef frame;
        bool isIndexed = false;
    };

    void readIndexOnce();
    FrameRef readPicture(std::string_view path);

    StringMap<Entry> _frames;
    StringMap<Ref<Texture>> _sheets;
    bool _hasReadIndex = false;
};

inline FrameCache& frameCache() {
    return FrameCache::current();
}

} // namespace brim
