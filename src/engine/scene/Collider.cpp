/*
 * Lists the living colliders and finds what lies under a point. Constructors enlist and the
 * destructor delists; TrackMouseOver picks through the cameras and remembers the hovered object
 * between calls, to tell enter from exit.
 */
#include "engine/scene/Collider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<Collider*> colliders;  // in no order: picking sorts what it finds
Object underMouse;

Object FrontmostAt(Vector2 screenPoint) {
    // A hit through the interface camera hides whatever the main one sees there.
    for (const Camera* camera : {&Camera::Interface(), &Camera::Main()}) {
        const std::vector<Object> hits = Pick(camera->ScreenToWorld(screenPoint));
        if (!hits.empty()) return hits.front();
    }
    return {};
}

}  // namespace

Collider::Collider() { Enlist(); }

Collider::Collider(const Collider& other) : Component(other), Enabled(other.Enabled), box_(other.box_) { Enlist(); }

// A level's cells go by the thousand, so leaving the list takes the same short time wherever one stands.
Collider::~Collider() {
    Collider* last = colliders.back();
    // With three listed, removing place 0 moves the one at place 2 there; removing the last just
    // overwrites itself.
    colliders[place_] = last;
    last->place_ = place_;
    colliders.pop_back();
}

void Collider::Enlist() {
    place_ = colliders.size();
    colliders.push_back(this);
}

void Collider::SetBox(Vector2 size, Vector2 center) {
    // A negative size gives the same box: (-4, 2) spans -2 to 2 by -1 to 1.
    box_ = Rect::Between(center - glm::abs(size) / 2.0f, center + glm::abs(size) / 2.0f);
}

Rect Collider::LocalBox() const {
    if (box_) return *box_;
    const Drawable* drawable = Node::Of(*this).Drawn;
    return drawable ? drawable->Bounds() : Rect{};
}

bool Collider::Contains(Vector2 worldPoint) const {
    const Rect box = LocalBox();
    const auto toLocal = Node::Of(*this).InWorld().Flat().Inverse();
    return toLocal && box.width > 0 && box.Contains((*toLocal)(worldPoint));
}

std::vector<Object> Pick(Vector2 worldPoint) {
    std::vector<Object> hits;
    for (const Collider* collider : colliders) {
        const Object object = collider->Owner();
        // A removed collider stays listed until it is freed.
        if (!collider->Enabled || !object.Has(collider)) continue;
        const Node& node = Node::Of(object);
        const bool pickable = node.ActiveInTree && !node.Doomed && node.Layer != UnpickableLayer;
        if (pickable && collider->Contains(worldPoint)) hits.push_back(object);
    }
    std::ranges::sort(hits, [](Object a, Object b) {
        // Lower z comes first; the serials are swapped, so at equal z serial 9 precedes serial 5.
        return std::pair(a.Position().z, Node::Of(b).Serial) < std::pair(b.Position().z, Node::Of(a).Serial);
    });
    return hits;
}

void TrackMouseOver() {
    const bool released = Input::MouseUp(Input::LeftButton);
    // A release is looked up even without hovering, so OnMouseUp can arrive with no OnMouseEnter.
    const Object pointedAt = Input::MouseHovers() || released ? FrontmostAt(Input::MousePosition()) : Object{};
    const Object hovered = Input::MouseHovers() ? pointedAt : Object{};
    if (hovered != underMouse) {
        // The new object is stored before either hook runs.
        World::Tell(std::exchange(underMouse, hovered), &Component::OnMouseExit);
        World::Tell(hovered, &Component::OnMouseEnter);
    }
    if (released) World::Tell(pointedAt, &Component::OnMouseUp);
}

}  // namespace engine
