/*
 * Loads the shared theme and writes out parsed layouts with it. Loading sorts the folder's files
 * into components, kept as raw element trees, and definitions of colours and styles, which are
 * checked as they are added. Resolving walks a layout from the top: an Include or a component is
 * replaced by its body, with Expansion merging in what the user wrote, and the result is resolved
 * again until its root needs no more expanding. Then styles fill the gaps in its attributes, and
 * its children go the same way. Resolving leaves the theme unchanged, so one theme serves many
 * layouts.
 */
#include "platform/layout/Theme.h"

#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace brim {
namespace {

constexpr std::string_view kFolder = "theme";
constexpr std::string_view kExpandedMark = "(expanded)";
// Steps down to children count as well as expansions, so a layout of plain elements is held to
// this depth too. Level 64 is still resolved, level 65 fails.
constexpr int kDeepestNesting = 64;

/// Writes a component out for one use of it: "{name}" takes the user's attribute, <Content/> the user's children.
class Expansion {
public:
    explicit Expansion(Element user) : _user(std::move(user)) {}

    // The order matters: substitute() notes which names the body asks for and takes out the
    // children that have a slot, and what is then left in _user goes to the root. A leftover
    // attribute replaces the root's own of the same name; leftover children follow the root's own.
    Element of(Element body) {
        substitute(body);
        // What was not an argument belongs to the component's root, as if it had been written there.
        for (auto& [name, attribute] : _user.attributes)
            if (!_arguments.contains(name))
                body.attributes[name] = attribute;
        std::ranges::move(_user.children, std::back_inserter(body.children));
        // The root takes the place of use as its origin, while the elements inside it keep the
        // file and line of the component.
        body.file = _user.file;
        body.line = _user.line;
        return body;
    }

private:
    // Children taken from the user go in as they are, so braces in them are not read as arguments
    // of this component.
    void substitute(Element& element) {
        // An attribute with no value to give is removed, not left empty, so that a style can still
        // fill it.
        for (auto entry = element.attributes.begin(); entry != element.attributes.end();)
            entry = fill(entry->second.value) ? std::next(entry) : element.attributes.erase(entry);
        std::vector<Element> children;
        for (auto& child : element.children) {
            if (child.type == "Content") {
                takeContent(child.string("slot").value_or(""), children);
            } else if (isWanted(child)) {
                substitute(child);
                children.push_back(std::move(child));
            }
        }
        element.children = std::move(children);
    }

    /// "{name}" or "{name=default}". Answers false if there is no value to give.
    bool fill(std::string& value) {
        if (!value.starts_with('{') || !value.ends_with('}'))
            return true;
        // For "{title=Play}" the name is "title", and a user who gives no title gets "Play". The
        // first equals sign ends the name, so a default may contain more of them. "{title=}" keeps
        // the attribute with an empty value, while "{title}" without an argument drops it.
        const std::string inside = value.substr(1, value.size() - 2);
        const size_t equals = inside.find('=');
        const auto given = argument(inside.substr(0, equals));
        if (given || equals != inside.npos)
            value = given ? *given : inside.substr(equals + 1);
        return given || equals != inside.npos;
    }

    /// An element marked if="name" is there only when the user gives that argument.
    bool isWanted(const Element& element) {
        // The value "false" counts as not given; another value, even an empty one, keeps the
        // element.
        const auto condition = element.string("if");
        return !condition || argument(std::string(*condition)).value_or("false") != "false";
    }

    // Notes the name even if the user gave nothing for it. By these notes of() tells arguments
    // from attributes meant for the root.
    std::optional<std::string> argument(const std::string& name) {
        _arguments.insert(name);
        const auto given = _user.attributes.find(name);
        return given == _user.attributes.end() ? std::nullopt : std::optional(given->second.value);
    }

    void takeContent(std::string_view slot, std::vector<Element>& into) {
        const auto isForOtherSlot = [slot](const Element& child) { return child.string("slot").value_or("") != slot; };
        // Both groups keep their order. The children taken leave _user, so a second Content of the
        // same slot gets none, and those whose slot the body lacks are left for of() to append.
        const auto taken = std::ranges::stable_partition(_user.children, isForOtherSlot);
        std::ranges::move(taken, std::back_inserter(into));
        _user.children.erase(taken.begin(), taken.end());
    }

