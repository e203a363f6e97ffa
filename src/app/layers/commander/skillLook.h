#pragma once

#include "app/data/commander/SkillMgr.h"
#include "platform/scene/Node.h"

// How a skill looks wherever it is drawn: in its tree, in its details and among the skills that another needs.
namespace brim::skills {

/// From the top of a skill's widget down to the centre of its sign, where the lines of the tree meet.
inline constexpr double kIconCentre = 56;

/// Draws the skill into a widget of the tree's layout. The first drawing also lights an active skill's particles.
void showSkill(Node& widget, const Skill& skill, bool isFirst);
/// "3/10", in red while locked, green while open and gold at the top.
void showLevel(Node& label, const Skill& skill);

} // namespace brim::skills
