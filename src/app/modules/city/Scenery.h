#pragma once

#include "app/modules/city/CityComponent.h"
#include "platform/scene/Node.h"

namespace brim {

/// The map around the buildings: the landmarks' taps, the merchant's call, and the idle motion of whole layers.
class Scenery final : public CityComponent {
public:
    explicit Scenery(City& city);

    void enter() override;
    void exit() override;
    void runLayerAction() override;
    void stopLayerAction() override;

private:
    void onTap(std::string_view landmark, Callback<void()> action);
    void visitSupplyDock();
    void displayHintBubble();

    Node& _merchantBubble;
    Node& _firstSpark;
    Node& _secondSpark;
};

} // namespace brim
