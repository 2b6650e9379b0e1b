#include "engine/render/Drawable.h"

#include "engine/scene/Node.h"

namespace engine {

Rect Drawable::WorldBounds() const { return Node::Of(*this).InWorld().Flat().Around(Bounds()); }

void SetTreeAlpha(Object object, float alpha) {
    for (Drawable* drawable : object.DrawablesInTree()) drawable->SetAlpha(alpha);
}

}  // namespace engine
