#include "app/ui/ResLoaderMgr.h"

#include "framework/Audio.h"

namespace brim {

void ResLoaderMgr::addSoundRes(std::string_view file, std::string_view tag, Callback<void()> loaded, When when) {
    if (file.find("-1") == std::string_view::npos)
        add({std::string(file), std::move(loaded)}, tag, when);
}

void ResLoaderMgr::add(Resource resource, std::string_view tag, When when) {
    Lists& lists = listsOf(tag);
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
        Resource next = std::move(lists.waiting.front());
        lists.waiting.pop_front();
        load(std::move(next), lists);
    }
}

void ResLoaderMgr::load(Resource resource, Lists& lists) {
    audio().preloadSound(resource.file);
    std::exchange(resource.loaded, nullptr)();
    lists.loaded.push_back(std::move(resource));
}

} // namespace brim
