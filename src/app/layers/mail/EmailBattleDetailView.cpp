/*
 * Lists a battle's units in two panels, attackers first, from the fight result held in one mail.
 * open finds the report and calls showSection once for each side; showSection adds a heading for
 * each formation and then one row for each unit, by way of addModel. Since rows are appended to
 * the section, the order of the calls is the order on the screen.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "tables/ship_ship.h"

namespace brim {

/// Every fleet and turret of both sides, one heading for each player's formation.
class EmailBattleDetailView final : public BasicLayer {
public:
    void open(const route::EmailBattleDetailView& route) {
        initUI("ui/Layer/mail_battle_rep_details");
        // The mail may be gone from the store or carry another kind of report; both cases end in a
        // null battle and close the view.
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* battle = mail ? mail->find<proto::CFightResultInfo>() : nullptr;
        if (!battle)
            return close();
        // The first touch that the list does not take closes it.
        callback = bind([this] { close(); });
        swallowTouch = false;
        showSection(node("Panel_attackers"), battle->battleDetail.vFormation, false);
        showSection(node("Panel_defenders"), battle->defenseDetail.vFormation, true);
    }

private:
    // Unit ids that the defending side shows as turrets rather than as ships.
    static constexpr int kTurrets[] = {90000009, 90000019};

    // Clones a model panel by name and appends the clone to the section. The clone is made visible
    // here, so callers only need to fill it.
    Node& addModel(Node& section, std::string_view model) {
        Node& row = section.addChild(cloneOf(node(model)));
        row.setVisible(true);
        return row;
    }

    void showSection(Node& section, const std::vector<proto::FightFormation>& formations, bool isDefence) {
        for (const auto& formation : formations) {
            // The heading stands above its units, so the total is summed in a loop of its own
            // before any unit row is added. It is 64 bits wide to hold sums over many units.
            int64_t total = 0;
            for (const auto& unit : formation.vFormationUnit)
                total += unit.t;
            WidgetsOf heading(addModel(section, "Panel_formation"));
            heading.setText("Text_name", formation.name);
            heading.setText("Text_total", utils::thousands(total));

            for (const auto& unit : formation.vFormationUnit) {
                const auto* ship = table::ship_ship::find(unit.id);
                // The turret ids count only for the defence; the same id among the attackers would
                // get a ship row.
                if (isDefence && std::ranges::find(kTurrets, unit.id) != std::end(kTurrets)) {
                    Node& row = addModel(section, "Panel_turret");
                    WidgetsOf turret(row);
                    // The field l is the turret's level here, while the ship row below prints the
                    // same field as its crash count.
                    turret.setText("Text_level", getText("AttkLevelTips") + std::to_string(unit.l));
                    turret.setText("Text_turretname", ship ? ship->ship_name() : "");
                    turret.setText("Text_turretkills", utils::thousands(unit.k));
                    if (ship)
                        row.get<ItemTile>("Panel_turreticon").showShip(unit.id);
                    continue;
                }
                Node& row = addModel(section, "Panel_ship");
                WidgetsOf counts(row);
                counts.setText("Text_fleetnum", utils::thousands(unit.s));
                counts.setText("Text_damaged", utils::thousands(unit.h));
                counts.setText("Text_kills", utils::thousands(unit.k));
                counts.setText("Text_crash", utils::thousands(unit.l));
                // An icon needs both a table row and an image name in it; otherwise the tile stays
                // as the model has it, and the counts still show.
                if (ship && !ship->img_resource().empty())
                    row.get<ItemTile>("Panel_shipicon").showShip(unit.id);
            }
        }
    }
};
REGISTER_VIEW(EmailBattleDetailView);

} // namespace brim
