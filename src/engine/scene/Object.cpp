/*
 * Turns calls on a handle into work on the node behind it. Node::Of checks the generation first
 * and throws for a dead or empty handle; the few methods that accept one test the handle
 * themselves. Transform setters go through Moving, which marks the cached placement stale, and
 * world values are converted to the parent's space before they are stored. Creation and
 * destruction are passed on to World, which owns the nodes.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/scene/Collider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Copies the node, then its components, then its children, so a parent's components are awake
// before its children exist. A component whose Clone gives null is left out, and twins are
// attached as passive, so World does not update them. Wobble, Kept and the pool fields keep their
// defaults. ActiveSelf is set before Link, which works out ActiveInTree from it.
Node& CloneTree(const Node& original, Node* parent) {
    Node& copy = World::Get().NewNode();
    copy.Name = original.Name;
    copy.Tag = original.Tag;
    copy.Layer = original.Layer;
    copy.ActiveSelf = original.ActiveSelf;
    copy.Position = original.Position;
    copy.Turn = original.Turn;
    copy.Scale = original.Scale;
    copy.Link(parent);
    for (const auto& component : original.Components) {
        if (auto twin = component->Clone()) copy.Attach(std::move(twin), true);
    }
    for (const Node* child : original.Children) CloneTree(*child, &copy);
    return copy;
}

void CollectDrawables(const Node& node, std::vector<Drawable*>& found) {
    if (node.Drawn) found.push_back(node.Drawn);
    for (const Node* child : node.Children) CollectDrawables(*child, found);
}

// The node, for a change to its transform.
Node& Moving(Object object) {
    Node& node = Node::Of(object);
    // Marking it before the caller writes is enough, since the placement is worked out only when
    // next read.
    node.Moved();
    return node;
}

}  // namespace

Object Object::Create(std::string_view name) {
    Node& node = World::Get().NewNode();
    node.Name = name;
    return node.Handle();
}

Object Object::Find(std::string_view name) {
    Node* oldest = nullptr;
    for (Node& node : World::Get().Nodes()) {
        const bool matches = node.InUse && node.ActiveInTree && node.Name == name;
        // Nodes are reused, so their place in storage says nothing about age; the lowest Serial
        // does.
        if (matches && (!oldest || node.Serial < oldest->Serial)) oldest = &node;
    }
    return oldest ? oldest->Handle() : Object{};
}

std::vector<Object> Object::All() {
    std::vector<Object> all;
    for (Node& node : World::Get().Nodes()) {
        if (node.InUse) all.push_back(node.Handle());
    }
    return all;
}

// Freeing a node raises its Generation, so a handle that holds 5 is dead once the node says 6,
// even when the node already serves another object.
Object::operator bool() const { return node_ && node_->Generation == generation_; }

void Object::Destroy() const {
    if (*this) World::Get().Doom(*node_);
}

Object Object::Clone() const {
    const Node& original = Node::Of(*this);
    Node& copy = CloneTree(original, nullptr);
    // The copy has no parent, so the root's local values become the original's world values. Its
    // children keep their local ones.
    copy.Position = Position();
    copy.Turn = original.WorldRotation();
    copy.Scale = original.WorldScale();
    copy.Moved();
    return copy.Handle();
}

void Object::KeepAcrossScenes() const { Node::Of(*this).Kept = true; }

const std::string& Object::Name() const { return Node::Of(*this).Name; }
void Object::SetName(std::string_view name) const { Node::Of(*this).Name = name; }
const std::string& Object::Tag() const { return Node::Of(*this).Tag; }
void Object::SetTag(std::string_view tag) const { Node::Of(*this).Tag = tag; }
int Object::Layer() const { return Node::Of(*this).Layer; }
void Object::SetLayer(int layer) const { Node::Of(*this).Layer = layer; }

bool Object::ActiveSelf() const { return Node::Of(*this).ActiveSelf; }
bool Object::Active() const { return Node::Of(*this).ActiveInTree; }

void Object::SetActive(bool active) const {
    Node::Of(*this).ActiveSelf = active;
    node_->RefreshActive();
}

void Object::SetDrawn(bool drawn) const {
    if (Drawable* drawable = Node::Of(*this).Drawn) drawable->Enabled = drawn;
}

void Object::SetCollidable(bool collidable) const {
    if (auto* collider = Get<Collider>()) collider->Enabled = collidable;
}

Object Object::Parent() const {
    Node* parent = Node::Of(*this).Parent;
    return parent ? parent->Handle() : Object{};
}

std::vector<Object> Object::Children() const {
    std::vector<Object> children;
    for (Node* child : Node::Of(*this).Children) children.push_back(child->Handle());
    return children;
}

void Object::SetParent(Object parent) const {
    Node& node = Node::Of(*this);
    // Compared with an empty handle and not tested as a bool: a dead parent then throws in
    // Node::Of, where a plain test would quietly unparent.
    Node* outer = parent == Object{} ? nullptr : &Node::Of(parent);
    if (outer == node.Parent) return;
    // Read before Link, because all three depend on the old parent. With a world scale of 2, a new
    // parent of scale 4 leaves a local scale of 0.5. SetPosition comes last, as it converts
    // through the new parent.
    const Vector3 position = Position(), scale = node.WorldScale();
    const Rotation turn = node.WorldRotation();
    node.Link(outer);
    node.Turn = outer ? glm::conjugate(outer->WorldRotation()) * turn : turn;
    node.Scale = outer ? Unscaled(scale, outer->WorldScale()) : scale;
    SetPosition(position);
}

// As SetParent(parent) followed by SetLocalPosition, without working out the world position that is replaced anyway.
void Object::SetParent(Object parent, Vector3 localPosition) const {
    Node& node = Node::Of(*this);
    Node* outer = parent == Object{} ? nullptr : &Node::Of(parent);
    if (outer != node.Parent) {
        const Vector3 scale = node.WorldScale();
        const Rotation turn = node.WorldRotation();
        node.Link(outer);
        node.Turn = outer ? glm::conjugate(outer->WorldRotation()) * turn : turn;
        node.Scale = outer ? Unscaled(scale, outer->WorldScale()) : scale;
    }
    SetLocalPosition(localPosition);
}

void Object::DetachChildren() const {
    // Children() returns a copy, which the loop needs: each SetParent erases the child from the
    // node's own list.
    for (const Object child : Children()) child.SetParent({});
}

// The node's own Wobble is left out, but those of its parents count, as they are part of InWorld.
Vector3 Object::Position() const {
    const Node& node = Node::Of(*this);
    return node.Parent ? node.Parent->InWorld()(node.Position) : node.Position;
}

void Object::SetPosition(Vector3 position) const {
    const Node* parent = Node::Of(*this).Parent;
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Vector3 Object::LocalPosition() const { return Node::Of(*this).Position; }
void Object::SetLocalPosition(Vector3 position) const { Moving(*this).Position = position; }
Vector3 Object::LocalScale() const { return Node::Of(*this).Scale; }
void Object::SetLocalScale(Vector3 scale) const { Moving(*this).Scale = scale; }
Vector3 Object::WorldScale() const { return Node::Of(*this).WorldScale(); }

Vector3 Object::LocalAngles() const { return AnglesOf(Node::Of(*this).Turn); }
void Object::SetLocalAngles(Vector3 degrees) const { Moving(*this).Turn = RotationOf(degrees); }

void Object::Rotate(Vector3 degrees) const {
    Node& node = Moving(*this);
    // Multiplying on the right turns about the object's own axes. Normalizing stops rounding from
    // building up over many calls, which would spoil the conjugates used as inverses.
    node.Turn = glm::normalize(node.Turn * RotationOf(degrees));
}

Vector3 Object::ToWorld(Vector3 localPoint) const { return Node::Of(*this).InWorld()(localPoint); }
Vector3 Object::ToLocal(Vector3 worldPoint) const { return Node::Of(*this).ToLocal(worldPoint); }

std::vector<Drawable*> Object::DrawablesInTree() const {
    std::vector<Drawable*> found;
    CollectDrawables(Node::Of(*this), found);
    return found;
}

std::span<const std::unique_ptr<Component>> Object::Components() const { return Node::Of(*this).Components; }

bool Object::Has(const Component* component) const {
    // Only compares addresses and never reads through the pointer, so it may be asked about a
    // component already freed.
    return *this && std::ranges::any_of(node_->Components, [&](const auto& held) { return held.get() == component; });
}

void Object::Attach(std::unique_ptr<Component> component, bool passive) const {
    Node::Of(*this).Attach(std::move(component), passive);
}

}  // namespace engine
