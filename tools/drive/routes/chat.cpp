/*
 * Marks the two chat screens and MaillAlllLayer as openable.
 */
#include "app/routes/chat.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ChatMainLayer);
OPENABLE(ChatUserLayer);
OPENABLE(MaillAlllLayer);

} // namespace brim::drive
