/*
 * Draws chat channels as scrolling lists: each channel keeps its message cells by id, the
 * newest-first order of those ids and the ids that get a time row. Records stay in the chat store,
 * and cells look them up by id when drawn. bindChatScrollView must bind a channel's list before
 * setChatSoure shows that channel, since the latter uses the list unchecked. New messages, older
 * pages, translations and a change of language all end in computeCellPos, which rebuilds the shown
 * list from its cells and either goes to the bottom or restores the reader's place.
 */
#include "app/layers/chat/ChatBasicLayer.h"

#include "app/config/LocalSaveData.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/chat/ChatMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/routes/mapJump.h"
#include "app/ui/portraits.h"
#include "app/ui/richText/RichText.h"
#include "app/ui/widgetHelpers.h"
#include "app/util/richMarkup.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/base/Json.h"
#include "platform/base/containers.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;
using proto::ChatLog;

namespace {

constexpr std::string_view kMine = "ui/Node/chat_mine";
constexpr std::string_view kOther = "ui/Node/chat_other";
constexpr std::string_view kTime = "ui/Node/chat_time";
/// Messages further apart than this get the time between them.
constexpr int kPause = 60;
constexpr double kBubbleTextWidth = 420;
constexpr Seconds kFadeDelay = 1s;
constexpr Seconds kFadeTime = 0.5s;
/// Within this share of its end a list counts as at its bottom, and new messages keep it there.
constexpr double kBottomShare = 0.08;

constexpr Color kWritten{255, 255, 255};
constexpr Color kSystem{237, 203, 166};
constexpr Color kTranslated{144, 238, 144};

// In these channels a message belongs to one conversation, so its chatID must match the open one
// as well as its channel.
bool isThreaded(int channel) {
    return channel == CHAT_TYPE_USR || channel == SEND_EMIAL_TYPE_MASS;
}

/// Only a whole number that names a tile of the map makes a link; anything else is words as they were typed.
std::optional<Tile> linkedTile(std::string_view text) {
    const auto link = Json::parse(text);
    if (!link || !link->isObject() || !(*link)["nPos"].isInteger())
        return std::nullopt;
    // A missing number falls back to -1, and isOnMap then decides whether the tile may become a
    // link.
    const Tile tile = utils::getPos((*link)["nPos"].asInt(-1));
    return tile.isOnMap() ? std::optional(tile) : std::nullopt;
}

void saveChannel(int channel) {
    gLocalSaveData().chatType = channel;
    gLocalSaveData().save();
    eventMgr().sendMessage(event::REFRESH_CHAT_INFO);
}

} // namespace

/// A message, drawn from the store's record each time the list lends it a widget.
class ChatMessageCell final : public CellData<int> {
public:
    // The creation time is kept in the cell, and computeCellPos puts the same cell back at each
    // rebuild, so a rebuild does not start the fade again.
    ChatMessageCell(int id, bool isOwn) : CellData(id), _isOwn(isOwn), _madeAt(gameTime()) {}

