#pragma once

#include "app/ui/BasicLayer.h"

namespace brim {

/// A dialog that ends in a `<PayRow>`. A tap beside it closes it.
class PriceDialog : public BasicLayer {
protected:
    /// `spend` runs on a tap on the button if the credits suffice; otherwise the store is offered.
    void initDialog(std::string_view layout, Callback<void()> spend);
    /// In red if the player has less.
    void setPrice(double price);

private:
    double _price = 0;
};

} // namespace brim
