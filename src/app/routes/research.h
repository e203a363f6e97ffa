#pragma once

// The academy's research, beside the institute itself (`route::ResearchInstituteLayer` in buildings.h).
namespace brim::route {

/// The tree of one research group, a row of technology_group.
struct ResearchUnitLayer {
    int group = 0;
};

/// A technology's next level: what it asks for, and the two ways to research it.
struct ResearchDataLayer {
    int technology = 0;
};

/// A technology at its highest level.
struct ResearchDataLayerMax {
    int technology = 0;
};

/// The technology under research: its countdown, and the ways to shorten it.
struct ResearchDataLayerUping {
    int technology = 0;
};

/// A technology's effect and power, level by level.
struct ResearchTechInfoView {
    int technology = 0;
};

} // namespace brim::route
