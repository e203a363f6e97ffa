/*
 * Applies one setting given as text to a BuildSettings, and finds or replaces its portal lists.
 * `assign` splits the text at the equals sign, takes the numeric settings by name through
 * `numberUpTo`, and looks the others up in a constant table of member pointers. A value is checked
 * before it is stored, so a refused one leaves its field as it was.
 */
#include "app/config/BuildSettings.h"

#include <fmt/format.h>

#include "app/config/Lookup.h"
#include "platform/base/Errors.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

// A text field becomes assignable by its entry here; a name that is neither here nor among the
// numeric ones in `assign` is refused.
constexpr auto kTextFields = mapOf<std::string BuildSettings::*, std::string_view>({
    {"Version", &BuildSettings::Version},
    {"Revision", &BuildSettings::Revision},
    {"whitelistPortal", &BuildSettings::whitelistPortal},
    {"defaultGameServer", &BuildSettings::defaultGameServer},
    {"inviteEndpoint", &BuildSettings::inviteEndpoint},
    {"profilePictureEndpoint", &BuildSettings::profilePictureEndpoint},
    {"patchPublicKey", &BuildSettings::patchPublicKey},
    {"settingsKey", &BuildSettings::settingsKey},
    {"settingsSalt", &BuildSettings::settingsSalt},
});

int numberUpTo(int highest, std::string_view name, std::string_view value) {
    const auto number = parseInteger(value);
    // The range is tested before the cast, so a number too large for an int is refused and not cut
    // short. With a highest of 2, "3" fails.
    if (!number || *number < 0 || *number > highest)
        fail(fmt::format("{} takes a number from 0 to {}", name, highest));
    return static_cast<int>(*number);
}

} // namespace

std::vector<std::string>& BuildSettings::portals(int gateServerType) {
    // Types count from 1 and the array from 0: type 1 gives index 0, while an unknown 7 is taken
    // as 3 and gives index 2.
    const bool isKnown = gateServerType >= GateServerType_Dev && gateServerType <= GateServerType_Product;
    return GateServerList[static_cast<size_t>((isKnown ? gateServerType : GateServerType_Product) -
                                              GateServerType_Dev)];
}

void BuildSettings::usePortals(const std::vector<std::string>& entries) {
    if (entries.empty())
        return;
    whitelistPortal = entries.front();
    GateServerList.fill(entries);
}

void BuildSettings::assign(std::string_view assignment) {
    // Only the first equals sign splits, so a value may contain more of them: "a=b=c" has the
    // value "b=c".
    const size_t sign = assignment.find('=');
    if (sign == assignment.npos)
        fail("a setting is given as name=value");
    const std::string_view name = assignment.substr(0, sign), value = assignment.substr(sign + 1);
    if (name == "debugLevel")
        debugLevel = numberUpTo(2, name, value);
    else if (name == "CheckMainlandMask")
        CheckMainlandMask = numberUpTo(1, name, value);
    else if (name == "dailyPopUps")
        dailyPopUps = numberUpTo(1, name, value);
    else if (name == "skill_missle_line_see")
        skill_missle_line_see = numberUpTo(1, name, value);
    else if (const auto* field = kTextFields.find(name))
        this->** field = value;
    else
        fail(fmt::format("there is no setting {}", name));
}

} // namespace brim
