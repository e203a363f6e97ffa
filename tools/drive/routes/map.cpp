/*
 * Marks the world map as openable, with its search, bookmarks, position input and mini map, and
 * the screens about monsters.
 */
#include "app/routes/map.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ResMapLayer);
OPENABLE(MapPosInputLayer);
OPENABLE(BookMarkView);
OPENABLE(BookMarkListView);
OPENABLE(WorldMapSearchView);
OPENABLE(MiniMapView);
OPENABLE(WorldMapLayer);
OPENABLE(Immigrant);
OPENABLE(MonsterInfoLayer);
OPENABLE(ResInstrictLayer);
OPENABLE(EventMonsterSelection);
OPENABLE(EventMonsterHelpInfo);

} // namespace brim::drive
