#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brim {

/// The patches that the portal offers, in the order in which they are installed.
struct PatchManifest {
    static constexpr double MegaByteNumber = 1024 * 1024;
    /// What is smaller is shown as this.
    static constexpr double kLeastMegabytes = 0.01;

    struct Entry {
        int64_t Revision = 0;
        /// Only for the display.
        double SizeInByte = 0;
    };

    std::string PatchServerUrl;
    std::vector<Entry> entries;

    double totalMegabytes() const {
        double bytes = 0;
        for (const Entry& entry : entries)
            bytes += entry.SizeInByte;
        return std::max(kLeastMegabytes, bytes / MegaByteNumber);
    }
};

} // namespace brim
