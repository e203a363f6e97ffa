// The player's bookmarks on the world map: one for each tile, sent back as they are kept, and all at every login.

#include <algorithm>

#include "app/rules/places.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "protocol/json.h"
#include "protocol/map.h"

namespace brim::server {
namespace {

using namespace proto;

constexpr std::string_view kNote = "bookmarks";

BookMarkInfo bookmarksOf(Player& player) {
    const Json& kept = player.account().notes[kNote];
    return kept.isNull() ? BookMarkInfo{} : fromJson<BookMarkInfo>(kept);
}

void keep(Player& player, const BookMarkInfo& info) {
    player.account().notes.set(kNote, toJson(info));
}

bool isOnMap(int tileId) {
    return tileId >= 0 && tileId % Tile::kIdsPerX < Tile::kPerSide && utils::getPos(tileId).isOnMap();
}

/// A tile's bookmark replaces the one it had.
void put(Player& player, const BookMarkItem& mark) {
    BookMarkInfo info = bookmarksOf(player);
    std::erase_if(info.vMarks, [&](const BookMarkItem& kept) { return kept.nPos == mark.nPos; });
    info.vMarks.push_back(mark);
    keep(player, info);
}

void save(Player& player, const CSSaveBookMarkReq& request) {
    const BookMarkItem& mark = request.stItem;
    require(isOnMap(mark.nPos) && rules::isKeptBookmark(mark.nType, mark.title, mark.desc));
    put(player, mark);
    player.send(SCGetBookMarkResp{.stInfo = {.vMarks = {mark}}});
}

/// Echoes the ids that it was given, as the client removes what the answer names.
void remove(Player& player, const CSDelBookMarkReq& request) {
    BookMarkInfo info = bookmarksOf(player);
    std::erase_if(info.vMarks, [&](const BookMarkItem& kept) {
        return std::ranges::find(request.vDelIDs, kept.nPos) != request.vDelIDs.end();
    });
    keep(player, info);
    player.send(SCDelBookMarkResp{.vDelIDs = request.vDelIDs});
}

void greet(Player& player) {
    player.send(SCGetBookMarkResp{.stInfo = bookmarksOf(player)});
}

void bookmarks(Features& features) {
    features.onRequest(save);
    features.onRequest(remove);
    features.onLogin(greet);

    features.command("bookmark X,Y TYPE TITLE", [](Player& player, Arguments& args) {
        const int pos = tileNamed(args.word());
        const int type = args.integer();
        const std::string title = args.text();
        require(rules::isKeptBookmark(type, title, {}));
        put(player, {.nPos = pos, .title = title, .desc = {}, .nType = type});
    });
    // Many bookmarks at once, in a row along the kingdom, of the three kinds in turn.
    features.command("bookmarks COUNT", [](Player& player, Arguments& args) {
        const int count = args.integer();
        require(count >= 0 && count <= 1000);
        BookMarkInfo info;
        for (int index = 0; index < count; ++index)
            info.vMarks.push_back({.nPos = Tile{1 + index % 1000, 1 + index / 1000 * 10}.id(),
                                   .title = "Mark " + std::to_string(index + 1),
                                   .desc = "Seen on patrol",
                                   .nType = rules::kBookmarkNormal + index % 3});
        keep(player, info);
    });
}
REGISTER_FEATURE(bookmarks);

} // namespace
} // namespace brim::server
