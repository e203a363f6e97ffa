#include "app/layers/buff/cityBuffs.h"
#include "app/routes/buffs.h"
#include "app/routes/buildings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/VirtualList.h"
#include "app/util/times.h"
#include "tables/city_buff_sheet.h"

namespace brim {

/// The base's eight buffs, with the time left of those that run. A buff's row opens the items that start it.
class CityBuffLayer final : public BasicLayer {
public:
    void open(const route::CityBuffLayer&) {
        initFullUI("ui/Layer/city_build_commandcenter_citybuff");
        for (const auto& buff : Buff::rows())
            _shown.push_back({buff.id()});
        list().setItems(std::views::iota(size_t{0}, _shown.size()),
                        [this](Node& row, size_t index) { fill(row, index); });
        everyFrame([this] { followTimers(); });
    }

private:
    using Buff = table::city_buff_sheet;

    /// The frame behind every buff's picture.
    static constexpr int kTileQuality = 3;

    struct Shown {
        int buffId = 0;
        /// What the timer says, so that it is written only when that changes.
        std::optional<double> seconds;
    };

    VirtualList& list() const { return get<VirtualList>("List_buffs"); }

    void fill(Node& cell, size_t index) {
        const Buff& buff = Buff::get(_shown[index].buffId);
        const WidgetsOf row(cell);
        cell.get<ItemTile>("Panel_tile").showPicture(fmt::format("{}.png", buff.icon_name()), kTileQuality);
        row.setText("Text_name", buff.buff_name());
        row.setText("Text_description", buff.des());
        _shown[index].seconds.reset();
        showTimer(row, _shown[index]);
        dynamic_cast<Widget&>(cell).setOnClick(bind([id = buff.id()] {
            const Buff& buff = Buff::get(id);
            UIMgr().pushView(route::CityBuffListLayer{
                .itemKind = buff.item_type(), .tip = buff.tip(), .title = buff.buff_name(), .buffId = id});
        }));
    }

    static void showTimer(const WidgetsOf& row, Shown& shown) {
        const auto seconds = cityBuffSecondsLeft(shown.buffId);
        row.setShown("Panel_timer", seconds.has_value());
        if (seconds && std::exchange(shown.seconds, seconds) != seconds)
            row.setText("Text_timer", utils::durationText(*seconds));
    }

    void followTimers() {
        for (size_t index = 0; index < _shown.size(); ++index)
            if (Node* row = list().findRow(index))
                showTimer(WidgetsOf(*row), _shown[index]);
    }

    std::vector<Shown> _shown;
};
REGISTER_VIEW(CityBuffLayer);

} // namespace brim
