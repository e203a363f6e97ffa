#include "app/layers/buff/cityBuffs.h"
#include "app/routes/buffs.h"
#include "app/routes/buildings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/list/BaseScrollView.h"
#include "tables/city_buff_sheet.h"

namespace brim {

/// The base's eight buffs, with the time left of those that run. A buff's row opens the items that start it.
class CityBuffLayer final : public BasicLayer {
public:
    void open(const route::CityBuffLayer&) {
        initFullUI("ui/Layer/city_build_commandcenter_citybuff");
        for (const auto& buff : Buff::rows())
            _buffIds.push_back(buff.id());
        list().clear();
        for (const int id : _buffIds)
            list().addData<BuffCellData>({}, id);
        list().refresh();
        everyFrame([this] { followTimers(); });
    }

private:
    using Buff = table::city_buff_sheet;

    /// The frame behind every buff's picture.
    static constexpr int kTileQuality = 3;

    BaseScrollView& list() const { return get<BaseScrollView>("List_buffs"); }

    /// A buff, with its time left while it runs; a tap opens the items that start it.
    class BuffCellData final : public CellData<int> {
    public:
        using CellData::CellData;

        void refresh(WidgetsOf row) override {
            const Buff& buff = Buff::get(_data);
            row.root().get<ItemTile>("Panel_tile").showPicture(fmt::format("{}.png", buff.icon_name()), kTileQuality);
            row.setText("Text_name", buff.buff_name());
            row.setText("Text_description", buff.des());
            showTimer(row.root(), _data);
            dynamic_cast<Widget&>(row.root()).setOnClick(bind([id = _data] {
                const Buff& buff = Buff::get(id);
                UIMgr().pushView(route::CityBuffListLayer{
                    .itemKind = buff.item_type(), .tip = buff.tip(), .title = buff.buff_name(), .buffId = id});
            }));
        }
    };

    static void showTimer(const Node& row, int buffId) {
        row.get<TimeLeft>("Panel_timer").show(cityBuffSecondsLeft(buffId));
    }

    void followTimers() {
        for (size_t index = 0; index < _buffIds.size(); ++index)
            if (const Node* row = list().findRow(index))
                showTimer(*row, _buffIds[index]);
    }

    std::vector<int> _buffIds;
};
REGISTER_VIEW(CityBuffLayer);

} // namespace brim
