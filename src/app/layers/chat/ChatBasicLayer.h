#pragma once

#include <map>
#include <set>

#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/tiles.h"
#include "protocol/chat.h"

namespace brim {

class ChatMessageCell;

/// What the chat screens share: a list of messages for each channel that they show, with the time over each message
/// that follows a pause, older messages as a list reaches its top, new ones as they come, their translations, and a
/// scroll bar that shows while a list moves. A screen binds its lists, shows a channel and wires its input.
class ChatBasicLayer : public BasicLayer {
public:
    /// The mark-up of a message's bubble, and whether it is a link to a tile; for `switchLanguage` to apply.
    struct Content {
        std::string markup;
        std::optional<Tile> tile;
    };
    static Content contentOf(const proto::ChatLog& message, bool isAutoTranslate);

protected:
    void initChatUI(std::string_view layout);
    void bindChatScrollView(BaseScrollView& list, int channel);
    /// Shows a channel with its newest messages. The alliance's channel, for a player without an alliance, opens the
    /// alliance search instead; answers whether the channel is shown.
    bool setChatSoure(int channel, int chatId, int count);
    void bindScrollBar(Node& bar);
    /// Flips between translated and written messages.
    void switchLanguage();
    /// The translation switch, and sending what the box holds.
    void doPanelBottom(Button* translation);

    int _chatType = 0;
    int _chatID = -1;

private:
    struct Channel {
        Handle<BaseScrollView> list;
        /// By message id; each message's cell is made once.
        std::map<int, Ref<ChatMessageCell>> cells;
        /// The ids of the messages with a time above them.
        std::set<int> stamps;
        /// In the order in which the times were last worked out: newest first, and then those added singly.
        std::vector<int> order;
        bool isInBottom = false;
    };

    void addChatList(const std::vector<const proto::ChatLog*>& page, bool jumpToBottom);
    void addSingleChat(const proto::ChatLog& message);
    /// Puts the time rows and the cells into the shown channel's list, oldest at the top.
    void computeCellPos(std::optional<BaseScrollView::Bookmark> keep = {});
    void computeTimeRows();
    void onScroll(int channel);
    void getMore();
    void updateSlider();

    std::map<int, Channel> _channels;
    Handle<Node> _bar;
    bool isCanGetMore = true;
};

} // namespace brim
