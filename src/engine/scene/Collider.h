#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Makes its object pickable. Until it is given a box, it fits whatever the object draws, at whatever size.
class Collider final : public Component {
public:
    static constexpr bool Passive = true;

    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool Enabled = true;

    void SetBox(Vector2 size, Vector2 center = {});
    Rect LocalBox() const;
    bool Contains(Vector2 worldPoint) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Collider>(*this); }

private:
    void Enlist();

    std::optional<Rect> box_;
    std::size_t place_ = 0;  // in the list of all colliders
};

// Every active object outside UnpickableLayer whose enabled collider covers the point, frontmost first.
std::vector<Object> Pick(Vector2 worldPoint);

// For the engine: sends the mouse hooks to the frontmost object under the pointer.
void TrackMouseOver();

}  // namespace engine
