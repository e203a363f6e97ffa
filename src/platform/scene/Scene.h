#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// The root of what the screen shows, and as large as the screen.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    /// Has a sheet or picture dropped from the cache when this scene dies.
    void releaseWithScene(std::string_view picture) { _pictures.emplace_back(picture); }

private:
    std::vector<std::string> _pictures;
};

} // namespace brim
