#pragma once

#include <optional>

#include "app/services/patch/PatchManifest.h"
#include "app/util/PatchArchive.h"
#include "platform/base/HttpClient.h"

namespace brim {

/// Downloads and installs the patches of a manifest one after the other, on the login scene's bar and status line. It
/// ends with a soft restart or with the event PatchUpdateError; destroying it gives the download up.
class PatchManager final : public Owner {
public:
    void startDownloading(PatchManifest manifest);

private:
    /// Bytes a second, over the last whole window of time.
    struct SpeedGauge {
        double speed = 0;
        double bytes = 0;
        Seconds duration{};

        void update(Seconds elapsed);
    };

    const PatchManifest::Entry& currentPatch() const { return _manifest.entries[_currentPatchIndex - 1]; }
    void startNextArchive();
    void onProgress(int64_t received, int64_t expected);
    std::optional<PatchError> install(const HttpResponse& response) const;

    PatchManifest _manifest;
    /// From 1.
    size_t _currentPatchIndex = 0;
    int64_t _downloadedBytes = 0;
    SpeedGauge _gauge;
};

} // namespace brim
