/*
 * Opens the alliance-wide mail thread that the route names, and follows the thread's id as it
 * becomes known.
 */
#include "app/layers/chat/ChatBasicLayer.h"
#include "app/routes/chat.h"
#include "platform/widget/EditBox.h"

namespace brim {

/// Mail to the whole alliance. Its first message starts a thread, which the following ones join.
class MaillAllLayer final : public ChatBasicLayer {
public:
    void open(const route::MaillAlllLayer& route) {
        initChatUI("ui/Layer/alliance_mailall");
        constexpr int kChannel = ProtocolConst::SEND_EMIAL_TYPE_MASS;
        constexpr size_t kLongest = 120;
        bindChatScrollView(get<BaseScrollView>("ScrollView_chat"), kChannel);
        setChatSoure(kChannel, route.chatId, 20);
        bindScrollBar(node("scorllbar"));
        // There is no translation switch here, so the button is hidden and doPanelBottom gets a
        // null one.
        setShown("Button_msg_type", false);
        doPanelBottom(nullptr);
        get<EditBox>("TextField_1").setMaxLength(kLongest);
        if (!route.title.empty())
            setText("Text_title", route.title);
        // Until this event comes, _chatID is what setChatSoure made of the route's id; from then
        // on it is the thread's.
        listen(event::MASS_CHAT_ID, [this](int chatId) { _chatID = chatId; });
    }
};
REGISTER_VIEW_OF(MaillAllLayer, MaillAlllLayer);

} // namespace brim
