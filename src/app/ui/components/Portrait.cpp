#include "app/ui/components/Portrait.h"

namespace brim {

REGISTER_COMPONENT(Portrait);

} // namespace brim
