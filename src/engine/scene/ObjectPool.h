#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

// Reuses objects instead of making and destroying them. A pool is a static: its objects survive scene changes,
// and those still in use go back by themselves when the scene ends.
class ObjectPool final : SceneBound {
public:
    explicit ObjectPool(std::function<Object()> make) : make_(std::move(make)) {}

    // The longest idle object, or a new one: active, parentless, at the origin, unturned and unscaled.
    // What its own components hold (picture, colour, text) is as it was left.
    Object Take();

    // Kills every handle to the object, ends its tweens, lets go of its parent and children, and removes the
    // components added since it was made. A dead handle is ignored; an object from elsewhere is destroyed.
    void Return(Object object);
    // As one by one, but each parent that they leave mends its list of children once.
    void Return(std::span<const Object> objects);
    void ReturnAll();

    std::size_t IdleCount() const { return idle_.size() - next_; }

private:
    void OnSceneEnd() override { ReturnAll(); }

    std::function<Object()> make_;
    // Oldest first from next_ on. A level takes and returns thousands at a time, which a queue of small blocks
    // would allocate and free again one block per few dozen.
    std::vector<Object> idle_;
    std::size_t next_ = 0;
};

}  // namespace engine
