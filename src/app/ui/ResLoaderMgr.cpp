/*
 * Loads and unloads resources in batches, one batch per tag. Each tag has a waiting list and a
 * loaded list: the add calls fill the first or load at once, and `loadExcute` takes entries
 * through `load` into the second. `releaseCacheByTag` goes by the loaded list alone, so what still
 * waits stays queued.
 */
#include "app/ui/ResLoaderMgr.h"

#include "framework/Audio.h"
#include "platform/animation/AnimationCache.h"
#include "platform/scene/Director.h"

namespace brim {

void ResLoaderMgr::addAnimRes(std::string_view file, std::string_view tag, Callback<void()> loaded, When when) {
    add({Kind::Armature, std::string(file), std::move(loaded)}, tag, when);
}

void ResLoaderMgr::addPlistRes(std::string_view file, std::string_view tag, Callback<void()> loaded, When when) {
    add({Kind::Sheet, std::string(file), std::move(loaded)}, tag, when);
}

void ResLoaderMgr::addSoundRes(std::string_view file, std::string_view tag, Callback<void()> loaded, When when) {
    if (file.find("-1") == std::string_view::npos)
        add({Kind::Sound, std::string(file), std::move(loaded)}, tag, when);
}

void ResLoaderMgr::add(Resource resource, std::string_view tag, When when) {
    Lists& lists = listsOf(tag);
    // Only the loaded list is searched, by file name: a file queued twice under a tag passes
    // through `load` twice, and both callbacks run. An immediate load goes ahead of what already
    // waits.
    if (std::ranges::find(lists.loaded, resource.file, &Resource::file) != lists.loaded.end())
        resource.loaded();
    else if (when == When::Immediately)
        load(std::move(resource), lists);
    else
        lists.waiting.push_back(std::move(resource));
}

void ResLoaderMgr::loadExcute(std::string_view tag) {
    Lists& lists = listsOf(tag);
    while (!lists.waiting.empty()) {
        // The entry leaves the queue before it is loaded, since its callback may add to the same
        // tag; what that queues is loaded by this same loop.
        Resource next = std::move(lists.waiting.front());
        lists.waiting.pop_front();
        load(std::move(next), lists);
    }
}

void ResLoaderMgr::load(Resource resource, Lists& lists) {
    switch (resource.kind) {
    case Kind::Armature:
        animationCache().load(resource.file);
        break;
    case Kind::Sheet:
        // A sheet that is named by its path needs no loading: its frames are always found.
        if (frameCache().find(resource.file))
            director().preload(resource.file);
        break;
    case Kind::Sound:
        audio().preloadSound(resource.file);
        break;
    }
    // The callback is moved out, so the loaded list keeps nothing that it captured.
    std::exchange(resource.loaded, nullptr)();
    lists.loaded.push_back(std::move(resource));
}

void ResLoaderMgr::releaseCacheByTag(std::string_view tag) {
    for (const Resource& resource : std::exchange(listsOf(tag).loaded, {})) {
        switch (resource.kind) {
        case Kind::Armature:
            animationCache().unload(resource.file);
            break;
        case Kind::Sheet:
            frameCache().drop(resource.file);
            break;
        case Kind::Sound:
            audio().unloadSound(resource.file);
            break;
        }
    }
}

} // namespace brim
