#pragma once

#include "app/config/ui/buildingMenus.h"

namespace brim::paramsConfig {

/// The kinds of speed-up items, as in the item table's item_paratype.
namespace itemType {

inline constexpr int common_speedup = 21;
inline constexpr int build_speedup = 22;
inline constexpr int repair_speedup = 23;
inline constexpr int tech_Research_Speedup = 24;
inline constexpr int training_Speedup = 25;
inline constexpr int Defence_Building_Speedup = 26;

} // namespace itemType

/// The kinds of timers that items speed up.
enum class accerateEnum {
    build_speedup = 1,
    training_Speedup,
    tech_Research_Speedup,
    repair_speedup,
    Defence_Building_Speedup,
    forge_speedUp,
    teleport_speedUp
};

/// The item kinds that fit a timer, the general one first.
std::vector<int> accerateType(accerateEnum timer);

struct Firework {
    Vec2 position;
    /// The most by which a burst may stray from its position.
    Size jitter;
    Seconds time;
};

inline constexpr std::array<Firework, 6> fireWorksArray{{
    {{100, 400}, {25, 25}, 0s},
    {{500, 300}, {25, 25}, 0.4s},
    {{200, 800}, {25, 25}, 1.4s},
    {{400, 400}, {25, 25}, 1.8s},
    {{500, 700}, {25, 25}, 2.2s},
    {{200, 300}, {25, 25}, 3s},
}};

/// The buttons that pulse when a task of this type leads to its building. With none, the menu stays closed.
std::vector<uiConfig::MenuButton> taskMenuMap(int taskType);
inline constexpr double taskMenuScaleSize = 1.2;
inline constexpr Color taskMenuColor{225, 128, 0};
inline constexpr Seconds taskMenuAnimTime = 0.8s;

} // namespace brim::paramsConfig
