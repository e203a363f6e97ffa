#pragma once

#include <variant>

#include "app/rules/Resources.h"
#include "app/ui/Component.h"

namespace brim {

/// The things that starting some work may ask for.
namespace need {

/// Other work that has to end first. It is never met; its row counts down, and offers to finish that work for credits.
struct Wait {
    std::string icon;
    std::string name;
    int cdID = 0;
};

/// A building or a technology at some level. Without `onGo` its row has no button.
struct Level {
    std::string icon;
    std::string name;
    int level = 0;
    int needed = 0;
    Callback<void()> onGo;
};

/// Its button opens the resource items.
struct Resource {
    int type = 0;
    int64_t cost = 0;
};

struct Item {
    int itemId = 0;
    int count = 0;
    Callback<void()> onBuy;
};

} // namespace need

using Requirement = std::variant<need::Wait, need::Level, need::Resource, need::Item>;

/// Appends one for each resource of which something is asked.
void addResourceNeeds(std::vector<Requirement>& requirements, const Resources& cost);

/// A row for each requirement: what the player has against what it takes, and a tick or the way out of the shortage.
class RequirementList final : public ComponentOf<RequirementList> {
public:
    /// With `screenShare="0.3"` it is as tall as its rows, up to that share of the screen's height.
    void read(const Element& element) { _screenShare = element.number("screenShare"); }

    /// Call it again whenever something may have changed. A button under the finger still clicks.
    void show(std::vector<Requirement> requirements);

private:
    void fitRows(size_t count);

    std::optional<double> _screenShare;
};

} // namespace brim
