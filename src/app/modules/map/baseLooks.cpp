#include "app/modules/map/baseLooks.h"

#include <algorithm>

#include "tables/base_appearance_base_appearance.h"
#include "tables/baseskin_baseskin.h"

namespace brim::worldMap {
namespace {

using table::base_appearance_base_appearance;
using table::baseskin_baseskin;

constexpr int kFirstSkin = 100;
/// The skin that every base starts with, which shows the command centre's level.
constexpr int kDefaultSkin = 100;
constexpr int kLevels = 30;

/// A skin's own picture, or nothing for a skin that has none: its cell is empty or "-1".
std::string_view skinPicture(int skinId) {
    const auto* skin = baseskin_baseskin::find(skinId);
    if (!skin || skin->base_ani() == "-1")
        return {};
    return skin->base_ani();
}

} // namespace

BaseLook levelLook(int level) {
    const auto* row = base_appearance_base_appearance::find(std::clamp(level, 1, kLevels));
    return {"worldmap_city", row ? row->Base_ani() : std::string_view("map_city_lv1")};
}

BaseLook lookOf(const proto::RMap_Ship& base) {
    if (base.nWaiguan >= kFirstSkin) {
        const std::string_view picture = skinPicture(base.nWaiguan);
        return picture.empty() ? levelLook(base.nLevel) : BaseLook{"baseskin", picture};
    }
    const auto* row = base_appearance_base_appearance::find(base.nWaiguan);
    return row ? BaseLook{"worldmap_city", row->Base_ani()} : levelLook(base.nLevel);
}

BaseLook ghostLook(int skinId, int commandCentreLevel) {
    const std::string_view picture = skinId == kDefaultSkin ? std::string_view() : skinPicture(skinId);
    return picture.empty() ? levelLook(commandCentreLevel) : BaseLook{"baseskin", picture};
}

} // namespace brim::worldMap
