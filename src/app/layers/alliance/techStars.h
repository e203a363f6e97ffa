#pragma once

// What the technology tree and the donation share: a technology's row of stars, lit up to its count, the last one
// pulsing while its points are not yet full.

#include <vector>

#include "app/data/alliance/UnionMgr.h"
#include "platform/scene/Node.h"

namespace brim {

class TechStars {
public:
    /// Clones the template once for each star of the technology, `gap` apart from `firstX`, and hides the template.
    /// Where lines start at the right, so do the stars, `firstX` in from the parent's right edge.
    void build(Node& starTemplate, int count, double firstX, double gap);
    /// Lights stars 1 to `lit`, and pulses star `lit` if `pulses`; the others stand still at full opacity. A star
    /// that pulses already goes on.
    void show(int lit, bool pulses);
    size_t count() const { return _stars.size(); }
    Node& star(size_t index) const { return *_stars.at(index); }

private:
    std::vector<Node*> _stars;
    int _pulsing = -1;
};

} // namespace brim
