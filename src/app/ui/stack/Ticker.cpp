/*
 * Turns broadcast messages into rich-text lines, queues them and moves them one at a time across a
 * band on the director's overlay. A push starts the chain only when no line is moving; after that,
 * the action that ends each line's run starts the next. `_line` is thus the sign that the chain is
 * running, and the band outlives single lines until the queue is empty and it has faded out.
 */
#include "app/ui/stack/Ticker.h"

#include "app/config/text.h"
#include "app/config/ui/notices.h"
#include "app/ui/richText/RichText.h"
#include "app/util/richMarkup.h"

#include "platform/action/actions.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "protocol/records/ScrollMessageInfo.h"
#include "tables/system_boardcast_boardcast.h"

namespace brim {
namespace {

constexpr Seconds kFadeOutTime = 0.5s;
/// Wider than any line, so that none wraps.
constexpr double kMostWidth = 2000;
constexpr Color kLineColor{255, 239, 179, 255};

/// A line that is no custom one is JSON: a row of the broadcast table, and the values for its text. A custom line is
/// the server's own mark-up; the values of a row are players' names and words, and show as they are.
std::optional<std::string> textOf(const proto::ScrollMessageInfo& message) {
    if (message.nIsCustom != 0)
        return message.sContent;
    const Json line = Json::parse(message.sContent).value_or(Json());
    const auto* row = table::system_boardcast_boardcast::find(line["excelID"].asInt(0));
    if (!row)
        return std::nullopt;
    std::vector<std::string> values;
    for (const Json& parameter : line["para"].items()) {
        const std::string text = parameter.isString() ? parameter.asString() : parameter.dump();
        // A string such as "$abc" is replaced by the text of key "abc" if there is one; otherwise
        // it stays literal, dollar sign included.
        const bool isKey = text.starts_with('$') && hasText(text.substr(1));
        values.emplace_back(isKey ? getText(text.substr(1)) : richLiteral(text));
    }
    const std::vector<TextValue> holes(values.begin(), values.end());
    return formatText(row->Index(), std::span<const TextValue>(holes));
}

} // namespace

void Ticker::push(const std::vector<proto::ScrollMessageInfo>& messages) {
    for (const auto& message : messages) {
        if (auto text = textOf(message))
            _scrollMessageList.push_back({std::move(*text), message.nPlayCnt});
        else
            logWarn("a broadcast was skipped: it names no known line");
    }
    // A moving line calls `playNext` itself when it ends; calling it here as well would cut that
    // line short.
    if (!_line)
        playNext();
}

void Ticker::removeNode() {
    if (_band)
        _band->removeFromParent();
    _band.reset();
    _line.reset();
}

void Ticker::setDrop(std::optional<double> drop) {
    _drop = drop;
    if (_band)
        _band->setPosition(place());
}

Vec2 Ticker::place() const {
    const Size screen = screenSize();
    return _drop ? Vec2(screen.width / 2, screen.height - *_drop)
                 : screen.at({0.5, uiConfig::scrollMessagePosYPercent});
}

void Ticker::playNext() {
    // Emptying `_line` even when nothing follows lets a later push start the chain again.
    if (const auto finished = std::exchange(_line, {}))
        finished->removeFromParent();
    if (_scrollMessageList.empty()) {
        if (_band)
            _band->runAction(act::sequence(act::fadeOut(kFadeOutTime), act::call(bind([this] { removeNode(); }))));
        return;
    }
    if (!_band)
        _band = director().overlay().addChild(loadLayout("ui/Node/node_systemboardcast"));
    // A push during the fade-out finds the old band still here. Its pending actions must stop, or
    // their `removeNode` would take the new line away.
    _band->stopAllActions();
    _band->setOpacity(kOpaque);
    _band->setPosition(place());

    Node& window = _band->get("Panel_text");
    auto& line = window.addChild(loadLayout<RichText>("ui/Node/node_systemboardcast_line"));
    line.setWrapWidth(kMostWidth);
    line.setString(fmt::format("<color={},{},{},{}>{}</color>", kLineColor.r, kLineColor.g, kLineColor.b, kLineColor.a,
                               _scrollMessageList.front().text));
    line.adapterRenderSize();
    // Counted down only after the text has been used. A count of 3 plays three times in a row
    // before the next entry; zero or less still plays once.
    if (--_scrollMessageList.front().count <= 0)
        _scrollMessageList.pop_front();

    // The line comes in where its language's lines start, so that its first words are read first.
    const bool comesFromLeft = fonts().readsRightToLeft();
    // Window plus line width, so the line starts and ends out of view: with 600 and 400, x runs
    // from 600 to -400, or from -400 to 600 when coming from the left. Dividing by the speed makes
    // long and short lines move equally fast.
    const double distance = window.width() + line.getMaxWidth();
    line.setPosition(comesFromLeft ? -line.getMaxWidth() : window.width(), window.height() / 2);
    line.runAction(act::sequence(
        act::moveBy(Seconds(distance / uiConfig::scrollMessageSpeed), {comesFromLeft ? distance : -distance, 0}),
        act::call(bind([this] { playNext(); }))));
    _line = line;
}

} // namespace brim
