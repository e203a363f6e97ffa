/*
 * Passes on the verdict of `checkName`, and shows a toast for any verdict but `Valid`.
 */
#include "app/ui/checkStr.h"

#include "app/config/text.h"
#include "app/routes/ViewOpener.h"

namespace brim::utils {

NameCheck checkStr(std::string_view name) {
    const NameCheck verdict = checkName(name);
    if (verdict != NameCheck::Valid)
        UIMgr().toast(getText(nameProblemKey(verdict)));
    return verdict;
}

} // namespace brim::utils
