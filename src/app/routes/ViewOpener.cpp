/*
 * Stores the names that `routeName` registers, and pushes message boxes and toasts as routes.
 */
#include "app/routes/ViewOpener.h"

#include <set>

#include "platform/base/strings.h"

namespace brim {
namespace {

// Built on first call, because `routeName` initializers may run before this file's own statics.
std::set<std::string>& routeNames() {
    static std::set<std::string> names;
    return names;
}

} // namespace

std::string_view registerRoute(const std::type_info& route) {
    // Set nodes never move, so the view survives later inserts; a repeated name yields the stored
    // one.
    return *routeNames().insert(typeName(route)).first;
}

std::vector<std::string_view> registeredRoutes() {
    return {routeNames().begin(), routeNames().end()};
}

void ViewOpener::showMessageBox(MessageBoxInfo info, Callback<void()> confirm, Callback<void()> cancel) {
    pushView(route::MessageBoxView{std::move(info), std::move(confirm), std::move(cancel)});
}

void ViewOpener::toast(std::string text, std::string icon) {
    pushView(route::NoticeLayer{.spriteName = std::move(icon), .str = std::move(text)});
}

} // namespace brim
