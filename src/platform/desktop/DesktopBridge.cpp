#include "platform/desktop/DesktopBridge.h"

#include <random>

#include <SDL.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

constexpr size_t kDeviceIdBytes = 16;

/// The id opens the player's account, so it comes from the system's entropy and not from the game's generator.
std::string keptDeviceId() {
    const auto file = files::writableFolder() / "device.id";
    if (const auto kept = files::readFile(file); kept && !trim(*kept).empty())
        return std::string(trim(*kept));

    std::random_device entropy;
    std::string bytes(kDeviceIdBytes, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(entropy());
    std::string id = codec::toHex(bytes);
    if (!files::writeAtomically(file, id))
        logWarn("The device id could not be saved to {}", file.string());
    return id;
}

Device describeDesktop(int channelId) {
    Device device{.id = keptDeviceId(),
                  .name = std::string(SDL_GetPlatform()) + " desktop",
                  .country = "US",
                  .language = "en",
                  .channelId = channelId};
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // "C" and "POSIX" name no language.
    if (locales && locales->language && SDL_islower(locales->language[0])) {
        device.language = locales->language;
        device.country = locales->country ? locales->country : "";
    }
    SDL_free(locales);
    return device;
}

/// Addresses come from the portal, and the desktop's opener would just as well open a file or start a program.
bool openInBrowser(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && SDL_OpenURL(url.c_str()) == 0;
}

bool askToQuit() {
    SDL_Event quit{.type = SDL_QUIT};
    return SDL_PushEvent(&quit) > 0;
}

} // namespace

DesktopBridge::DesktopBridge(int channelId) : Bridge(describeDesktop(channelId)) {}

bool DesktopBridge::offers(HostCall call) const {
    return call == HostCall::CopyToClipboard || call == HostCall::OpenUrl || call == HostCall::PromptQuit;
}

bool DesktopBridge::perform(HostCall call, const Json& arguments) {
    switch (call) {
    case HostCall::CopyToClipboard:
        return SDL_SetClipboardText(arguments["text"].asString().c_str()) == 0;
    case HostCall::OpenUrl:
        return openInBrowser(arguments["url"].asString());
    case HostCall::PromptQuit:
        return askToQuit();
    default:
        return false;
    }
}

} // namespace brim
