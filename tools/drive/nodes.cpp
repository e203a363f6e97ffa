/*
 * Finds nodes on the stage by path, explains why a path finds none, and prints nodes for messages.
 * A path is cut into steps, and each step searches all the descendants of the nodes that the step
 * before it found. The lists run from back to front, scene before overlay, and this order must be
 * kept up to `keepFrontLayer`, which takes the last node as the frontmost. `explainAbsence` walks
 * the same steps as `findShown`, so its reason belongs to the first step that finds nothing.
 */
#include "tools/drive/nodes.h"

#include "app/routes/ViewOpener.h"
#include "platform/base/strings.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "platform/text/utf8.h"
#include "platform/widget/Button.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "tools/drive/matching.h"

namespace brim::drive {
namespace {

/// `Name{text}[index]`, each part optional.
struct Step {
    std::string name;
    std::optional<std::string> text;
    // Counts from 0, while the path counts from 1.
    std::optional<size_t> index;
};

Step parseStep(std::string_view source) {
    Step step;
    // Peeled from the end, index before text: "Row{Node *}[2]" gives index 1, then the text "Node
    // *", then the name "Row". In "Row{a[1]}" the last character is "}", so the bracket stays part
    // of the text.
    if (const size_t open = source.rfind('['); source.ends_with(']') && open != std::string_view::npos) {
        const auto index = parseInteger(source.substr(open + 1, source.size() - open - 2));
        if (!index || *index < 1)
            failWith("{}: an index counts from 1", source);
        step.index = *index - 1;
        source = source.substr(0, open);
    }
    if (const size_t open = source.find('{'); source.ends_with('}') && open != std::string_view::npos) {
        step.text = source.substr(open + 1, source.size() - open - 2);
        source = source.substr(0, open);
    }
    step.name = source;
    return step;
}

std::vector<Step> parsePath(std::string_view path) {
    std::vector<Step> steps;
    while (true) {
        // A "/" within brackets does not end a step, so a text in braces may contain one. Without
        // a further "/" the result is the path's length, which ends the loop.
        const size_t end = findOutsideBrackets(path, "/");
        steps.push_back(parseStep(path.substr(0, end)));
        if (end == path.size())
            return steps;
        path.remove_prefix(end + 1);
    }
}

// Null for a node that is neither a text block nor an edit box. The pointer leads into the node,
// so it must not outlive it.
const std::string* ownText(const Node& node) {
    if (const auto* block = dynamic_cast<const TextBlock*>(&node))
        return &block->string();
    const auto* box = dynamic_cast<const EditBox*>(&node);
    return box ? &box->string() : nullptr;
}

bool showsText(const Node& node, std::string_view pattern, bool alsoInside) {
    if (const std::string* text = ownText(node); text && matchesShownText(pattern, *text))
        return true;
    // A hidden child is skipped with all that is in it.
    const auto shows = [&](const Ref<Node>& child) { return child->isVisible() && showsText(*child, pattern, true); };
    return alsoInside && std::ranges::any_of(node.childSpan(), shows);
}

bool fits(const Node& node, const Step& step) {
    const bool isNamed = !step.name.empty();
    // A named step may have its text anywhere inside, so "Ok{Buy}" finds a button by its label. A
    // nameless one must bear the text itself, or "{Buy}" would also find every ancestor of the
    // label.
    return (!isNamed || matchesText(step.name, node.name())) && (!step.text || showsText(node, *step.text, isNamed));
}

/// The descendants, back to front.
void collect(const Node& parent, bool withHidden, std::vector<Node*>& nodes) {
    for (const Ref<Node>& child : parent.childSpan())
        if (withHidden || child->isVisible()) {
            // Parents come before their children and siblings in child order; `keepFrontLayer`
            // relies on this.
            nodes.push_back(child.get());
            collect(*child, withHidden, nodes);
        }
}

std::vector<Node*> below(const std::vector<Node*>& roots, bool withHidden) {
    std::vector<Node*> nodes;
    for (const Node* root : roots)
        if (std::ranges::none_of(roots,
                                 [&](const Node* other) { return other != root && root->isDescendantOf(*other); }))
            collect(*root, withHidden, nodes);
    return nodes;
}

void keepFrontLayer(std::vector<Node*>& nodes) {
    // Nothing to sort, and `back` below needs a node.
    if (nodes.size() < 2)
        return;
    const Node* front = &layerOf(*nodes.back());
    std::erase_if(nodes, [&](const Node* node) { return &layerOf(*node) != front; });
    // In reading order: lines from the top, each from the side where the language's lines start.
    const bool isFromRight = fonts().readsRightToLeft();
    // The height is negated to put the highest first, and rounded so that small differences don't
    // split a line: centres at heights 99.8 and 100.3 both count as 100 and are ordered sideways.
    // Ties keep their order from back to front.
    std::ranges::stable_sort(nodes, {}, [isFromRight](const Node* node) {
        const Vec2 centre = node->worldBox().center();
        return std::pair(-std::lround(centre.y), isFromRight ? -centre.x : centre.x);
    });
}

std::vector<Node*> follow(const std::vector<Node*>& roots, const Step& step, bool withHidden) {
    std::vector<Node*> nodes = below(roots, withHidden);
    std::erase_if(nodes, [&](const Node* node) { return !fits(*node, step); });
    // Without an index the matches of all layers go on, unsorted, as a later step may fit in only
    // one of them.
    if (!step.index)
        return nodes;
    keepFrontLayer(nodes);
    // An index past the last match finds nothing rather than failing.
    return *step.index < nodes.size() ? std::vector{nodes[*step.index]} : std::vector<Node*>();
}

std::string explainStep(const std::vector<Node*>& roots, const Step& step) {
    // Tries the likeliest reasons in turn: too high an index, a hidden match, a wrong text, a
    // wrong name. Each retry leaves the index out.
    if (step.index)
        if (auto all = follow(roots, {step.name, step.text}, false); keepFrontLayer(all), !all.empty())
            return fmt::format("there are only {}.", all.size());
    if (const auto hidden = follow(roots, {step.name, step.text}, true); !hidden.empty()) {
        const Node* cause = hidden.back();
        // The match may be visible itself but stand inside something hidden, so this climbs to the
        // nearest node that is switched off.
        while (cause->isVisible() && cause->parent())
            cause = cause->parent();
        return fmt::format("{} is hidden.", pathOf(*cause));
    }
    const bool lacksText = step.text && !follow(roots, {step.name}, false).empty();
    std::vector<std::string> known;
    for (const Node* node : below(roots, false))
        known.push_back(!lacksText ? node->name() : ownText(*node) ? *ownText(*node) : "");
    return lacksText ? fmt::format("nothing reads \"{}\".{}", *step.text, suggestion(*step.text, known))
                     : fmt::format("nothing is named {}.{}", step.name, suggestion(step.name, known));
}

std::string describe(const Node& node) {
    const Rect box = node.worldBox();
    std::string line =
        fmt::format("{}{}({}) at {:.0f},{:.0f} {:.0f}x{:.0f}", node.name(), node.name().empty() ? "" : " ",
                    typeName(typeid(node)), box.center().x, box.center().y, box.width, box.height);
    if (const std::string* text = ownText(node); text && !text->empty())
        line += ' ' + Json(*text).dump();
    if (const auto* image = dynamic_cast<const Image*>(&node))
        line += fmt::format(" {}", image->frameName());
    // Tells of the widget's own switch; one that a disabled ancestor blocks still reads as
    // touchable here, unlike in `takesTaps`.
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isTouchEnabled())
        line += widget->isEnabled() ? " touchable" : " disabled";
    return line + (node.isGrey() ? " grey" : "") + (node.isVisible() ? "" : " hidden");
}

void appendTree(const Node& node, bool withHidden, int depth, std::string& tree) {
    if (!withHidden && !node.isVisible())
        return;
    // Pads an empty text to two blanks per level.
    tree += fmt::format("{:{}}{}\n", "", 2 * depth, describe(node));
    for (const Ref<Node>& child : node.childSpan())
        appendTree(*child, withHidden, depth + 1, tree);
}

} // namespace

