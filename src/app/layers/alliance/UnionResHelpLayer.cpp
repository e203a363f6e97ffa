/*
 * Lets the player choose how much of four resources to send to an ally. Opening sends two
 * requests, one for the march's time and one for the ally's base level; the content stays hidden
 * until the level arrives and build() can set up the pickers. From then on a picker's change goes
 * through choose(), which bounds it, and refresh(), which redraws the totals. The amounts drawn
 * and the amounts sent come from the same _amounts.
 */
#include <array>

#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/rules/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/march.h"
#include "tables/resData_res.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// A kind of resource as the screen orders them, with its row of resData_res.
struct Kind {
    int type;
    // Completes the names of the kind's widgets, such as "num_crystal", "Panel_stock_crystal" and
    // "Image_crystal".
    const char* suffix;
    int row;
};
// The place in this array is also the index into _amounts and, plus one, the number of the kind's
// "Panel_s" panel. send() names the places outright, so a new order here has to be carried over
// there.
constexpr std::array kKinds = {Kind{GAME_RESOURCE_TYPE_CRYSTAL, "crystal", 1}, Kind{GAME_RESOURCE_TYPE_ELEC, "elec", 2},
                               Kind{GAME_RESOURCE_TYPE_GAS, "gas", 3},
                               Kind{GAME_RESOURCE_TYPE_ANTIMASTER, "antimatter", 4}};
/// The march's speed, in distance for each second.
constexpr int kMarchSpeedPara = 74;

int weightOf(const Kind& kind) {
    // Never below 1, even when the row is missing, because mostOf() and choose() divide by it.
    const auto* row = table::resData_res::find(kind.row);
    return row && row->Weight() > 0 ? row->Weight() : 1;
}

} // namespace

/// Sends resources to an ally's base: as much of each kind as the stock, the cargo and the ally's level allow, with
/// what arrives after the tax.
class UnionResHelpLayer final : public BasicLayer {
public:
    void open(const route::UnionResHelpLayer& route) {
        _route = route;
        initFullUI("ui/Layer/alliance_resourcehelp");
        setShown("Panel_content", false);
        setText("Text_timeleft", "");
        onTap("Button_reshelp", [this] { send(); });
        // Both listeners are in place before the requests go out below.
        listen<proto::SCForecastMoveNeedTimeResp>([this](const auto& answer) {
            // A speed of at least 1 keeps the division valid when the parameter is 0 or negative.
            // As an example, a distance of 300 at speed 20 shows 15 seconds.
            const double speed = std::max(utils::getParaValue(kMarchSpeedPara), 1);
            setText("Text_timeleft", utils::durationText(answer.nDistance / speed));
        });
        listen<proto::SCGangMemSInfoResp>([this](const auto& answer) { build(answer.nMainCityLv); });
        networkManager().send2Socket(proto::CSForecastMoveNeedTimeReq{
            .nBeginPos = playerinfoMgr().basic().nBasePos, .nEndPos = route.pos, .nMoveType = TroopMoveDest_Exchange});
        networkManager().send2Socket(proto::CSGangMemSInfoReq{.pid = route.pid});
    }

private:
    int64_t stock(const Kind& kind) const { return playerinfoMgr().resource(kind.type).nValue; }
    // Counted in weight, not in units of a resource: an amount takes up its number times the
    // kind's weight.
    int64_t capacity() const { return playerinfoMgr().basic().nResGiveMax; }
    // In tenths of a percent, as build() shows it: 85 reads as 8.5%.
    int tax() const { return playerinfoMgr().basic().nResTax; }
    QuantityPicker& picker(size_t index) {
        return node(fmt::format("Panel_s{}", index + 1)).get<QuantityPicker>("Panel_input");
    }

