#pragma once

#include "app/modules/city/City.h"

namespace brim {

class Button;

/// The buttons that open around a tapped building, which pulses darker meanwhile. Each button is named after its
/// template, such as "UPGRADE".
class MainCityMenu final : public CityComponent, public CityMenu {
public:
    explicit MainCityMenu(City& city);

    std::optional<Rect> popMenu(BuildingWidget& building, std::span<const uiConfig::MenuButton> tips) override;
    void close() override;
    std::optional<int> shownSlot() const override;

    void update(Seconds dt) override;
    void exit() override { dismiss(); }

private:
    enum class Phase { Hidden, Opening, Open, Closing };

    struct Entry {
        const uiConfig::MenuButtonTemplate& data;
        Button& button;
        /// The countdown whose price or time the button shows, or null.
        std::shared_ptr<Countdown> countdown;
    };

    void fillTitle(const BuildingRecord& record);
    void addButton(const uiConfig::MenuButtonTemplate& data, Vec2 place);
    void onTap(uiConfig::MenuAction action, int cdID);
    void highlight(std::span<const uiConfig::MenuButton> tips);
    void select();
    void deselect();
    /// Ends whatever it shows, at once.
    void dismiss();
    /// The box that it covers once the opening has played, in map points about the building.
    Rect reachOfOpen();
    void wear(const Ref<Material>& material);

    Node& _layout;
    const double _titleY;
    Phase _phase = Phase::Hidden;
    BuildingWidget* _building = nullptr;
    std::vector<Entry> _entries;
    /// How long the building has worn the tint. Only a built one does.
    std::optional<Seconds> _selectedFor;
};

} // namespace brim
