#pragma once

#include <map>

#include "protocol/commander.h"

// What another player's profile and its details share.
namespace brim::otherProfile {

/// Attribute id to value.
std::map<int, int> attributesOf(const proto::SCOtherCommanderInfoResp& profile);
/// The figure of an attribute with thousands separators, or "-" when the record lacks it.
std::string figure(const std::map<int, int>& attributes, int id);
/// Whether the map shown is of the player's own kingdom, where alliances, mail and invitations reach.
bool isSameKingdom();
/// The alliance's profile, when its summary is held; else nothing.
void openAlliance(int gangId);

} // namespace brim::otherProfile