std::vector<Node*> stageRoots() {
    std::vector<Node*> roots{&director().overlay()};
    // The scene goes before the overlay, since later means nearer the front.
    if (Scene* scene = director().runningScene())
        roots.insert(roots.begin(), scene);
    return roots;
}

std::vector<Node*> findShown(std::string_view path) {
    std::vector<Node*> nodes = stageRoots();
    for (const Step& step : parsePath(path))
        nodes = follow(nodes, step, false);
    // Narrowed to one layer only after the last step: if two screens have a "List" but only the
    // rear one has an "Ok" in it, "List/Ok" still finds that.
    keepFrontLayer(nodes);
    return nodes;
}

std::string explainAbsence(std::string_view path) {
    std::vector<Node*> roots = stageRoots();
    for (const Step& step : parsePath(path)) {
        auto next = follow(roots, step, false);
        if (next.empty())
            return fmt::format("{} is not shown: {}", path, explainStep(roots, step));
        roots = std::move(next);
    }
    return {};
}

bool steersDirection(char32_t character) {
    return (character >= 0x2066 && character <= 0x2069) || character == 0x200e || character == 0x200f ||
           character == 0x061c;
}

std::string textOf(const Node& node) {
    if (const std::string* text = ownText(node); text && !text->empty()) {
        std::string read;
        // `utf8::next` moves `at` past one character, so the bytes from `from` to `at` are copied
        // whole or left out whole.
        for (size_t at = 0; at < text->size();) {
            const size_t from = at;
            if (!steersDirection(utf8::next(*text, at)))
                read.append(*text, from, at - from);
        }
        return read;
    }
    // Reached if the node has no text of its own; hidden children and empty texts add nothing, not
    // even a blank.
    std::vector<std::string> texts;
    for (const Ref<Node>& child : node.childSpan())
        if (std::string text = child->isVisible() ? textOf(*child) : ""; !text.empty())
            texts.push_back(std::move(text));
    return fmt::format("{}", fmt::join(texts, " "));
}

