#pragma once

#include <optional>

#include "app/modules/city/CityComponent.h"
#include "app/ui/WidgetsOf.h"

namespace brim {

struct Countdown;

/// A builder's round button: idle, for hire, at work under a clock, or offering the free finish.
class BuilderButton : private WidgetsOf {
public:
    enum class Look { Idle, ForHire, Working, Free };

    explicit BuilderButton(Widget& root) : WidgetsOf(root), root(root) {}

    Widget& root;
    /// The slot of the building under construction.
    std::optional<int> buildPos;

    /// `work` is null for the first two looks.
    void show(Look look, const Countdown* work);
    /// Stills it, until the next `show`.
    void rest();
    /// Shows how long the rental lasts, for a moment.
    void displayLeftTime();

private:
    void take(Look look);

    std::optional<Look> _look;
};

/// The two builders on the HUD, and the sound of their work. The second is there only while it is rented or can be.
class Builders final : public CityComponent {
public:
    explicit Builders(City& city);

    void enter() override;
    void tick() override;
    void stopLayerAction() override;

private:
    void updateBuildTool(BuilderButton& builder, int cdID, bool canUse);
    void goToWork(int slot);

    BuilderButton _first;
    BuilderButton _second;
};

} // namespace brim
