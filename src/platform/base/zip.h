#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Plain zip archives in memory: stored or deflated, and without the 64-bit extension.
namespace brim::zip {

/// Contents by name. The names are as the archive has them, so they may lead anywhere.
using Files = std::map<std::string, std::string>;

/// The comment is the archive's last bytes. The same files always give the same archive.
std::string write(const Files& files, std::string_view comment = {});
/// Nothing if the archive is malformed, or holds more than `limit` bytes. Folders are left out.
std::optional<Files> read(std::string_view archive, size_t limit);

} // namespace brim::zip
