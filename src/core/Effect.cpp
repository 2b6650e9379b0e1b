#include "core/Effect.h"

#include "core/ClassName.h"

namespace QuillonAdventures {

const std::string& Effect::DisplayName() const { return ClassName(typeid(*this)); }

}  // namespace QuillonAdventures