    void build(int targetLevel) {
        setShown("Panel_content", true);
        // The ally's level decides which kinds are open, not the player's own.
        const auto unlocked = playerDataMgr().getResUnlockList(targetLevel);
        for (size_t index = 0; index < kKinds.size(); ++index) {
            const Kind& kind = kKinds[index];
            const bool isOpen = unlocked.contains(kind.type);
            _open[index] = isOpen;
            setText(fmt::format("num_{}", kind.suffix), utils::abbreviate(static_cast<double>(stock(kind))));
            setShown(fmt::format("Panel_stock_{}", kind.suffix), isOpen);
            setShown(fmt::format("Image_{}", kind.suffix), isOpen);
            Node& panel = node(fmt::format("Panel_s{}", index + 1));
            panel.setVisible(isOpen);
            auto& quantity = picker(index);
            // The slider's place picks the share of its range, rounded down; the field shows thousands apart.
            quantity.setGrouped(true);
            // The range assumes that this kind has the whole cargo to itself; choose() narrows it
            // by what the others take. A closed kind gets a range of 0 besides being hidden, so
            // nothing of it can be picked.
            quantity.setLimits({.least = 0,
                                .most = isOpen ? mostOf(index) : 0,
                                .unreadable = std::nullopt,
                                .sliderRounding = Slider::Rounding::Down});
            quantity.setValue(0);
            quantity.setOnChange(bind([this, index](int64_t value) { choose(index, value); }));
            _amounts[index] = 0;
        }
        const double percent = tax() / 10.0;
        node("Panel_taxrate")
            .get<TextBlock>("Text_tax")
            .setString(getText("TaxRateTips") + utils::shownNumber(percent) + "%");
        const auto tile = utils::getPos(_route.pos);
        node("Panel_res_result")
            .get<TextBlock>("Text_target")
            .setString(fmt::format("{}[{},{}]", _route.name, tile.x, tile.y));
        // Comes after the loop, since the cargo total needs the amounts of all the kinds reset.
        refresh();
    }

    /// The stock, or what the whole cargo holds of the kind.
    int64_t mostOf(size_t index) const { return std::min(stock(kKinds[index]), capacity() / weightOf(kKinds[index])); }

    /// Whole units from 0, within the stock and the room that the other kinds leave.
    void choose(size_t index, int64_t value) {
        // With a capacity of 1000, 400 taken by the other kinds and a weight of 5, the room is 600
        // / 5 = 120 units. Asking for 200 from a stock of 150 therefore gives 120.
        int64_t others = 0;
        for (size_t each = 0; each < kKinds.size(); ++each)
            if (each != index)
                others += _amounts[each] * weightOf(kKinds[each]);
        // If the others already exceed the capacity, the room is 0, not negative. The division
        // rounds down, so the load cannot pass the capacity.
        const int64_t room = std::max<int64_t>(capacity() - others, 0) / weightOf(kKinds[index]);
        _amounts[index] = std::clamp<int64_t>(value, 0, std::min(room, stock(kKinds[index])));
        // The picker is corrected only when its value was cut back. Should it report the corrected
        // value in turn, that value already fits and the exchange ends there.
        if (_amounts[index] != value)
            picker(index).setValue(_amounts[index]);
        refresh();
    }

    void refresh() {
        int64_t load = 0;
        for (size_t index = 0; index < kKinds.size(); ++index) {
            // The load counts what is sent, before tax, while the number beside each kind is what
            // arrives after it.
            load += _amounts[index] * weightOf(kKinds[index]);
            node(fmt::format("Image_{}", kKinds[index].suffix))
                .get<TextBlock>("Text_num")
                .setString(utils::thousands(static_cast<double>(rules::aidArrives(_amounts[index], tax()))));
        }
        node("Panel_taxrate")
            .get<TextBlock>("Text_num")
            .setString(getText("CargoLoadTips") + utils::thousands(static_cast<double>(load)) + "/" +
                       utils::thousands(static_cast<double>(capacity())));
    }

    void send() {
        // With every amount at 0 the player gets a message, and neither the question nor a request
        // follows.
        if (std::ranges::none_of(_amounts, [](int64_t amount) { return amount > 0; }))
            return UIMgr().toast(getText("resHelpErrorText"));
        UIMgr().showMessageBox(getText("resHelpConfirmText"), bind([this] {
                                   // The amounts are read when the player confirms. The indexes
                                   // follow kKinds, so antimatter, the last kind, is at 3 although
                                   // its field comes first.
                                   networkManager().send2Socket(
                                       proto::CSTroopOutGiveResReq{.nTargetPos = _route.pos,
                                                                   .nANTIMASTER = static_cast<int>(_amounts[3]),
                                                                   .nCRYSTAL = static_cast<int>(_amounts[0]),
                                                                   .nELEC = static_cast<int>(_amounts[1]),
                                                                   .nGAS = static_cast<int>(_amounts[2])});
                                   close();
                               }));
    }

    // Kept because the ally's position and name are needed after open(), when the answers and the
    // confirmation come.
    route::UnionResHelpLayer _route;
    // Units to send by index of kKinds, before tax; choose() keeps each within the stock and the
    // shared cargo.
    std::array<int64_t, kKinds.size()> _amounts{};
    std::array<bool, kKinds.size()> _open{};
};
REGISTER_VIEW(UnionResHelpLayer);

} // namespace brim