    bool isOwn() const { return _isOwn; }

protected:
    void refresh(WidgetsOf row) override {
        const ChatLog* message = chatMgr().find(_data);
        if (!message)
            return;
        fadeIn(row.root());

        const bool isSystem = message->pid == 0;
        const bool isVip = !_isOwn && message->bVip == 1;
        utils::loadPlayerIcon(row.image("Image_head"), _isOwn ? utils::myPortrait() : message->stIcon);
        // Only a system message without the VIP mark, in a row that is not the player's own, gets
        // the other frame.
        row.setImage("Image_frame", !_isOwn && isSystem && !isVip ? "chat_headbjk03.png" : "chat_headbjk02.png");
        row.setText("Text_name", nameOf(*message));
        if (!_isOwn)
            row.setShown("Image_vip", isVip);
        row.setShown("Image_auto", message->bAuto == 1 && !isSystem);

        auto& bubble = row.panel("Panel_bubble");
        // The first match wins: own before VIP, VIP before system.
        bubble.setFrame(_isOwn     ? "chat_dhk02a.png"
                        : isVip    ? "chat_dhk02d.png"
                        : isSystem ? "chat_dhk02c.png"
                                   : "chat_dhk02ab.png");
        const auto content = ChatBasicLayer::contentOf(*message, gLocalSaveData().isAutoTranslate);
        auto& text = row.root().get<RichText>("Rich_text");
        text.setString(content.markup);
        // The bubble shrinks to short text and wraps long text. A measured width of 137.2 gives
        // 138 + 1 = 139, and no text gets more than 421.
        utils::setPlacedWidth(text, std::ceil(std::min(kBubbleTextWidth, text.measure(kBubbleTextWidth).width)) + 1);

        auto& cell = dynamic_cast<Widget&>(row.root());
        // The widget is lent to one message after another, so a message without a tile must clear
        // the handler, or a tap would still jump to an earlier message's tile.
        if (content.tile)
            cell.setOnClick(bind([tile = *content.tile] { utils::gotoResMapPos(tile); }));
        else
            cell.setOnClick({});
    }

private:
    /// In the world's channel another player's alliance stands before his name.
    static std::string nameOf(const ChatLog& message) {
        // A gangID of -1 means no alliance, and one that unionMgr does not find leaves the bare
        // name too. Otherwise a sender Ann of alliance ABC reads "[ABC]Ann".
        if (message.nType != CHAT_TYPE_WORLD || message.gangID == -1 || message.pid == utils::getPid())
            return message.sender;
        const auto* alliance = unionMgr().getUnionBasicData(message.gangID);
        return alliance ? "[" + alliance->sShortName + "]" + message.sender : message.sender;
    }

    /// A new message shows after a moment; one that scrolls back into view later is simply there.
    void fadeIn(Node& root) const {
        // Works out where in the 1 s wait and 0.5 s fade the message stands. At age 0.25 it starts
        // hidden, waits 0.75 s and fades for 0.5 s. At age 1.2, 0.3 s are left, so it starts at
        // 255 * (1 - 0.3 / 0.5) = 102 and fades for those 0.3 s.
        const double age = gameTime() - _madeAt;
        const double delay = kFadeDelay.count() - age;
        const double left = kFadeDelay.count() + kFadeTime.count() - age;
        if (left <= 0) {
            root.setOpacity(255);
            return;
        }
        const double fade = std::min(left, kFadeTime.count());
        root.setOpacity(delay > 0 ? 0 : 255 * (1 - fade / kFadeTime.count()));
        root.runAction(act::sequence(act::delay(Seconds(std::max(0.0, delay))), act::fadeIn(Seconds(fade))));
    }

    bool _isOwn;
    double _madeAt;
};

/// The date and time above a message.
class ChatTimeCell final : public CellData<int> {
public:
    using CellData::CellData;

protected:
    void refresh(WidgetsOf row) override {
        // Where the time cannot be converted both texts are emptied, so a lent row does not keep
        // an earlier date.
        const auto time = utils::localTime(_data);
        row.setText("Text_Date", time ? time->dateText() : "");
        row.setText("Text_Time", time ? time->timeText() : "");
    }
};

// A tile link comes first and ignores the translation setting. Without automatic translation all
// other text is kWritten. With it, system messages take kSystem, translated ones kTranslated, and
// a message whose translation has not come yet shows its original text in kWritten.
ChatBasicLayer::Content ChatBasicLayer::contentOf(const ChatLog& message, bool isAutoTranslate) {
    // The link is read from what was sent, never from a translation.
    if (const auto tile = linkedTile(message.text))
        return {formatText("<color=0,255,0,0>X: %03d Y: %03d</color><scale=0.5> <img=areamap_xtb07.png></scale>",
                           tile->x, tile->y),
                tile};
    Color color = kWritten;
    std::string_view text = message.text;
    if (isAutoTranslate) {
        const bool isTranslated = !message.textTranslated.empty();
        if (isTranslated)
            text = message.textTranslated;
        if (message.pid == 0)
            color = kSystem;
        else if (isTranslated)
            color = kTranslated;
    }
    return {richColored(text, color), std::nullopt};
}

