/*
 * Marks as openable the general screens that belong to no one feature, such as loading, notices,
 * warnings and errors.
 */
#include "app/routes/core.h"

#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(AnnounceView);
OPENABLE(LoadingLayer);
OPENABLE(MessageBoxView);
OPENABLE(NoticeLayer);
OPENABLE(NoticeLayerShip);
OPENABLE(ServerErrorView);
OPENABLE(SetNetWork);
OPENABLE(SimpleLayer);
OPENABLE(TranBlockLayer);
OPENABLE(WarningView);

} // namespace brim::drive
