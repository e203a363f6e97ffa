/*
 * Applies the directives in a layout node's user text to the tree that has just been loaded. The
 * hooks given to the layouts are the way in: keys go through `getText`, text styles through the
 * font rules, and a loaded tree through `processUserData`, which walks from a node down to its
 * children. Pieces take effect in written order, so a later one works on what an earlier one left.
 * Most change the node in place, while the bones and rich text pieces put another node where it
 * stood.
 */
#include "app/ui/markUp.h"

#include "app/config/language.h"
#include "app/config/text.h"
#include "app/routes/ViewOpener.h"
#include "app/ui/richText/RichText.h"
#include "platform/animation/Skeleton.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"

namespace brim {
namespace {

// What "SFW" and "SFH" scale against: on a screen 1280 wide, "SFW" sets a horizontal scale of 2.
constexpr Size kPhoneScreen{640, 1136};
constexpr Color kLightOutline = Color::hex(0xffeeca);
constexpr Vec2 kShadowOffset{2, -2};

void applyFontRules(TextStyle& style) {
    if (style.font == FontKind::Game && !utils::usesTtfFont())
        style.font = FontKind::System;
}

std::string_view languageTag() {
    const std::string_view code = currentLanguage();
    return code == "cn" ? "zh-CN" : code == "tw" ? "zh-TW" : code;
}

/// "o", "o_COLOUR" or "o_COLOUR_WIDTH".
void outline(TextBlock& text, std::string_view piece) {
    // "o_2_3" gives the light outline with width 3. A colour other than "2" is black, and a width
    // that is left out or is no number counts as 1.
    const auto parts = split(piece, '_');
    text.setOutline({.color = parts.size() > 1 && parts[1] == "2" ? kLightOutline : kBlack,
                     .width = parts.size() > 2 ? parseNumber(parts[2]).value_or(1) : 1});
}

/// "hitR|W,H": fractions of the widget's size, about its centre.
void setHitArea(Widget& widget, std::string_view piece) {
    // "hitR|0.5,2" on a widget of 100 by 40 gives an area of 50 by 80 starting at (25, -20), so it
    // may reach beyond the widget. A single number without a comma is both front and back, and
    // serves for both sides.
    const auto sides = split(split(piece, '|').back(), ',');
    const Vec2 share(parseNumber(sides.front()).value_or(1), parseNumber(sides.back()).value_or(1));
    const Vec2 area = widget.size().at(share);
    widget.setHitRect(Rect(widget.size().center() - area / 2, {area.x, area.y}));
}

/// "richL", "richC": a rich text, empty for the screen to fill, takes the label's place and name.
void replaceByRichText(Text& label, TextAlign align) {
    Node* parent = label.parent();
    if (!parent)
        return;
    TextStyle style = label.style();
    style.align = align;
    auto rich = make<RichText>("", style, label.size().width);
    rich->setSize(label.size());
    rich->setScaleX(label.scaleX());
    rich->setAnchor(label.anchor());
    rich->setPosition(label.position());
    rich->setName(label.name());
    parent->addChild(std::move(rich), label.z());
    // The label goes last, since its style, place, name and z are read up to here.
    label.removeFromParent();
}

// The whole words are tested before the prefixes. "#wall_title" shows the text of the key
// wall_title, and a piece that matches nothing changes nothing.
void applyToText(TextBlock& text, std::string_view piece) {
    if (piece == "s")
        text.setShadow({kBlack, kShadowOffset});
    else if (piece == "autoHeight")
        text.setOverflow(Overflow::Wrap);
    else if (piece.starts_with('o'))
        outline(text, piece);
    else if (piece.starts_with('#'))
        text.setString(getText(replaceAll(piece, "#", "")));
}

/// "bones_FILE_ACTION": a looping skeleton takes the placeholder's place. The placeholder goes in any case.
void replaceBySkeleton(Node& placeholder, std::string_view piece, std::string_view nodePath) {
    constexpr size_t kPrefixLength = std::string_view("bones_").size();
    // The start is capped at the piece's length because a bare "bones" is shorter than the prefix,
    // and `substr` throws when it starts past the end.
    const auto parts = split(piece.substr(std::min(kPrefixLength, piece.size())), '_');
    const auto complain = [&](std::string_view why) {
        logError("failed to create bones node for {}, {}", nodePath, why);
    };
    // Neither name may hold an underscore: "bones_big_fire_idle" leaves three parts and is
    // refused.
    if (parts.size() != 2) {
        complain("bones string pattern should be @bones_filename_actionName");
    } else if (!Skeleton::exists(parts[0])) {
        complain(fmt::format("bones/{0}/{0}.skeleton does not exists!", parts[0]));
    } else if (Node* parent = placeholder.parent()) {
        const auto skeleton = make<Skeleton>(parts[0]);
        skeleton->loopAction(parts[1]);
        skeleton->setPosition(placeholder.position());
        skeleton->setScale(placeholder.scale());
        skeleton->setRotation(placeholder.rotation());
        skeleton->setSkew(placeholder.skew());
        skeleton->setGlobalZ(placeholder.globalZ());
        // The siblings that were in front of the placeholder arrive again, so as to be in front of the skeleton.
        const auto siblings = parent->children();
        // With A, the placeholder and B at one z, the skeleton first lands after B. Adding B again
        // puts it behind the skeleton in the order, and once the placeholder is gone A, skeleton,
        // B remain.
        parent->addChild(skeleton, placeholder.z());
        for (auto later = std::ranges::find(siblings, &placeholder) + 1; later != siblings.end(); ++later)
            if ((*later)->z() == placeholder.z())
                parent->addChild(refOf(**later));
    }
    placeholder.removeFromParent();
}

/// The names from the root down to the node, each after a colon.
std::string pathOf(const Node& node) {
    // A node "row" in "list" in "root" gives ":root:list:row". The recursion ends at the node
    // without a parent.
    return fmt::format("{}:{}", node.parent() ? pathOf(*node.parent()) : "", node.name());
}

// The node's class decides what a piece means: "#key" is the string of a text but the placeholder
// of an edit box. The checks before the last chain don't exclude one another, so one piece may act
// in several of them.
void apply(Node& node, std::string_view piece) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (auto* label = dynamic_cast<Text*>(&node); label && (piece == "richL" || piece == "richC"))
        return replaceByRichText(*label, piece == "richL" ? TextAlign::Left : TextAlign::Center);
    if (auto* text = dynamic_cast<TextBlock*>(&node))
        applyToText(*text, piece);
    if (auto* field = dynamic_cast<EditBox*>(&node); field && piece.starts_with('#'))
        field->setPlaceholder(getText(replaceAll(piece, "#", "")));
    // Comes before the chain below, where "reSize" matches again, so that the layout is done with
    // the image's new size.
    if (auto* image = dynamic_cast<Image*>(&node); image && piece == "reSize")
        image->sizeToFrame();

