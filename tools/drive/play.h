#pragma once

#include "tools/drive/Journey.h"

namespace brim::drive {

/// Plays a journey file, and again at each further size that it asks for. Its results go to `<feature>/<name>` under
/// the options' folder. Prints how it went, and answers whether it passed.
bool play(const std::filesystem::path& file, const JourneyOptions& options, bool isVerbose);

} // namespace brim::drive
