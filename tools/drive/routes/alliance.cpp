/*
 * Marks as openable the alliance screens for searching, viewing, reinforcing and confirming a
 * purchase.
 */
#include "app/routes/alliance.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BuyUnionConfirmAgainView);
OPENABLE(BuyUnionConfirmLayer);
OPENABLE(SearchPlayerLayer);
OPENABLE(SearchUnionLayer);
OPENABLE(UnionBBSLayer);
OPENABLE(UnionReinforceLayer);
OPENABLE(ViewUnionLayer);

} // namespace brim::drive
