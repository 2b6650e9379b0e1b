/*
 * Reaches the object through the attached node; without one, Owner() is empty and Remove() does
 * nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

Object Component::Owner() const { return node_ && node_->InUse ? node_->Handle() : Object{}; }

void Component::Remove() {
    if (node_) node_->Detach(*this);
}

void Component::StartRoutine(Routine routine) { World::Get().StartRoutine(*this, std::move(routine)); }

}  // namespace engine