void ChatBasicLayer::initChatUI(std::string_view layout) {
    initFullUI(layout);
    // Messages for other channels are passed over here; setChatSoure fetches them from the store
    // when their channel is shown again.
    listen(event::NEW_CHAT, [this](const NewChat& added) {
        const ChatLog* message = chatMgr().find(added.id);
        if (!message || message->nType != _chatType)
            return;
        chatMgr().getTranslateText(std::array{message});
        if (!isThreaded(_chatType) || message->chatID == _chatID)
            addSingleChat(*message);
    });
    // Only the shown channel is rebuilt, and only if it holds the message. The bookmark is taken
    // before the rebuild, as a translation may change the height of a row.
    listen(event::REFRESH_CHAT_TRANLATE, [this](int id) {
        if (const auto* channel = findValue(_channels, _chatType); channel && channel->cells.contains(id))
            computeCellPos(channel->list->bookmark());
    });
    // The reply lifts the lock that getMore leaves set when the store had no older messages to
    // give.
    listen<proto::SCGetChatResp>([this] {
        isCanGetMore = true;
        if (Node* loading = this->layout().find<Node>("Image_loading"))
            loading->setVisible(false);
    });
}

void ChatBasicLayer::bindChatScrollView(BaseScrollView& list, int channel) {
    list.addLoadModel(kMine, kMine);
    list.addLoadModel(kOther, kOther);
    list.addLoadModel(kTime, kTime);
    // A few messages stand at the bottom, over the box to write in, as the newest always does.
    list.setStacksAtEnd(true);
    list.clear();
    list.refresh();
    list.scrollToBottom();
    // Each list's handlers carry their own channel, so a hidden list that reaches its top does not
    // load a page into the shown one.
    list.setOnScroll(bind([this, channel] { onScroll(channel); }));
    list.setOnTop(bind([this, channel] {
        if (channel == _chatType)
            getMore();
    }));
    _channels[channel].list = list;
}

// Returns false, with the shown channel left as it was, when the alliance channel is asked for
// without an alliance; the search for one opens instead. Only the world and alliance channels are
// saved as the last choice.
bool ChatBasicLayer::setChatSoure(int channel, int chatId, int count) {
    if (channel == CHAT_TYPE_WORLD) {
        saveChannel(channel);
    } else if (channel == CHAT_TYPE_UNION) {
        if (!playerDataMgr().isHaveUnion()) {
            UIMgr().pushView(route::SearchUnionLayer{});
            return false;
        }
        saveChannel(channel);
    }
    for (auto& [shown, bound] : _channels)
        if (bound.list)
            bound.list->setVisible(shown == channel);

    // The start id 0 is what getMore passes too when it holds no messages. The page is used only
    // while the channel has no cells yet.
    const auto page = chatMgr().getMoreChat(channel, chatId, count, 0);
    _chatType = channel;
    _chatID = chatId;
    Channel& shown = _channels[channel];
    shown.list->stopAllActions();
    // computeTimeRows only adds stamps, so this is where old ones go; it must come before the
    // stamps are worked out anew.
    for (auto& [_, other] : _channels)
        other.stamps.clear();

    if (shown.cells.empty()) {
        addChatList(page, true);
        return true;
    }
    // Messages that came while another channel was shown join it now.
    const int newest = shown.cells.rbegin()->first;
    // The highest id held marks where the store's newer messages begin. Reading it needs at least
    // one cell, which the early return above ensures.
    const auto newer = chatMgr().getNewerChat(channel, chatId, newest);
    chatMgr().getTranslateText(newer);
    for (auto message = newer.rbegin(); message != newer.rend(); ++message) {
        shown.cells.emplace((*message)->_id,
                            make<ChatMessageCell>((*message)->_id, (*message)->pid == utils::getPid()));
        shown.order.push_back((*message)->_id);
    }
    computeTimeRows();
    computeCellPos();
    return true;
}

// With jumpToBottom the list ends at its newest message; without it the bookmark, taken before the
// cells change, holds the reader's place.
void ChatBasicLayer::addChatList(const std::vector<const ChatLog*>& page, bool jumpToBottom) {
    Channel& shown = _channels[_chatType];
    std::optional<BaseScrollView::Bookmark> keep;
    if (!jumpToBottom)
        keep = shown.list->bookmark();
    for (const ChatLog* message : page) {
        // An id already held is not inserted, so pages that overlap put no message into order
        // twice.
        if (shown.cells.emplace(message->_id, make<ChatMessageCell>(message->_id, message->pid == utils::getPid()))
                .second)
            shown.order.push_back(message->_id);
    }
    computeTimeRows();
    if (jumpToBottom)
        shown.isInBottom = true;
    computeCellPos(keep);
}

