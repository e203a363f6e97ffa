// How long the cell lists on the stage are, and how many widgets they have made for it.

#include "app/ui/list/BaseScrollView.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

void addLists(Node& node, Json& lists) {
    if (auto* list = dynamic_cast<BaseScrollView*>(&node); list && node.isVisible())
        lists.set(std::string(node.name()), Json::object({{"cells", static_cast<int>(list->cells().size())},
                                                          {"rowNodes", static_cast<int>(list->rowNodeCount())}}));
    for (Node* child : node.children())
        addLists(*child, lists);
}

} // namespace

/// By the list's name: its cells, and the widgets that it has made for those in view.
STATE("lists") {
    Json lists = Json::object();
    for (Node* root : stageRoots())
        addLists(*root, lists);
    return lists;
}

} // namespace brim::drive
