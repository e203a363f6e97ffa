#include "app/ui/components/InfoSheet.h"

namespace brim {

void InfoSheet::wire() {
    setOnClick(bind([this] { setVisible(false); }));
}

REGISTER_COMPONENT(InfoSheet);

} // namespace brim
