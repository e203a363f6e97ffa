/*
 * Fills both position panels of the tile menu and opens the bookmark view for the tile in _nPos.
 * The star and the refusal of a second bookmark both go through findBookmark, so they follow the
 * same table, playerinfoMgr().markBooks. Names are read from the objects the map has received:
 * getTileName gives the bare name, and bookmarkTitle adds a base's level or the text for empty
 * land before the title goes to the view.
 */
#include "app/modules/map/MapMenu.h"

#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/guide.h"
#include "app/routes/map.h"
#include "app/ui/WidgetsOf.h"
#include "framework/Audio.h"
#include "tables/alliance_building_index.h"
#include "tables/map_resource_data.h"

// The menu's coordinates panel with its bookmark star, and the names that a tile goes by.
namespace brim::worldMap {
namespace {

std::string coordinateText(Tile tile, bool isDestination) {
    return isDestination ? getText("map_menu_destination", tile.x, tile.y) : formatText("X:%d,Y:%d", tile.x, tile.y);
}

// The pointer leads into markBooks itself, so use it at once and don't keep it across a change to
// the bookmarks.
const proto::BookMarkItem* findBookmark(int tileId) {
    const auto& marks = playerinfoMgr().markBooks;
    const auto found = marks.find(tileId);
    return found != marks.end() ? &found->second : nullptr;
}

} // namespace

// Tag "ABC" and name "Bob" give "[ABC]Bob"; with an empty tag the result is plain "Bob", without
// brackets.
std::string tagged(std::string_view tag, std::string_view name) {
    return tag.empty() ? std::string(name) : formatText("[%s]%s", tag, name);
}

void MapMenu::fillCoordinates(Tile tile, bool isDestination) {
    const bool canMark = !map.objects.isOtherKing() && !_isFollow;
    // A value in _nPos wins over the tile passed in, which serves while _nPos is empty.
    const auto* marked = findBookmark(_nPos.value_or(tile.id()));
    for (const char* panel : {"Panel_pos", "Panel_pos_res"}) {
        WidgetsOf coordinates(_menu.get(panel));
        coordinates.setText("Text_pos", coordinateText(tile, isDestination));
        // The two stars exclude each other, and both stay hidden when canMark is false.
        coordinates.setShown("Button_favorite", canMark && !marked);
        coordinates.setShown("Button_favorite1", canMark && marked);
        // A bookmark type without a frame leaves the button with the picture it has.
        if (marked)
            if (const auto frame = uiConfig::bookMarkTypeImg.find(marked->nType))
                coordinates.button("Button_favorite1").setFrame(*frame);
        _menu.get<Widget>(panel).setTouchEnabled(canMark);
    }
}

std::string getTileName(const mapObjectLayer& objects, int tileId) {
    if (const auto found = objects.resources.received.find(tileId); found != objects.resources.received.end()) {
        const auto* row = table::map_resource_data::find(found->second.data.nID);
        if (!row)
            return {};
        return row->mapres_lv() >= 1 ? getText("common_name_level", row->res_name(), row->mapres_lv())
                                     : std::string(row->res_name());
    }
    if (const auto found = objects.bases.received.find(tileId); found != objects.bases.received.end())
        return tagged(found->second.data.sGangName, found->second.data.sName);
    if (const auto found = objects.others.received.find(tileId); found != objects.others.received.end()) {
        const proto::RMap_Obj& object = found->second.data;
        // Past this check one of the two is set, which lets the next statement read flag when
        // castle is null.
        if (!object.castle && !object.flag)
            return {};
        const auto alliance = findAlliance(objects, object.castle ? object.castle->nGangID : object.flag->nGangID);
        const auto* row = table::alliance_building_index::find(object.nType);
        // An alliance that isn't found costs the tag, and a type without a table row leaves the
        // name part empty.
        return tagged(alliance ? std::string_view(alliance->shortName) : "", row ? row->name() : std::string());
    }
    return {};
}

std::string MapMenu::bookmarkTitle(int tileId) const {
    const mapObjectLayer& objects = map.objects;
    if (const auto found = objects.bases.received.find(tileId); found != objects.bases.received.end())
        return getText("common_name_level", getTileName(objects, tileId), found->second.data.nLevel);
    // A statue, the throne or a turret goes without a title of its own.
    if (objects.resources.received.contains(tileId) || objects.others.received.contains(tileId))
        return getTileName(objects, tileId);
    return getText("emptyLand");
}

void MapMenu::bookmark() {
    if (!_nPos)
        return;
    // Sent ahead of the checks below, so the tap ends the guide step even when no bookmark comes
    // of it.
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickMapMenuEnd);
    audio().playSound("sound/map_selectmenu_confirm.mp3");
    if (map.objects.isOtherKing())
        return;
    if (findBookmark(*_nPos))
        return UIMgr().toast(getText("bookmark_alreadymarked"));
    UIMgr().pushView(route::BookMarkView{.nPos = *_nPos, .title = bookmarkTitle(*_nPos)});
    closeMenu();
}

} // namespace brim::worldMap
