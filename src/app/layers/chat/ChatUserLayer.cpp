/*
 * Shows the thread that the route names by channel and id, starting with 5 messages, and scrolls
 * it to the newest.
 */
#include "app/layers/chat/ChatBasicLayer.h"
#include "app/routes/chat.h"

namespace brim {

/// One private thread, or a thread of alliance mail.
class ChatUserLayer final : public ChatBasicLayer {
public:
    void open(const route::ChatUserLayer& route) {
        initChatUI("ui/Layer/alliance_mailall");
        auto& list = get<BaseScrollView>("ScrollView_chat");
        bindChatScrollView(list, route.channel);
        setChatSoure(route.channel, route.chatId, 5);
        bindScrollBar(node("scorllbar"));
        doPanelBottom(&button("Button_msg_type"));
        if (!route.title.empty())
            setText("Text_title", route.title);
        list.scrollToBottom();
        // The second scroll reaches the end again if the list has grown in the first 0.3 seconds.
        after(0.3s, [&list] { list.scrollToBottom(); });
    }
};
REGISTER_VIEW(ChatUserLayer);

} // namespace brim
