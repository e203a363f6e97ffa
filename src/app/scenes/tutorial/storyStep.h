#pragma once

#include "app/config/guide/tutorialConfig.h"
#include "platform/base/Owner.h"

// What both kinds of story step do when they end.
namespace brim::story {

enum class StepScreen { dialogue, cutscene };

/// Tells the server (which, offline, never hears it), hands over to the guide after the last dialogue, waits for the
/// music of a step that fades out, and then moves the story on by one step and tells the scene. The owner's timer
/// carries the wait.
void endStep(Owner& screen, const tutorialConfig::StoryStep& step, StepScreen kind);

/// The two digits of a step's number, as analytics hears them.
std::string stepDigits(int step);

} // namespace brim::story
