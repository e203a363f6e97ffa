#pragma once

#include "platform/widget/Text.h"

// Labels that show a time or a place.
namespace brim::utils {

/// Either label may be null. A stamp that no calendar holds changes nothing.
void doLabelTime(Text* date, Text* time, double stamp);

/// Count the seconds down as ":05:", and the hundredths of each, until the time is up or the label is hidden.
void updateSendond(Text& label, double seconds);
void updateMSendond(Text& label, double seconds);

/// Answers "X:007, Y:009", and has a tap on the widget run the callback and show that tile on the world map.
std::string getPosStr(int tileId, Widget& link, Callback<void()> callback = {});
/// The same tap for a label that reads like "X: 012 Y: 034" at that moment.
void addPosListenr(Text& label, Callback<void()> callback = {});

} // namespace brim::utils
