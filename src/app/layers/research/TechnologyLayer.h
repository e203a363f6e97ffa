#pragma once

#include "app/ui/BasicLayer.h"

namespace brim {

namespace table {
class technology_index;
} // namespace table

/// A dialog about one technology: its title, icon, level, description, power and effects, and the way to its table
/// of levels. The three detail screens derive from it.
class TechnologyLayer : public BasicLayer {
protected:
    /// Throws for a technology that the tables lack.
    void initTechnology(std::string_view layout, int technology);
    const table::technology_index& technology() const { return *_technology; }
    int level() const;

    /// The power figure, and the effect at `level` and, if it has one, at `next`.
    void showGains(int64_t power, int level, std::optional<int> next);

private:
    const table::technology_index* _technology = nullptr;
};

} // namespace brim
