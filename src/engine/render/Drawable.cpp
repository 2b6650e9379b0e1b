/*
 * Overwrites, rather than scales, the alpha throughout an object's tree.
 */
#include "engine/render/Drawable.h"

namespace engine {

void SetTreeAlpha(Object object, float alpha) {
    for (Drawable* drawable : object.DrawablesInTree()) drawable->SetAlpha(alpha);
}

}  // namespace engine