    Element _user;
    std::set<std::string, std::less<>> _arguments;
};

} // namespace

std::optional<Element> readLayout(std::string_view path) {
    const std::string file = files::withSuffix(path, ".layout");
    const auto xml = files::read(file);
    return xml ? std::optional(Element::parse(*xml, file)) : std::nullopt;
}

Theme Theme::load() {
    Theme theme;
    // Components are stored unresolved, so they may use styles and components from files that come
    // later in the list.
    for (const auto& name : files::list(kFolder)) {
        const std::string path = fmt::format("{}/{}", kFolder, name);
        Element root = Element::parse(files::read(path).value_or(""), path);
        if (name.ends_with(".layout"))
            theme._components.emplace(files::stem(name), std::move(root));
        else
            for (const auto& definition : root.children)
                theme.add(definition);
    }
    return theme;
}

void Theme::add(const Element& definition) {
    const std::string name(definition.required("name"));
    if (definition.type != "Color" && definition.type != "Style")
        definition.fail("a theme holds only colours and styles");
    if (definition.type == "Color" && !definition.required("value").starts_with('#'))
        definition.fail("a colour of the theme is written in digits");
    // Colours and styles have separate maps, so one name may stand for both. A repeated name
    // within a map leaves the first entry as it was and fails below.
    const bool isNew = definition.type == "Color" ? _colors.emplace(name, *definition.color("value")).second
                                                  : _styles.emplace(name, definition).second;
    if (!isNew)
        definition.fail(fmt::format("{} is defined twice", name));
}

std::optional<Color> Theme::findColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

Color Theme::color(std::string_view name) const {
    if (!_colors.contains(name))
        fail(fmt::format("the theme has no colour {}", name));
    return *findColor(name);
}

Element Theme::resolve(Element element, int nesting) const {
    if (nesting > kDeepestNesting)
        element.fail("this layout holds itself");
    if (element.type == "Include") {
        const std::string path(element.required("layout"));
        auto nested = readLayout(path);
        if (!nested)
            element.fail(fmt::format("there is no layout {}", path));
        // The Include is the user here, so its attributes and children merge into the nested root
        // as they do for a component.
        return resolve(Expansion(std::move(element)).of(std::move(*nested)), nesting + 1);
    }
    // A component may stand on a registered class of its own name.
    const auto component = _components.find(element.type);
    if (component != _components.end() && !element.has(kExpandedMark)) {
        Element body = Expansion(std::move(element)).of(component->second);
        // If the component Button has a Button as its root, the mark makes the next pass treat
        // that root as the class. Components that stand on each other in a circle get no mark and
        // end at the nesting limit.
        if (body.type == component->first)
            body.attributes[std::string(kExpandedMark)].wasRead = true;
        return resolve(std::move(body), nesting + 1);
    }
    // Styles wait until the type is final: a style named as a type applies to the type of the
    // written-out root, not to the name of the component.
    applyStyles(element);
    for (auto& child : element.children)
        child = resolve(std::move(child), nesting + 1);
    return element;
}

/// An element's own attributes come first, then its styles from last to first, then the style named as its type.
void Theme::applyStyles(Element& element) const {
    const std::string styles(element.string("style").value_or(""));
    const auto names = words(styles);
    for (const auto style : names | std::views::reverse)
        fillFrom(element, style);
    if (_styles.contains(element.type))
        fillFrom(element, element.type);
}

// Adds only what the element still lacks, so whoever fills first wins. With style="big red", "red"
// goes first and beats "big" where both set an attribute. A style named "Button.red" is preferred
// to "red" for a Button.
void Theme::fillFrom(Element& element, std::string_view styleName) const {
    auto style = _styles.find(fmt::format("{}.{}", element.type, styleName));
    if (style == _styles.end() && (style = _styles.find(styleName)) == _styles.end())
        element.fail(fmt::format("the theme has no style {}", styleName));
    for (const auto& [name, attribute] : style->second.attributes)
        if (name != "name" && name != "base")
            element.attributes.emplace(name, Element::Attribute{attribute.value, true});
    // The base comes after the style's own attributes, so the style overrides it.
    if (const auto base = style->second.string("base"))
        fillFrom(element, *base);
}

} // namespace brim
