/*
 * Binds the kingdom's and the alliance's lists on one screen and lets two tabs choose which is
 * shown. Both lists are bound before a channel is set, and the tab callback is wired after the
 * first selection, so opening does not pass through showTab. Later taps do, and showTab compares
 * them with the base's _chatType.
 */
#include "app/config/LocalSaveData.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/layers/chat/ChatBasicLayer.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/ui/components/Tabs.h"

namespace brim {

using namespace ProtocolConst;

/// The kingdom's channel and the alliance's, under two tabs. It opens on the one chosen last.
class ChatMainLayer final : public ChatBasicLayer {
public:
    void open(const route::ChatMainLayer&) {
        initChatUI("ui/Layer/chat_main");
        bindChatScrollView(get<BaseScrollView>("ScrollView_world"), CHAT_TYPE_WORLD);
        bindChatScrollView(get<BaseScrollView>("ScrollView_union"), CHAT_TYPE_UNION);

        auto& tabs = get<Tabs>("Panel_classbutton");
        // With nothing saved the kingdom's channel is taken, and the choices below send a saved
        // value other than CHAT_TYPE_UNION there too.
        const int saved = gLocalSaveData().chatType.value_or(CHAT_TYPE_WORLD);
        if (saved == CHAT_TYPE_UNION && !playerDataMgr().isHaveUnion()) {
            // Without an alliance the kingdom's channel is shown, and the search for one is offered over it.
            tabs.setSelected(kWorldTab);
            setChatSoure(CHAT_TYPE_WORLD, -1, 10);
            UIMgr().pushView(route::SearchUnionLayer{});
        } else {
            tabs.setSelected(saved == CHAT_TYPE_UNION ? kAllianceTab : kWorldTab);
            setChatSoure(saved == CHAT_TYPE_UNION ? CHAT_TYPE_UNION : CHAT_TYPE_WORLD, -1, 10);
        }
        tabs.setOnSelect(bind([this](int tab) { showTab(tab); }));

        bindScrollBar(node("scorllbar"));
        doPanelBottom(&button("Button_msg_type"));
    }

private:
    static constexpr int kWorldTab = 0;
    static constexpr int kAllianceTab = 1;

    void showTab(int tab) {
        const int channel = tab == kAllianceTab ? CHAT_TYPE_UNION : CHAT_TYPE_WORLD;
        // A tap on the shown channel's own tab leaves its list as it is.
        if (channel == _chatType)
            return;
        // Stopping comes before hiding, since a fade still running would change the opacity again.
        node("scorllbar").stopAllActions();
        node("scorllbar").setOpacity(0);
        // When the alliance's channel is refused, the tab goes back to the kingdom's.
        if (!setChatSoure(channel, -1, 20))
            get<Tabs>("Panel_classbutton").setSelected(kWorldTab);
    }
};
REGISTER_VIEW(ChatMainLayer);

} // namespace brim
