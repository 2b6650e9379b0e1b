/*
 * Names an effect after its dynamic type, so subclasses need no name of their own.
 */
#include "core/Effect.h"

#include "core/ClassName.h"

namespace QuillonAdventures {

const std::string& Effect::DisplayName() const { return ClassName(typeid(*this)); }

std::string Effect::GetDescription() const { return engine::Contains(DisplayName(), "<") ? "" : DisplayName(); }

}  // namespace QuillonAdventures
