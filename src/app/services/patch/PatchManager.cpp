/*
 * Works through a manifest one archive at a time. startNextArchive() sends a request whose handler
 * installs the body and calls startNextArchive() again, until no entry is left and the app
 * restarts. The first error ends this chain with an event, and archives installed before it stay.
 * Meanwhile onProgress() feeds the speed gauge and the login scene, and a task on every frame
 * closes the gauge's windows.
 */
#include "app/services/patch/PatchManager.h"

#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/routes/Application.h"
#include "app/routes/login.h"
#include "app/services/patch/patchFolder.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

constexpr Seconds ConnectionTimeOut = 3s;
constexpr Seconds SpeedCalcInterval = 1s;
constexpr Seconds kLongestDownload = 2h;
constexpr size_t kLargestArchive = 512 * 1024 * 1024;
constexpr double kKilobyte = 1024;

} // namespace

void PatchManager::SpeedGauge::update(Seconds elapsed) {
    duration += elapsed;
    // Replacing the whole gauge sets bytes and duration back to 0, while the speed stands until
    // the next window closes. 300000 bytes in 1.2 s give 250000: the division is by the time that
    // really passed, so a slow frame does not inflate the speed.
    if (duration >= SpeedCalcInterval)
        *this = {.speed = bytes / duration.count()};
}

void PatchManager::startDownloading(PatchManifest manifest) {
    // Without this, the frame task of an earlier start would go on and count the time twice.
    cancelCallbacks();
    _manifest = std::move(manifest);
    _currentPatchIndex = 0;
    scheduler().everyFrame(bind([this](Seconds elapsed) { _gauge.update(elapsed); }));
    startNextArchive();
}

void PatchManager::startNextArchive() {
    // Before the increment the index equals the number of archives already installed. With two
    // entries, 0 and 1 start a download and 2 restarts the app; an empty manifest restarts it at
    // once.
    if (_currentPatchIndex == _manifest.entries.size())
        return gApp().restartAppOnNextFrame();
    ++_currentPatchIndex;

    const auto onDone = [this](const HttpResponse& response) {
        if (const auto error = install(response))
            return eventMgr().sendMessage(event::PatchUpdateError,
                                          fmt::format("PatchUpdateError: {}", static_cast<int>(*error)));
        startNextArchive();
    };
    httpClient().get(
        {.url = fmt::format("{}/{}.zip", _manifest.PatchServerUrl, currentPatch().Revision),
         .timeout = kLongestDownload,
         .connectTimeout = ConnectionTimeOut,
         .maxBytes = kLargestArchive,
         .onProgress = bind([this](int64_t received, int64_t expected) { onProgress(received, expected); })},
        bind(onDone));
    // Each archive counts from 0. With the old total left in place, the first progress of the new
    // archive would add a negative number of bytes.
    _downloadedBytes = 0;
    _gauge = {};
    onProgress(0, 0);
}

void PatchManager::onProgress(int64_t received, int64_t expected) {
    // `received` is a running total and the gauge needs the increase: 1000 and then 1500 add 1000
    // and 500.
    _gauge.bytes += received - std::exchange(_downloadedBytes, received);
    // A server need not say how much it will send.
    const double whole = expected > 0 ? expected : currentPatch().SizeInByte;
    // The manifest's size may be too low, hence the cap at 1. With no size at all the bar stays at
    // 0.
    const double fraction = whole > 0 ? std::min(1.0, received / whole) : 0;
    const double megabytes = currentPatch().SizeInByte / PatchManifest::MegaByteNumber;
    dataBinding().set(store::LoginProgress, fraction);
    dataBinding().set(store::LoginTips,
                      getText("downloading_patch_msg", _currentPatchIndex, _manifest.entries.size(),
                              std::max(PatchManifest::kLeastMegabytes, megabytes * fraction),
                              std::max(PatchManifest::kLeastMegabytes, megabytes), _gauge.speed / kKilobyte));
}

std::optional<PatchError> PatchManager::install(const HttpResponse& response) const {
    if (!response.isOk())
        return PatchError::Download;
    const auto opened = PatchArchive::open(response.body, globalVar().patchPublicKey);
    if (const auto* error = std::get_if<PatchError>(&opened))
        return *error;

    // An old archive keeps its good signature, so it could be played back to undo a later one.
    const auto& patch = std::get<PatchArchive>(opened);
    if (patch.revision != currentPatch().Revision || patch.revision <= parseInteger(globalVar().Revision))
        return PatchError::Revision;
    if (!patchFolder::install(patch))
        return PatchError::Disk;
    // The next archive is compared with this value, so the entries must ascend: after 121 and 123,
    // an entry 122 ends in PatchError::Revision.
    globalVar().Revision = std::to_string(patch.revision);
    return std::nullopt;
}

} // namespace brim
