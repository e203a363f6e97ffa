/*
 * Turns a server's error into text for the player. With `nTrans` zero its words pass through
 * unchanged; otherwise they are a text key, and the parameters fill the slots of its pattern in
 * order.
 */
#include "app/net/serverErrorText.h"

#include "app/config/text.h"
#include "protocol/connection.h"

namespace brim {
namespace {

constexpr std::string_view kSlot = "%s";

std::string parameterText(const proto::SCErrorMsg& error, size_t index) {
    // A pattern may have more slots than there are parameters; the surplus slots become empty.
    if (index >= error.paras.size())
        return {};
    const std::string& parameter = error.paras[index].s;
    // A leading `$` marks a text key, which is looked up without it.
    return parameter.starts_with('$') ? getText(parameter.substr(1)) : parameter;
}

} // namespace

std::string serverErrorText(const proto::SCErrorMsg& error) {
    if (error.nTrans == 0)
        return error.sError;
    const std::string pattern = getText(error.sError);
    if (error.paras.empty())
        return pattern;

    // A parameter follows every piece of the pattern, the last one too.
    std::string text;
    for (size_t start = 0, index = 0;; ++index) {
        const size_t slot = pattern.find(kSlot, start);
        // The pattern "A %s B" with the parameters x and y gives "A x By". Inserted text is not
        // searched for slots again.
        text += pattern.substr(start, slot - start) + parameterText(error, index);
        if (slot == std::string::npos)
            return text;
        start = slot + kSlot.size();
    }
}

} // namespace brim
