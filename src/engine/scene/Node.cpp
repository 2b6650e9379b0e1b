/*
 * Works out where a node stands in the world and keeps its tree links, active flags and components
 * in step. Placements are cached: Moved marks a subtree stale, and InWorld recomputes through
 * Replace when next asked, parents first. Everything below a stale node is stale too, so code that
 * writes a transform must also call Moved.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace engine {

Rotation RotationOf(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    const Rotation roll = glm::angleAxis(radians.z, Vector3{0, 0, 1});
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vector3{0, 1, 0}) * glm::angleAxis(radians.x, Vector3{1, 0, 0}) * roll;
}

// Reads the angles back from the matrix that RotationOf's order gives, where m[2][1] is minus the
// sine of x. Negative angles gain a full turn, so -90 becomes 270, but -0.0005 lies within the
// noise and becomes 0.
Vector3 AnglesOf(Rotation rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const Vector3 degrees = glm::degrees(Vector3{std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)),
                                                 std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
    constexpr float noise = 1e-3f;
    return glm::mix(glm::max(degrees, 0.0f), degrees + 360.0f, glm::lessThan(degrees, Vector3(-noise)));
}

Vector3 Unscaled(Vector3 dividend, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-6f) dividend[axis] /= divisor[axis];
    }
    return dividend;
}

Node& Node::Of(Object object) {
    if (!object) throw Error("Use of a scene object that is gone");
    return *object.node_;
}

Object Node::Handle() {
    Object handle;
    handle.node_ = this;
    handle.generation_ = Generation;
    return handle;
}

// Passive components are not enlisted, so World's passes skip them. node_ is set before Awake,
// which may already use the object.
void Node::Attach(std::unique_ptr<Component> component, bool passive) {
    Component& added = *component;
    if (auto* drawable = passive ? dynamic_cast<Drawable*>(&added) : nullptr) {
        if (Drawn) throw Error("Object \"{}\" already draws something", Name);
        Drawn = drawable;
    }
    added.node_ = this;
    Components.push_back(std::move(component));
    if (!passive) World::Get().Enlist(added);
    Guarded("Awake: ", [&] { added.Awake(); });
}

void Node::Detach(Component& component) {
    const auto held = std::ranges::find(Components, &component, &std::unique_ptr<Component>::get);
    if (held == Components.end()) return;
    if (Drawn == &component) Drawn = nullptr;
    World::Get().Retire(std::move(*held));
    Components.erase(held);
}

void Node::Link(Node* parent) {
    // Checked before anything changes, so a throw leaves the tree as it was.
    for (const Node* above = parent; above; above = above->Parent) {
        if (above == this) throw Error("Object \"{}\" cannot be its own ancestor", Name);
    }
    if (Parent) std::erase(Parent->Children, this);
    Parent = parent;
    if (Parent) Parent->Children.push_back(this);
    RefreshActive();
    Moved();
}

void Node::RefreshActive() {
    const bool active = ActiveSelf && (!Parent || Parent->ActiveInTree);
    if (std::exchange(ActiveInTree, active) == active) return;
    for (Node* child : Children) child->RefreshActive();
}

void Node::Moved() {
    if (std::exchange(stale_, true)) return;  // everything below a stale node is stale already
    for (Node* child : Children) child->Moved();
}

Rotation Node::WobblingTurn() const { return Wobble.Angles == Vector3{} ? Turn : Turn * RotationOf(Wobble.Angles); }

// A child at x = 3 under an unturned parent at x = 10 with scale 2 lands at 10 + 3 * 2 = 16. The
// axes go through Direction alone, since the parent's origin must not shift them.
const Placement& Node::Replace() {
    const glm::mat3 axes = glm::mat3_cast(WobblingTurn());
    const Vector3 scale = Scale + Wobble.Scale;
    world_ = {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, Position + Wobble.Position};
    if (Parent) {
        const Placement& outer = Parent->InWorld();
        world_ = {outer.Direction(world_.X), outer.Direction(world_.Y), outer.Direction(world_.Z),
                  outer(world_.Origin)};
    }
    stale_ = false;
    return world_;
}

// Undoes Replace from the outermost parent inwards: x = 16 in that example gives (16 - 10) / 2 - 3
// = 0. The conjugate is the inverse only while turns have unit length.
Vector3 Node::ToLocal(Vector3 worldPoint) const {
    const Vector3 inParent = Parent ? Parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(WobblingTurn()) * (inParent - Position - Wobble.Position), Scale + Wobble.Scale);
}

// Leaves Wobble out, so that reparenting during a shake does not write the shake into Turn.
Rotation Node::WorldRotation() const { return Parent ? Parent->WorldRotation() * Turn : Turn; }

Vector3 Node::WorldScale() const { return Parent ? Parent->WorldScale() * Scale : Scale; }

}  // namespace engine
