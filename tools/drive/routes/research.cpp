/*
 * Marks the research institute as openable, with its unit, data and technology information
 * screens.
 */
#include "app/routes/research.h"
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ResearchInstituteLayer);
OPENABLE(ResearchUnitLayer);
OPENABLE(ResearchDataLayer);
OPENABLE(ResearchDataLayerMax);
OPENABLE(ResearchDataLayerUping);
OPENABLE(ResearchTechInfoView);

} // namespace brim::drive
