/*
 * Takes nodes from the pool for the map's drawers and makes them ready for use, with small helpers
 * for table names, offsets and alliance records. The take functions follow one path: get a node,
 * put it in the caller's PooledPart, reset it with freshen, then apply what is special to its
 * kind. That order matters, because freshen overwrites scale and colour. Names also carry a plate
 * that has to be fitted again when their text changes.
 */
#include "app/modules/map/Drawers.h"

#include "app/data/alliance/UnionMgr.h"
#include "app/routes/SharedFields.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"

namespace brim::worldMap {
namespace {

/// A pooled node comes as its last user left it.
void freshen(Node& node, Vec2 position, int z) {
    // The anchor is not among the values reset here, so takeSprite and takeLabel set it
    // themselves.
    node.setPosition(position);
    node.setScale(1);
    node.setSkew({0, 0});
    node.setRotation(0);
    node.setOpacity(kOpaque);
    node.setColor(kWhite);
    node.setZ(z);
}

Armature& place(const Ref<Armature>& armature, PooledPart& part, std::string_view movement, Node& parent, Vec2 position,
                int z) {
    // A node that already hangs on the right parent stays there, which saves a removal and an
    // insertion; freshen then sets its z in either case.
    if (armature->parent() != &parent) {
        armature->removeFromParent();
        parent.addChild(armature, z);
    }
    Armature& taken = part.set(*armature);
    freshen(taken, position, z);
    taken.play(movement);
    return taken;
}

constexpr std::string_view kNamePlate = "NamePlate";
/// The plate reaches this far beyond the text on each side.
constexpr Vec2 kNamePlatePadding{9, 3};

} // namespace

// Makes the plate on the first call and finds it by name later, so a reused label does not gather
// plates. With the padding of 9 and 3, a text of 60 by 20 gets a plate of 78 by 26 centred at (30,
// 10). An empty text hides the plate, which would otherwise show as a bare padded box.
void fitNamePlate(Label& label) {
    auto* plate = label.find<Sprite>(kNamePlate);
    if (!plate) {
        plate = &label.addChild(make<Sprite>("map_name_plate.png"), -1);
        plate->setName(std::string(kNamePlate));
        // Only the label's fading reaches its plate, which keeps its own colour under any name's.
        label.setCascadeOpacity(true);
    }
    const Size text = label.size();
    plate->setVisible(text.width > 0);
    plate->setSize({text.width + 2 * kNamePlatePadding.x, text.height + 2 * kNamePlatePadding.y});
    plate->setPosition(text.width / 2, text.height / 2);
}

void renameLabel(Label& label, std::string_view text) {
    label.setString(text);
    fitNamePlate(label);
}

// The inverse of the map's scale, held between 1 and 2.5: at 0.5 a label doubles, below 0.4 it
// grows no further, and above 1 it stays at its own size.
double labelScale() {
    return 1 / std::clamp(shared().mapScale, 0.4, 1.0);
}

Sprite& takeSprite(PooledPart& part, std::string_view frame, Node& parent, Vec2 position, int z) {
    Sprite& sprite = part.set(poolManager().sprite(frame, parent));
    freshen(sprite, position, z);
    sprite.setAnchor({0.5, 0.5});
    return sprite;
}

Label& takeLabel(PooledPart& part, Node& parent, std::string_view text, Color color, Vec2 position) {
    Label& label = part.set(poolManager().label(parent, text, color));
    freshen(label, position, 0);
    // Scale and colour come after freshen, which has just set them to 1 and white.
    label.setScale(labelScale());
    label.setColor(color);
    label.setAnchor({0.5, 0.5});
    fitNamePlate(label);
    return label;
}

Armature& takeArmature(PooledPart& part, std::string_view name, std::string_view movement, Node& parent, Vec2 position,
                       int z) {
    return place(poolManager().armature(name, movement), part, movement, parent, position, z);
}

Armature& takeEffect(PooledPart& part, std::string_view name, std::string_view movement, Node& parent, Vec2 position,
                     int z) {
    return place(poolManager().effect(name, movement), part, movement, parent, position, z);
}

Node& takeLayout(PooledPart& part, std::string_view name, Node& parent, Vec2 position, int z) {
    constexpr std::string_view kFolder = "ui/Node/";
    // Names with and without the folder ask the pool for the same layout: "ui/Node/bar" and "bar"
    // both become "bar".
    Ref<Node> layout = poolManager().layout(name.starts_with(kFolder) ? name.substr(kFolder.size()) : name);
    if (layout->parent() != &parent) {
        layout->removeFromParent();
        parent.addChild(layout, z);
    }
    Node& taken = part.set(*layout);
    freshen(taken, position, z);
    taken.setScale(labelScale());
    return taken;
}

void keepEmittersRelative(Armature& armature) {
    for (const Ref<Bone>& bone : armature.bones())
        if (ParticleSystem* particles = bone->particles()) {
            particles->setPositionType(ParticlePosition::Relative);
            // Begins the emission again once the position type has changed.
            particles->restart();
        }
}

// The result is a view into the cell's own text, so it must not outlive that text.
std::string_view frameName(std::string_view cell) {
    return cell.starts_with('#') ? cell.substr(1) : cell;
}

// "#ship" becomes "ship.png", while "ship.jpg" stays as it is.
std::string pictureName(std::string_view cell) {
    cell = frameName(cell);
    return cell.ends_with(".png") || cell.ends_with(".jpg") ? std::string(cell) : fmt::format("{}.png", cell);
}

// Fewer than two numbers give a zero shift, and numbers past the second are ignored.
Vec2 offsetOf(std::span<const int> offset) {
    return offset.size() >= 2 ? Vec2(offset[0], offset[1]) : Vec2();
}

// Ids of 0 or less mean no alliance and are not looked up. In another kingdom only that kingdom's
// list is asked, and an id missing there gives nothing instead of falling back to the player's own
// list.
std::optional<AllianceLook> findAlliance(const mapObjectLayer& objects, int allianceId) {
    if (allianceId <= 0)
        return std::nullopt;
    if (objects.isOtherKing()) {
        if (const auto* other = objects.otherAlliance(allianceId))
            return AllianceLook{other->sShortName, other->nIcon};
        return std::nullopt;
    }
    if (const auto* mine = unionMgr().getUnionBasicData(allianceId))
        return AllianceLook{mine->sShortName, mine->nIcon};
    return std::nullopt;
}

} // namespace brim::worldMap
