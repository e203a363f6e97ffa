/*
 * Shows what a scout found at an alliance building, read once from the mail that the route names.
 * The upper part gives the owner, the place and a picture, which is a banner for a flag and a
 * table icon for other types. Below, each troop gets a cloned row with its ship count, and the
 * counts add up to the total. A row's button opens the troop's own screen from a copy of its data.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/labels.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "tables/alliance_building_index.h"

namespace brim {

using namespace ProtocolConst;

/// A scout of an alliance building: whose it is, its defence and the troops that stand in it.
class EmailFortScoutInfoLayer final : public BasicLayer {
public:
    void open(const route::EmailFortScoutInfoLayer& route) {
        initUI("ui/Layer/mail_scout_building_rep");
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* scout = mail ? mail->find<proto::EmailDetectBu>() : nullptr;
        if (!scout)
            return close();

        const int id = mail->_id;
        reports::deleteOnTap(*this, id);
        // The date is the scout's own time from the report, not the time at which the mail was
        // created.
        utils::doLabelTime(&text("Text_Date"), &text("Text_Time"), scout->time);

        const int type = scout->stIcon.nType;
        const auto& defence = scout->stDefInfo;
        setText("Text_name", "[" + scout->sGangShortName + "]" + mailRows::buildingName(type));
        setText("Text_location", mailRows::coordinates(defence.nPos));
        // The tile is worked out now and stored in the callback, so a tap needs nothing from the
        // report.
        onTap("Panel_building", [tile = utils::getPos(defence.nPos)] { utils::gotoResMapPos(tile); });
        const bool isFlag = type == RMAP_ITEM_TYPE_Flag;
        setShown("Image_banner", isFlag);
        setShown("Image_icon", !isFlag);
        if (isFlag) {
            utils::doUnionIcon(image("Image_banner"), scout->stIcon.nIconID);
        } else {
            // A type without a table row passes an empty frame name, with mailbox_union.png as the
            // alternative.
            const auto* row = table::alliance_building_index::find(type);
            setImage("Image_icon", reports::shippedFrame(row ? row->buildingicon() : "", "mailbox_union.png"));
        }

        // A maximum of zero means that there is no defence value to show, so the panel hides
        // rather than read "0/0".
        setShown("Panel_defence", defence.nDefMax != 0);
        setText("Text_defence", fmt::format("{}/{}", defence.nDefCur, defence.nDefMax));
        int64_t total = 0;
        const Node& model = node("Panel_troop");
        for (const auto& troop : defence.vForce) {
            // A troop may hold several kinds of ship: entries of 1200 and 800 give its row 2000,
            // and the same 2000 goes into the total.
            int64_t ships = 0;
            for (const auto& item : troop.vForce)
                ships += item.nCount;
            total += ships;
            Node& row = node("List_troops").addChild(cloneOf(model));
            row.setVisible(true);
            row.get<Portrait>("Portrait").show(troop.stIcon);
            WidgetsOf widgets(row);
            widgets.setText("Text_owner", troop.strName);
            widgets.setText("Text_ships", utils::thousands(ships));
            // The callback captures the whole troop by value, because the loop's reference would
            // not outlive the report it points into.
            widgets.setOnTap("Button_detail", bind([troop] {
                                 UIMgr().pushView(route::TroopInfoLayer{troop.nTpID, troop.vForce, troop.strName});
                             }));
        }
        setText("Text_total", std::to_string(total));
    }
};
REGISTER_VIEW(EmailFortScoutInfoLayer);

} // namespace brim
