/*
 * Opens and closes the sheet by scaling its panel, with both animations under the tag `kPop` so
 * that either can stop the other. `_isClosing` holds from the start of a close until its last step
 * hides the sheet.
 */
#include "app/ui/components/InfoSheet.h"

#include "app/config/ui/common.h"
#include "platform/action/actions.h"

namespace brim {
namespace {

constexpr int kPop = 1;
constexpr double kTiny = 0.01;

} // namespace

void InfoSheet::wire() {
    setOnClick(bind([this] { close(); }));
}

void InfoSheet::open() {
    // Stopping a shrink halfway also drops its final call, which would have cleared the flag; left
    // set, it would make the next `close` return at once.
    _isClosing = false;
    setVisible(true);
    panel().stopAction(kPop);
    panel().setScale(kTiny);
    panel().runAction(act::sequence(act::scaleTo(uiConfig::ViewOpenDuritionFirst, uiConfig::ViewOpenScaleFirst),
                                    act::scaleTo(uiConfig::ViewOpenDuritionSecond, 1)),
                      kPop);
}

void InfoSheet::close() {
    if (_isClosing || !isVisible())
        return;
    _isClosing = true;
    panel().stopAction(kPop);
    panel().runAction(act::sequence(act::scaleTo(uiConfig::ViewCloseDurition, uiConfig::ViewCloseScale),
                                    act::scaleTo(uiConfig::ViewCloseDurition, kTiny), act::call(bind([this] {
                                        _isClosing = false;
                                        setVisible(false);
                                        panel().setScale(1);
                                    }))),
                      kPop);
}

REGISTER_COMPONENT(InfoSheet);

} // namespace brim