const Node& layerOf(const Node& node) {
    const Node* layer = &node;
    // Stops at the child of the root. A root, or a node with no parent, is its own layer.
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return *layer;
}

bool takesTaps(const Widget& widget) {
    // Starts at the widget itself, so its own switch counts as well as those above it.
    for (const Node* node = &widget; node; node = node->parent())
        if (const auto* above = dynamic_cast<const Widget*>(node); above && !above->isEnabled())
            return false;
    return widget.isTouchEnabled();
}

bool isOnStack(const Node& node) {
    const Node& layer = layerOf(node);
    // Compares the node and not just the name, so a layer that merely shares its name with a view
    // on the stack does not count.
    return UIMgr().findView(layer.name()) == &layer;
}

std::string pathOf(const Node& node) {
    std::string path = node.name().empty() ? fmt::format("({})", typeName(typeid(node))) : node.name();
    // Leaves out the root and nameless ancestors. As a step searches at any depth, the gaps do not
    // break the path when it is used to look for the node.
    for (const Node* above = node.parent(); above && above->parent(); above = above->parent())
        if (!above->name().empty())
            path = above->name() + '/' + path;
    return path;
}

std::string describeTree(const Node& root, bool withHidden) {
    std::string tree;
    appendTree(root, withHidden, 0, tree);
    return tree;
}

std::string describeStage(bool withHidden) {
    std::string trees;
    for (const Node* root : stageRoots())
        trees += describeTree(*root, withHidden);
    return trees;
}

std::string describeStack() {
    const Scene* scene = director().runningScene();
    if (!scene)
        return "no scene";
    return fmt::format("{} [{}]", typeName(typeid(*scene)), fmt::join(UIMgr().viewNames(), ", "));
}

} // namespace brim::drive
