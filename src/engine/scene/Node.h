#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

class ObjectPool;

using Rotation = glm::quat;

Rotation RotationOf(Vector3 degrees);
Vector3 AnglesOf(Rotation rotation);

// A transform in space: where the three axes point, and where the origin lands.
struct Placement {
    Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, Origin;

    Vector3 Direction(Vector3 v) const { return X * v.x + Y * v.y + Z * v.z; }
    Vector3 operator()(Vector3 point) const { return Direction(point) + Origin; }
    Affine Flat() const { return {X, Y, Origin}; }
};

// What an Object refers to. Private to the engine. Nodes are reused, never freed, so a stale handle can always
// read the generation and find that it is dead.
struct Node {
    // Offsets that punches and shakes lay over the transform.
    struct Wobbles {
        Vector3 Position, Angles, Scale;
    };

    static Node& Of(Object object);  // throws for a dead handle
    static Node& Of(const Component& component) { return *component.node_; }
    Object Handle();

    void Attach(std::unique_ptr<Component> component, bool passive);
    void Detach(Component& component);
    void Link(Node* parent);  // changes the parent and nothing else
    void RefreshActive();

    void Moved();
    const Placement& InWorld() { return stale_ ? Replace() : world_; }
    Vector3 ToLocal(Vector3 worldPoint) const;
    Rotation WorldRotation() const;
    Vector3 WorldScale() const;

    // What drawing reads comes first.
    std::uint32_t Generation = 1;
    bool InUse = false;
    bool ActiveInTree = true;
    Drawable* Drawn = nullptr;
    std::uint64_t Serial = 0;  // order of making

    Vector3 Position;
    Rotation Turn{1, 0, 0, 0};
    Vector3 Scale{1, 1, 1};
    Wobbles Wobble;

    Node* Parent = nullptr;
    std::vector<Node*> Children;
    std::vector<std::unique_ptr<Component>> Components;

    std::string Name, Tag;
    int Layer = DefaultLayer;
    bool ActiveSelf = true;
    bool Doomed = false;
    bool Kept = false;

    ObjectPool* LentBy = nullptr;
    std::size_t OwnComponents = 0;  // how many a pooled object was made with

private:
    const Placement& Replace();
    Rotation WobblingTurn() const;

    bool stale_ = true;
    Placement world_;
};

// `dividend / divisor`, but an axis of zero scale leaves its value alone.
Vector3 Unscaled(Vector3 dividend, Vector3 divisor);

}  // namespace engine
