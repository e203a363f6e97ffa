#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// The kinds of task (`Type`) whose progress other features count.
namespace taskKind {
inline constexpr int kAttack = 4;
inline constexpr int kGather = 14;
} // namespace taskKind

/// Adds to the progress of every open task of the kind whose target (`X`) is the subject: a resource, or 0.
void countTask(Player& player, int kind, int subject, int64_t amount);

} // namespace brim::server
