#pragma once

#include "app/rules/vip.h"
#include "platform/scene/Node.h"

// How the VIP screens draw a level's badge and a privilege.
namespace brim::vip {

/// A badge panel with `Image_badge` and `Text_badge`.
void showBadge(Node& badge, int level);
/// One side of a privilege, `cur` or `next`: its icon, name and amount; a missing amount in grey.
void showPrivilege(Node& row, std::string_view side, int kind, const std::optional<rules::PrivilegeEntry>& entry);
/// A row of the comparison, whose arrow pulses where the next level gives more.
void showPrivilegeRow(Node& row, const rules::PrivilegeRow& privilege);
/// The pulse of an arrow towards the next level.
void pulseArrow(Node& arrow);

} // namespace brim::vip