void ChatBasicLayer::addSingleChat(const ChatLog& message) {
    Channel& shown = _channels[_chatType];
    // A message that a page has already brought in is dropped here, so it gets no second row.
    if (!shown.cells.emplace(message._id, make<ChatMessageCell>(message._id, message.pid == utils::getPid())).second)
        return;
    shown.order.push_back(message._id);
    computeTimeRows();
    // A reader at the bottom follows the new message; one who has scrolled up keeps his place.
    computeCellPos(shown.isInBottom ? std::nullopt : std::optional(shown.list->bookmark()));
}

// Marks the messages that get a time row and must run before computeCellPos, which reads the
// marks. With times 200, 190 and 120 in order, the first is marked as the first entry, the second
// because 190 - 120 = 70 exceeds kPause, and the last is not tested. A gap of exactly 60 marks
// nothing.
void ChatBasicLayer::computeTimeRows() {
    Channel& shown = _channels[_chatType];
    const auto timeOf = [](int id) {
        const ChatLog* message = chatMgr().find(id);
        return message ? message->nCreateTime : 0;
    };
    if (shown.order.size() <= 2)
        return;
    for (size_t i = 0; i + 1 < shown.order.size(); ++i) {
        const int id = shown.order[i];
        if (i == 0 || timeOf(id) - timeOf(shown.order[i + 1]) > kPause)
            shown.stamps.insert(id);
    }
}

// Rebuilds the shown list oldest first. Cells whose record has left the store get no row, and
// messages of the same time keep the order in which cells yields them.
void ChatBasicLayer::computeCellPos(std::optional<BaseScrollView::Bookmark> keep) {
    Channel& shown = _channels[_chatType];
    std::vector<const ChatLog*> messages;
    for (const auto& [id, cell] : shown.cells)
        if (const ChatLog* message = chatMgr().find(id))
            messages.push_back(message);
    std::ranges::stable_sort(messages, std::less(), &ChatLog::nCreateTime);

    BaseScrollView& list = *shown.list;
    // The view keeps to the message that stood at its top, whatever came before it.
    const BaseCellData* anchor = nullptr;
    // The bookmark may point at a time row, but those are made anew in each rebuild and could not
    // be found again. So the search goes on to the next message cell, which shown.cells keeps
    // alive through list.clear().
    if (keep)
        for (size_t n = keep->index; n < list.cells().size() && !anchor; ++n)
            if (dynamic_cast<const ChatMessageCell*>(list.cells()[n].get()))
                anchor = list.cells()[n].get();
    list.clear();
    for (const ChatLog* message : messages) {
        if (shown.stamps.contains(message->_id))
            list.addData<ChatTimeCell>(kTime, message->nCreateTime);
        const auto& cell = shown.cells.at(message->_id);
        list.addData(cell->isOwn() ? kMine : kOther, cell);
    }
    list.refresh();

    // Newest first again, so that back() is the oldest message, from which getMore asks for the
    // next page.
    shown.order.clear();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        shown.order.push_back((*message)->_id);

    const auto& cells = list.cells();
    const auto at = std::ranges::find(cells, anchor, [](const Ref<BaseCellData>& cell) { return cell.get(); });
    // Being at the bottom wins over a bookmark. Otherwise the anchor's new index is used with the
    // old offset: if five rows now stand before a message that was at index 5, the list is
    // restored to index 10.
    if (shown.isInBottom)
        list.scrollToBottom();
    else if (keep && anchor && at != cells.end())
        list.restore({static_cast<size_t>(at - cells.begin()), keep->offset});
    updateSlider();
}

void ChatBasicLayer::bindScrollBar(Node& bar) {
    _bar = bar;
    bar.setOpacity(0);
    // The loading picture turns in steps of 2 degrees, 180 of them to a full turn.
    if (Node* loading = layout().find<Node>("Image_loading"))
        loading->runAction(act::forever(act::sequence(act::delay(0.01s), act::rotateBy(0s, -2))));
}

