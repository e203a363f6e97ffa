/*
 * Writes times and map positions into labels. Countdowns rewrite their text every frame until they
 * end, and position labels get a tap that leads to the world map.
 */
#include "app/ui/labels.h"

#include "app/routes/mapJump.h"
#include "app/util/times.h"
#include "platform/base/Clock.h"

namespace brim::utils {
namespace {

/// Counts down by the clock, not by the frames' times, which are capped: after a stall it still reads true.
void countDown(Text& label, double seconds, std::string (*format)(double)) {
    const Seconds end = monotonicTime() + Seconds(seconds);
    label.everyFrame(label.bind([&label, format, end] {
        // A hidden label ends its countdown for good; showing it again does not resume it.
        if (!label.isVisible())
            return label.stopEveryFrame();
        const double left = (end - monotonicTime()).count();
        label.setString(format(left));
        // Checked after the text is set, so the last text comes from a time just below zero.
        if (left < 0)
            label.stopEveryFrame();
    }));
}

} // namespace

void doLabelTime(Text* date, Text* time, double stamp) {
    const auto moment = localTime(stamp);
    if (moment && date)
        date->setString(moment->dateText());
    if (moment && time)
        time->setString(moment->timeText());
}

void updateSendond(Text& label, double seconds) {
    // Set at once, so that no old text shows until the first frame.
    label.setString(countdownSeconds(seconds));
    countDown(label, seconds, countdownSeconds);
}

void updateMSendond(Text& label, double seconds) {
    label.setString("00");
    countDown(label, seconds, countdownHundredths);
}

std::string getPosStr(int tileId, Widget& link, Callback<void()> callback) {
    link.setOnClick(link.bind([tileId, callback] {
        callback();
        gotoResMapPos(getPos(tileId));
    }));
    return getPosStr(tileId);
}

void addPosListenr(Text& label, Callback<void()> callback) {
    label.setOnClick(label.bind([&label, callback] {
        // Parsed at the tap, so the label's text may change later. Text that holds no position
        // does nothing.
        if (const auto tile = parsePosLabel(label.string())) {
            callback();
            gotoResMapPos(*tile);
        }
    }));
}

} // namespace brim::utils
