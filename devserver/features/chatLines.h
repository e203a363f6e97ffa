#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brim::server {

/// The kingdom's scripted chat line in another of the game's languages, or none for a line or language it lacks.
std::optional<std::string_view> translatedLine(std::string_view line, std::string_view language);

/// The English of every scripted line that has its translations.
std::vector<std::string_view> scriptedLines();

} // namespace brim::server
