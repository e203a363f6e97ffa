#pragma once

// The academy's research, beside the institute itself (`route::ResearchInstituteLayer` in buildings.h). `level` is
// the academy's level, which the tree hands on to the screens of its technologies.
namespace brim::route {

/// The tree of one research group, a row of technology_group.
struct ResearchUnitLayer {
    int level = 0;
    int group = 0;
};

/// A technology's next level: what it asks for, and the two ways to research it. Without a level it closes.
struct ResearchDataLayer {
    int level = 0;
    int technology = 0;
};

/// A technology at its highest level.
struct ResearchDataLayerMax {
    int level = 0;
    int technology = 0;
};

/// The technology under research: its countdown, and the ways to shorten it.
struct ResearchDataLayerUping {
    int level = 0;
    int technology = 0;
};

/// A technology's effect and power, level by level.
struct ResearchTechInfoView {
    int technology = 0;
};

} // namespace brim::route
