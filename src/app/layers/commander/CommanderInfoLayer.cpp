/*
 * Fills a details screen from the commander profile that the route carries. The header takes its
 * level and name straight from the profile and looks its three figures up by attribute id; the
 * list below goes through the same attributes group by group. All of it is drawn once on opening,
 * and only the portrait is drawn again later, when the player's icon changes.
 */
#include <map>

#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/routes/SharedFields.h"
#include "app/routes/commander.h"
#include "app/routes/player.h"
#include "app/rules/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"

namespace brim {
namespace {

// These are attribute ids, compared with the nExclID of the profile's attributes.
constexpr int kPower = 6001;
constexpr int kAliensKilled = 6008;
constexpr int kEnemiesKilled = 7008;

} // namespace

/// Every attribute that the server has worked out for the player's own commander, group by group, under a header with
/// his level and the three figures that matter most.
class CommanderInfoLayer final : public BasicLayer {
public:
    void open(const route::CommanderInfoLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/commander_info_details");
        const auto& profile = route.profile;
        // Until the server is known, the text stays as the layout has it.
        if (shared().myServer)
            setText("Text_server", shared().myServer->sName);
        setText("Text_name", profile.strName);
        setText("Text_level", getText("common_level", profile.nLevel));
        bar("LoadingBar_exp").setFraction(utils::share(profile.nExp, profile.nExpMax));
        setText("LoadingBar_exp", fmt::format("{}/{}", profile.nExp, profile.nExpMax));

        // If an id comes twice, emplace keeps the first value for the header, while the list below
        // shows both.
        std::map<int, int> values;
        for (const auto& attribute : profile.attrs.vAttr)
            values.emplace(attribute.nExclID, attribute.nValue);
        const auto figure = [&](int id) {
            const auto found = values.find(id);
            // An attribute that was not sent reads "-", since a 0 would look like a real figure.
            return found == values.end() ? std::string("-") : utils::thousands(found->second);
        };
        setText("Text_power", figure(kPower));
        setText("Text_aliens", figure(kAliensKilled));
        setText("Text_kills", figure(kEnemiesKilled));

        // The button and the portrait itself lead to the same screen.
        const auto change = [] { UIMgr().pushView(route::ChangeCommanderIconLayer{}); };
        onTap("Button_changeicon", change);
        get<Portrait>("Portrait_head").setOnClick(bind(change));
        listen(event::REFRESH_PLAYER_ICON, [this] { get<Portrait>("Portrait_head").showMine(); });
        get<Portrait>("Portrait_head").showMine();
        fillList(profile.attrs.vAttr);
    }

private:
    void fillList(const std::vector<proto::CommanderAttrItem>& attributes) {
        Node& list = get<ScrollView>("ScrollView_attributes").inner();
        // The groups make the outer loop, so the headers follow kAttributeGroups and the rows
        // under each keep the order in which the attributes came. An attribute of no listed group
        // gets no row.
        for (const int group : rules::kAttributeGroups) {
            // The header is added before its attributes are looked for, so it appears even if the
            // group has none.
            Node& title = list.addChild(loadLayout("ui/Node/commander_info_title"));
            WidgetsOf(title).setText("Text_group", getText(uiConfig::commanderInfoTitle[group]));
            for (const auto& attribute : attributes) {
                if (rules::attributeGroup(attribute.nExclID) != group)
                    continue;
                const auto [label, value] = rules::attributeText(attribute.nExclID, attribute.nValue);
                const WidgetsOf row(list.addChild(loadLayout("ui/Node/commander_info_row")));
                row.setText("Text_label", label);
                row.setText("Text_value", value);
            }
        }
    }
};
REGISTER_VIEW(CommanderInfoLayer);

} // namespace brim
