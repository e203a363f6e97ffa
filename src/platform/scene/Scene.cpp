/*
 * Sizes the root to the screen, and when destroyed drops its listed pictures, if there still is a
 * cache.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace brim {

Scene::Scene() {
    setSize(screenSize());
}

Scene::~Scene() {
    if (FrameCache* cache = FrameCache::findCurrent())
        for (const std::string& picture : _pictures)
            cache->drop(picture);
}

} // namespace brim