void ChatBasicLayer::onScroll(int channel) {
    const Channel* scrolled = findValue(_channels, channel);
    if (!scrolled || !scrolled->list)
        return;
    if (channel == _chatType) {
        const BaseScrollView& list = *scrolled->list;
        // A list that fits its view has nowhere to scroll and counts as at the bottom; otherwise
        // the mark lies at 92 percent.
        _channels[channel].isInBottom = list.maxOffset().y <= 0 || list.percent() > 100 * (1 - kBottomShare);
    }
    if (_bar) {
        // Ends the fade begun by an earlier scroll, which would otherwise go on hiding the bar
        // while the list moves.
        _bar->stopAllActions();
        _bar->setOpacity(255);
        _bar->runAction(act::sequence(act::delay(1s), act::fadeOut(1s)));
    }
    updateSlider();
}

void ChatBasicLayer::updateSlider() {
    const Channel* shown = findValue(_channels, _chatType);
    if (!_bar || !shown || !shown->list)
        return;
    const BaseScrollView& list = *shown->list;
    Node& slider = _bar->get("Image_anchor");
    // The inner height is taken as at least the view's, so the slider never outgrows the bar.
    const double inner = std::max(list.innerSize().height, list.height());
    const double barHeight = _bar->height();
    const double sliderHeight = inner > 0 ? barHeight * list.height() / inner : barHeight;
    slider.setSize({slider.width(), sliderHeight});
    const double fromTop = std::clamp(list.percent() / 100, 0.0, 1.0);
    // With a bar of 400, a view of 600 and content of 2400 the slider is 100 high. Its y goes from
    // 350 at the top of the list through 200 halfway to 50 at the end; the clamp keeps it on the
    // bar when the list is pulled past an end.
    slider.setPosition({_bar->width() / 2, barHeight - sliderHeight / 2 - fromTop * (barHeight - sliderHeight)});
}

void ChatBasicLayer::getMore() {
    if (!isCanGetMore)
        return;
    // Stops a second request while this one runs. If the store has no page ready, the lock and the
    // loading picture stay until SCGetChatResp arrives.
    isCanGetMore = false;
    const Channel& shown = _channels[_chatType];
    const int beginId = shown.order.empty() ? 0 : shown.order.back();
    const auto page = chatMgr().getMoreChat(_chatType, _chatID, 5, beginId);
    if (page.empty()) {
        if (Node* loading = this->layout().find<Node>("Image_loading"))
            loading->setVisible(true);
        return;
    }
    // Must be cleared before addChatList, or computeCellPos would jump to the bottom instead of
    // keeping the reader's place.
    _channels[_chatType].isInBottom = false;
    addChatList(page, false);
    isCanGetMore = true;
}

// Expects the setting to be changed already: the toast and the rebuilt rows both read the new
// value.
void ChatBasicLayer::switchLanguage() {
    UIMgr().toast(getText(gLocalSaveData().isAutoTranslate ? "chatTranslateTips" : "chatOriginalTips"));
    if (const auto* shown = findValue(_channels, _chatType); shown && shown->list)
        computeCellPos(shown->isInBottom ? std::nullopt : std::optional(shown->list->bookmark()));
}

// The translation button is optional; with null only the send button is set up.
void ChatBasicLayer::doPanelBottom(Button* translation) {
    if (translation) {
        const auto showLook = [this] {
            setImage("Image_msg_type", gLocalSaveData().isAutoTranslate ? "chat_an08a.png" : "chat_an08b.png");
        };
        showLook();
        translation->setOnClick(bind([this, showLook] {
            gLocalSaveData().isAutoTranslate = !gLocalSaveData().isAutoTranslate;
            showLook();
            switchLanguage();
            gLocalSaveData().save();
            eventMgr().sendMessage(event::REFRESH_CHAT_INFO);
        }));
    }
    onTap("Button_sendmsg", [this] {
        auto& box = get<EditBox>("TextField_1");
        if (box.string().empty())
            return;
        // Nothing is drawn here: the row comes through NEW_CHAT. An empty box sends nothing.
        chatMgr().sendChat(_chatType, _chatID, box.string());
        box.setString("");
    });
}

} // namespace brim
