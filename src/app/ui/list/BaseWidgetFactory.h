#pragma once

#include <map>
#include <vector>

#include "platform/scene/Node.h"

namespace brim {

/// Keeps one hidden template for each kind of record, and the clones made of it. A clone is never destroyed here: a
/// free one stays a hidden child of its parent, and goes with that.
class BaseWidgetFactory {
public:
    /// Refused, with an error in the log, once a clone of the type has been asked for; until then a later template
    /// replaces an earlier one. The template is hidden.
    void addTeamplate(std::string_view widgetType, Node& widgetTemplate, Node& parentLayer);
    /// The first free clone of the type, in the order they were made, or a new one. Shown and marked as used. Null for
    /// a type without a template.
    Node* create(std::string_view widgetType);
    /// Hands a clone back: it is hidden, its actions stop and it may serve another record.
    void release(Node& widget);

    bool isInUse(const Node& widget) const;

private:
    struct Clone {
        Handle<Node> widget;
        bool useflag = false;
    };
    struct Kind {
        Handle<Node> widgetTemplate;
        Handle<Node> parentLayer;
        /// Made at the first request.
        std::optional<std::vector<Clone>> widgetPool;
    };

    const Clone* findClone(const Node& widget) const;

    std::map<std::string, Kind, std::less<>> _kinds;
};

} // namespace brim
