/*
 * Turns picture names into shared frames. A name is cut down to a key, which is looked up in one
 * map that holds both the frames of the index and pictures read or added later; on a miss the
 * picture may be read from a file and filed under that key. The index is read before the first
 * lookup, and again after clear(). Sheets have a map of their own, so their textures can be
 * unloaded while the frames that point at them stay filed.
 */
#include "platform/render/FrameCache.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"

namespace brim {
namespace {

constexpr std::string_view kIndexFile = "art/frames.index";

bool isOnDisk(std::string_view name) {
    return name.starts_with('/');
}

// Cuts a name to the key that both maps use: "#hero.png" becomes "hero". Absolute paths and names
// with "://" keep their extension.
std::string_view keyOf(std::string_view name) {
    if (name.starts_with('#'))
        name.remove_prefix(1);
    const bool isForeign = isOnDisk(name) || name.find("://") != std::string_view::npos;
    return isForeign ? name : files::stem(name);
}

std::string_view withoutFolders(std::string_view key) {
    // Without a slash, rfind answers npos, and npos + 1 wraps to 0, so the whole key is kept.
    return key.substr(key.rfind('/') + 1);
}

/// A line of the index: a keyword, a name and numbers.
struct IndexLine {
    std::string_view keyword;
    std::string_view name;
    std::vector<double> numbers;
};

std::optional<IndexLine> parseIndexLine(std::string_view text) {
    const auto parts = words(text);
    if (parts.size() < 2)
        return std::nullopt;
    // A name may hold spaces: it runs up to the first number.
    const auto numbers = std::find_if(parts.begin() + 2, parts.end(),
                                      [](std::string_view part) { return parseNumber(part).has_value(); });
    // The name is one view from its first word to its last, spaces included: "frame red car 0 0 32
    // 16" gives "red car" and four numbers. The second word belongs to the name even if it is a
    // number.
    IndexLine line{parts[0], std::string_view(parts[1].begin(), std::prev(numbers)->end())};
    for (const std::string_view part : std::span(numbers, parts.end())) {
        const auto number = parseNumber(part);
        if (!number || *number < 0)
            return std::nullopt;
        line.numbers.push_back(*number);
    }
    return line;
}

SpriteFrame frameOf(const IndexLine& line, const Ref<Texture>& sheet, double pixelsPerPoint) {
    const auto& n = line.numbers;
    const auto across = [&](double x) { return static_cast<float>(x / sheet->width()); };
    const auto down = [&](double y) { return static_cast<float>(y / sheet->height()); };
    return {.texture = sheet,
            .area = {across(n[0]), down(n[1]), across(n[0] + n[2]), down(n[1] + n[3])},
            .size = Size(n[2], n[3]) * (1 / pixelsPerPoint),
            .insets = n.size() > 4 ? Insets{n[4], n[5], n[6], n[7]} : Insets(),
            .name = std::string(line.name)};
}

} // namespace

FrameRef FrameCache::find(std::string_view name) {
    readIndexOnce();
    const std::string_view key = keyOf(name);
    if (const auto found = _frames.find(key); found != _frames.end())
        return found->second.frame;
    if (isOnDisk(key))
        return readPicture(key);
    // A web address is found only if add() has filed it; nothing is fetched here.
    if (key.find("://") != std::string_view::npos)
        return nullptr;
    if (const auto found = _frames.find(withoutFolders(key)); found != _frames.end())
        return found->second.frame;
    // add() strips the suffix again when it files the picture, so the next search for this key
    // ends at the first lookup.
    for (const std::string_view suffix : {".png", ".jpg"})
        if (auto frame = readPicture(std::string(key).append(suffix)))
            return frame;
    return nullptr;
}

FrameRef FrameCache::findShipped(std::string_view name) {
    readIndexOnce();
    const auto found = _frames.find(keyOf(name));
    return found != _frames.end() && found->second.isIndexed ? found->second.frame : nullptr;
}

FrameRef FrameCache::load(std::string_view name) {
    auto frame = find(name);
    if (!frame)
        reportMissing("picture", name);
    return frame;
}

FrameRef FrameCache::add(std::string_view name, const Bitmap& pixels, double pixelsPerPoint) {
    // The index must be in before the picture, or reading it later would replace the picture with
    // a frame of the same key.
    readIndexOnce();
    auto frame = make<SpriteFrame>(SpriteFrame{
        .texture = make<Texture>(pixels), .size = pixels.size() * (1 / pixelsPerPoint), .name = std::string(name)});
    _frames.insert_or_assign(std::string(keyOf(name)), Entry{frame});
    return frame;
}

void FrameCache::addIndex(std::string_view text, std::string_view file) {
    Ref<Texture> sheet;
    double pixelsPerPoint = 1;
    int lineNumber = 0;
    for (const std::string_view row : split(text, '\n')) {
        ++lineNumber;
        if (trim(row).empty() || row.starts_with('#'))
            continue;
        const auto line = parseIndexLine(row);
        const size_t count = line ? line->numbers.size() : 0;
        // The count is tested first because min needs at least one number. Size and scale must be
        // above zero, since frameOf divides by them.
        if (count == 3 && line->keyword == "sheet" && std::ranges::min(line->numbers) > 0) {
            sheet = make<Texture>(std::string(line->name), static_cast<int>(line->numbers[0]),
                                  static_cast<int>(line->numbers[1]));
            pixelsPerPoint = line->numbers[2];
            _sheets.insert_or_assign(std::string(keyOf(line->name)), sheet);
        } else if ((count == 4 || count == 8) && line->keyword == "frame" && sheet) {
            _frames.insert_or_assign(std::string(keyOf(line->name)),
                                     Entry{make<SpriteFrame>(frameOf(*line, sheet, pixelsPerPoint)), true});
        } else {
            throw ParseError(file, lineNumber, "expected a sheet, or a frame of the sheet above");
        }
    }
}

void FrameCache::preload(std::string_view pathPrefix) {
    readIndexOnce();
    for (const auto& [path, sheet] : _sheets)
        if (path.starts_with(pathPrefix))
            sheet->preload();
}

void FrameCache::drop(std::string_view name) {
    const std::string_view key = keyOf(name);
    if (const auto sheet = _sheets.find(key); sheet != _sheets.end())
        sheet->second->unload();
    const auto found = _frames.find(key);
    if (found == _frames.end())
        return;
    // An indexed frame keeps its entry, and the unloading takes the texture from the sheet's other
    // frames too.
    if (found->second.isIndexed)
        found->second.frame->texture->unload();
    else
        _frames.erase(found);
}

void FrameCache::dropUnused() {
    // The map holds one reference itself, so a second one means that somebody outside has the
    // frame.
    const auto isUsed = [](const Entry& entry) { return entry.frame.use_count() > 1; };
    std::erase_if(_frames, [&](const auto& named) { return !named.second.isIndexed && !isUsed(named.second); });
    std::unordered_set<const Texture*> used;
    for (const auto& [key, entry] : _frames)
        if (isUsed(entry))
            used.insert(entry.frame->texture.get());
    // A sheet's own reference count can't tell whether it is shown, because its filed frames hold
    // references too.
    for (const auto& [key, sheet] : _sheets)
        if (!used.contains(sheet.get()))
            sheet->unload();
}

void FrameCache::clear() {
    _frames.clear();
    _sheets.clear();
    _hasReadIndex = false;
}

std::vector<std::string> FrameCache::sheetsOnCard() const {
    std::vector<std::string> paths;
    for (const auto& [path, sheet] : _sheets)
        if (sheet->isLoaded())
            paths.push_back(path);
    return paths;
}

std::vector<std::string> FrameCache::describe() const {
    constexpr double kKilobyte = 1024;
    std::vector<std::string> lines;
    const auto describeOne = [&](std::string_view name, const Texture& texture) {
        if (texture.isLoaded())
            lines.push_back(fmt::format("\"{}\" {} x {}, {:.2f} KB", name, texture.width(), texture.height(),
                                        texture.width() * texture.height() * sizeof(Color) / kKilobyte));
    };
    for (const auto& [path, sheet] : _sheets)
        describeOne(path, *sheet);
    for (const auto& [name, entry] : _frames)
        if (!entry.isIndexed)
            describeOne(name, *entry.frame->texture);
    std::ranges::sort(lines);
    return lines;
}

void FrameCache::readIndexOnce() {
    // The flag is set before the reading, so a missing or faulty index is not tried again until
    // clear().
    if (!std::exchange(_hasReadIndex, true))
        addIndex(files::read(kIndexFile).value_or(""), kIndexFile);
}

// Files what it decodes at one pixel per point. Bytes that can't be read or decoded give null and
// leave no entry.
FrameRef FrameCache::readPicture(std::string_view path) {
    const auto bytes = isOnDisk(path) ? files::readFile(path) : files::read(path);
    const auto pixels = bytes ? Bitmap::decode(*bytes) : std::nullopt;
    return pixels ? add(path, *pixels) : nullptr;
}

} // namespace brim
