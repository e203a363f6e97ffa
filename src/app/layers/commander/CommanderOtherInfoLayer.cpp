/*
 * Fills a full-screen page once from the profile carried by the route and keeps no state of its
 * own. Headline figures are picked out by attribute id, while the scroll list gets a title and one
 * row for each attribute of the combat group. The buttons open the player's alliance or a chat
 * with him.
 */
#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/layers/commander/otherProfile.h"
#include "app/routes/SharedFields.h"
#include "app/routes/chat.h"
#include "app/routes/commander.h"
#include "app/rules/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// Another player's combat record, attribute by attribute.
class CommanderOtherInfoLayer final : public BasicLayer {
public:
    void open(const route::CommanderOtherInfoLayer& route) {
        _isFull = true;
        const auto& data = route.profile;
        initFullUI("ui/Layer/commander_info_details_otheruser");
        const auto attributes = otherProfile::attributesOf(data);
        // Without a current server id, the id of the connected server is shown instead.
        setText("Text_server", fmt::format("A{}", shared().nowServerID.value_or(globalVar().ConnectServerID)));
        get<Portrait>("Portrait_head").show(data.stIcon);
        setText("Text_name", data.strName);
        setText("Text_level", getText("common_level", data.nLevel));
        setText("Text_power", otherProfile::figure(attributes, 6001));
        setText("Text_aliens", otherProfile::figure(attributes, 6008));
        setText("Text_kills", otherProfile::figure(attributes, 7008));
        Node& list = get<ScrollView>("ScrollView_attributes").inner();
        // The attribute group listed here; the title text key ends in the same number, so the two
        // have to change together.
        constexpr int kCombat = 7;
        // Added before the rows so that it comes first in the list. It stays there even if no
        // attribute belongs to the group.
        const WidgetsOf title(list.addChild(loadLayout("ui/Node/commander_info_title")));
        title.setText("Text_group", getText("commanderInfoTitle7"));
        for (const auto& attribute : data.attrs.vAttr) {
            if (rules::attributeGroup(attribute.nExclID) != kCombat)
                continue;
            const auto [label, value] = rules::attributeText(attribute.nExclID, attribute.nValue);
            const WidgetsOf row(list.addChild(loadLayout("ui/Node/commander_info_row")));
            row.setText("Text_label", label);
            row.setText("Text_value", value);
        }
        const bool isHome = otherProfile::isSameKingdom();
        // An alliance id of 0 or less counts as no alliance, and both buttons also need the player
        // to be of the same kingdom.
        setShown("Button_alliance", data.nGangId > 0 && isHome);
        setShown("Button_sendmail", isHome);
        // The handlers run after open has returned, when the route may be gone, so they capture
        // copies of these values rather than the reference to the profile.
        const int gang = data.nGangId, pid = data.pid;
        const std::string name = data.strName;
        onTap("Button_alliance", [gang] { otherProfile::openAlliance(gang); });
        onTap("Button_sendmail", [pid, name] { UIMgr().pushView(route::ChatUserLayer{.chatId = pid, .title = name}); });
    }
};
REGISTER_VIEW(CommanderOtherInfoLayer);

} // namespace brim
