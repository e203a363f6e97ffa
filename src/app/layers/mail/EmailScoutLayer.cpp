/*
 * Shows one scouting mail, found by the route's mail id, and closes at once if the mail is gone or
 * carries no scouting data. The sub type decides between the player's own scouting and the notice
 * of having been scouted, which swaps the titles and pictures. The sections below are then filled
 * from the report's resources, properties and force groups. Each section looks up its data by a
 * fixed id and hides its panel when the report has none.
 */
#include "app/config/ui/resources.h"
#include "app/config/ui/ships.h"
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/labels.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/base/Errors.h"
#include "platform/layout/Layouts.h"
#include "tables/items_Item.h"
#include "tables/ship_ship.h"

namespace brim {

using namespace ProtocolConst;

/// What a scout saw at a place: resources, defence, fleets, reinforcements, defences and turrets. Or the notice that
/// the player's own place was scouted.
class EmailScoutLayer final : public BasicLayer {
public:
    void open(const route::EmailScoutLayer& route) {
        initFullUI("ui/Layer/mail_scout_rep");
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* scout = mail ? mail->find<proto::EmailDetectPara>() : nullptr;
        if (!scout)
            return close();

        // The delete button is given the id and not the mail, because the tap comes later and the
        // pointer is meant for this call only.
        const int id = mail->_id;
        reports::deleteOnTap(*this, id);
        // Anything other than EMAIL_SUB_TYPE_DETECT is shown as the notice that the player's place
        // was scouted.
        const bool isOwn = scout->subType == EMAIL_SUB_TYPE_DETECT;
        const std::string place = mailRows::buildingName(scout->tarType);
        setShown("Text_success", isOwn);
        setShown("Text_scouted", !isOwn);
        setText("Text_scouted", getText("mail_scout_rep_2", place));
        utils::doLabelTime(&text("Text_Date"), &text("Text_Time"), scout->time);
        setShown("Image_success", isOwn);
        setShown("Image_scouted", !isOwn);

        get<Portrait>("Portrait").show(scout->stIcon);
        setText("Text_playername", scout->playerName);
        setText("Text_location", fmt::format("X: {} Y: {}", scout->x, scout->y));
        utils::addPosListenr(text("Text_location"));
        setShown("Text_notice", !isOwn);
        setText("Text_notice", getText("mail_scout_rep_10", scout->playerName, place));

        showResources(scout->resData.vResUnit);
        showDefence(scout->vProperty.vProperty);
        // The four kinds of force share one list, and the calls below each pick their own group
        // from it by id.
        const auto& groups = scout->vforces.vForces;
        showShips(groups, kFleets, "Panel_fleets", "List_fleets");
        showShips(groups, kReinforcements, "Panel_reinforce", "List_reinforce");
        showShips(groups, kFacilities, "Panel_facility", "List_facility");
        showTurrets(groups);

        Node& content = node("ScrollView_scout");
        content.setOpacity(0);
        content.runAction(act::sequence(act::delay(0.3s), act::fadeIn(0.3s)));
    }

private:
    // Ids of the groups in the report's force list, as firstGroup looks them up.
    static constexpr int kFleets = 6;
    static constexpr int kReinforcements = 7;
    static constexpr int kFacilities = 8;
    static constexpr int kTurrets = 9;
    // Ids in the property list: the defence as it stood and its upper limit. They are shown
    // together as "value/limit".
    static constexpr int kDefence = 4;
    static constexpr int kMostDefence = 5;

    // Fills the rows from the top without gaps, in the order of kResourceOrder. If the report has
    // only resources 3 and 0, resource 3 takes Panel_res1, resource 0 takes Panel_res2, and
    // Panel_res3 and Panel_res4 are hidden.
    void showResources(const std::vector<proto::EMailResUnit>& resources) {
        setShown("Panel_resources", !resources.empty());
        int row = 0;
        for (const int resource : reports::kResourceOrder) {
            const auto found = std::ranges::find(resources, resource, &proto::EMailResUnit::id);
            if (found == resources.end())
                continue;
            // The row number goes up only here, after the resource was found, so a missing one
            // uses up no panel.
            WidgetsOf panel(node(fmt::format("Panel_res{}", ++row)));
            // The icon array is indexed by the resource id itself, so it needs an entry for every
            // id in kResourceOrder, 0 included.
            panel.setImage("Image_icon", uiConfig::ResIconArray[resource]);
            const auto* item = table::items_Item::find(resource);
            panel.setText("Text_name", item ? item->name() : "");
            // One flag covers both amounts: either both carry the "~" or neither does.
            panel.setText("Text_had", reports::estimate(found->had, found->nBlur == 1));
            panel.setText("Text_uncollect", reports::estimate(found->unCollect, found->nBlur == 1));
        }
        // The 4 is the number of row panels in the layout and matches the length of
        // kResourceOrder. A fifth resource would need a change in all three places.
        for (int hidden = row + 1; hidden <= 4; ++hidden)
            setShown(fmt::format("Panel_res{}", hidden), false);
    }

