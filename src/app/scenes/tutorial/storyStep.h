#pragma once

#include "app/config/guide/tutorialConfig.h"
#include "platform/base/Owner.h"

// What both kinds of story step do when they begin and when they end.
namespace brim::story {

enum class StepScreen { dialogue, cutscene };

/// At the screen's first entry with a step, marks it begun and starts the step's music, once: whether it begins now.
bool beginsNow(bool& hasBegun, const tutorialConfig::StoryStep* step);

/// Tells the server (which, offline, never hears it), hands over to the guide after the last dialogue, waits for the
/// music of a step that fades out, and then moves the story on by one step and tells the scene. The owner's timer
/// carries the wait.
void endStep(Owner& screen, const tutorialConfig::StoryStep& step, StepScreen kind);

/// The two digits of a step's number, as analytics hears them.
std::string stepDigits(int step);

} // namespace brim::story
