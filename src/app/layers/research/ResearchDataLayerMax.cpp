#include "app/layers/research/TechnologyLayer.h"
#include "app/layers/research/research.h"
#include "app/routes/research.h"

namespace brim {

/// A technology at its highest level: what it gives, and nothing more to research.
class ResearchDataLayerMax final : public TechnologyLayer {
public:
    void open(const route::ResearchDataLayerMax& route) {
        initTechnology("ui/Layer/city_build_tech_4_max", route.technology);
        showGains(research::powerAt(technology(), level()), level(), std::nullopt);
    }
};
REGISTER_VIEW(ResearchDataLayerMax);

} // namespace brim