    // At most one branch runs. The last, "dynSwitch_mail", looks its switch up by the CRC of
    // "mail" and can only hide: a node that is already invisible stays so even when the switch is
    // open.
    if (piece.starts_with("doUI") || piece == "reSize")
        doLayout(node);
    else if (piece.starts_with("add") || piece.starts_with("adx") || piece.starts_with("adp"))
        node.setBlend(Blend::Additive);
    else if (piece.starts_with("SFW"))
        node.setScaleX(screenSize().width / kPhoneScreen.width);
    else if (piece.starts_with("SFH"))
        node.setScaleY(screenSize().height / kPhoneScreen.height);
    else if (piece.starts_with("hitR") && widget)
        setHitArea(*widget, piece);
    else if (const auto parts = split(piece, '_'); piece.starts_with("dynSwitch") && parts.size() == 2)
        node.setVisible(node.isVisible() && !UIMgr().isSwitchClosed(codec::crc32(parts[1])));
}

} // namespace

void utils::installMarkUp() {
    // The tag is read once per call, whereas the hooks below ask for texts and font rules each
    // time they run.
    fonts().setLanguage(languageTag());
    layouts().setHooks({.translate = [](std::string_view key) { return getText(key); },
                        .adaptText = [](TextStyle& style) { applyFontRules(style); },
                        .loaded = [](Node& root, std::string_view path) { processUserData(root, path); }});
}

void utils::processUserData(Node& root, std::string_view layoutPath) {
    // Text without an '@' is not taken as directives. Once there is one, whatever stands before it
    // counts as a piece too.
    if (root.userText().find('@') != std::string::npos)
        for (const auto piece : split(root.userText(), '@')) {
            if (piece.starts_with("bones"))
                replaceBySkeleton(root, piece, std::string(layoutPath) + pathOf(root));
            else
                apply(root, piece);
        }
    for (Node* child : root.children())
        processUserData(*child, layoutPath);
}

} // namespace brim