    void showDefence(const std::vector<proto::EMailDetectPropertyItem>& properties) {
        const auto value = std::ranges::find(properties, kDefence, &proto::EMailDetectPropertyItem::id);
        const auto most = std::ranges::find(properties, kMostDefence, &proto::EMailDetectPropertyItem::id);
        setShown("Panel_defense", value != properties.end());
        if (value == properties.end())
            return;
        // Only the value can be marked as an estimate; the limit is printed plainly and reads 0
        // when the report lacks it. A blurred 450 with a limit of 900 gives "~450/900".
        setText("Text_defense", reports::estimate(value->value, value->nBlur == 1) + "/" +
                                    utils::thousands(most == properties.end() ? 0 : most->value));
    }

    static const proto::EMailForce* firstGroup(const std::vector<proto::EMailForce>& groups, int id) {
        // If an id occurs twice, the first group counts. The pointer leads into the caller's
        // vector, so it is good only while that vector is unchanged; null means that there is no
        // such group.
        const auto found = std::ranges::find(groups, id, &proto::EMailForce::id);
        return found == groups.end() ? nullptr : &*found;
    }

    // Fleets, reinforcements and defences differ only in the group id and in the names of the
    // panel and the list, so one method draws all three. A missing group hides its panel and adds
    // no rows.
    void showShips(const std::vector<proto::EMailForce>& groups, int id, std::string_view panel,
                   std::string_view list) {
        const auto* group = firstGroup(groups, id);
        setShown(panel, group != nullptr);
        if (!group)
            return;
        for (const auto& unit : group->vTeam) {
            Node& row = node(list).addChild(layouts().load("ui/Node/mail_scout_ship"));
            WidgetsOf widgets(row);
            // The count is set before the ship is looked up, so a ship that the table does not
            // know still shows how many there were. Its row stays in the list without name and
            // picture, and the error names its id.
            widgets.setText("Text_num", utils::thousands(unit.nValue));
            const auto* ship = table::ship_ship::find(unit.nKey);
            if (!ship) {
                reportError(fmt::format("not found ship id = {}  pid = {}", unit.nKey, utils::getPid()));
                continue;
            }
            widgets.setImage("Image_shipicon", std::string(ship->img_resource()) + ".png");
            widgets.setImage("Image_job", uiConfig::shipJobIcon[ship->Job()]);
            widgets.setText("Text_name", ship->ship_name());
            // The tier shown is one below the table's: a ship_tier of 5 reads "4".
            widgets.setText("font_tier", std::to_string(ship->ship_tier() - 1));
        }
    }

    // Turrets are matched by their position in the group and not by a key, and nValue is a level
    // here, where showShips reads it as a count.
    void showTurrets(const std::vector<proto::EMailForce>& groups) {
        const auto* group = firstGroup(groups, kTurrets);
        setShown("Panel_turrets", group != nullptr);
        for (size_t slot = 0; slot < 2; ++slot) {
            // The group is tested before its size, since it is null when the report has no
            // turrets. With a single entry, slot 0 shows Panel_turret1 and slot 1 hides
            // Panel_turret2.
            const bool isShown = group && slot < group->vTeam.size();
            setShown(fmt::format("Panel_turret{}", slot + 1), isShown);
            if (isShown)
                setText(fmt::format("Text_turret{}", slot + 1),
                        getText("AttkLevelTips") + std::to_string(group->vTeam[slot].nValue));
        }
    }
};
REGISTER_VIEW(EmailScoutLayer);

} // namespace brim
