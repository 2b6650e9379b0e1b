/*
 * Lends small texts from one shared pool; the component on each follows an actor, counts its life
 * down and gives the text back.
 */
#include "presentation/effects/TemporaryFontPool.h"

#include "core/Actor.h"
#include "engine/base/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/ObjectPool.h"
#include "presentation/AssetManager.h"

namespace QuillonAdventures {
namespace {

engine::ObjectPool SmallFonts(AssetManager::SmallFontInstance);

}  // namespace

void FontPoolTemporary::Update() {
    // Without an actor, or once it is dead, the text stays where it last was.
    if (A && !A->Dead) Owner().SetPosition(A->WorldPosition() + Offset);
    Life -= engine::Time::Delta();
    if (Life <= 0) SmallFonts.Return(Owner());
}

engine::Object TemporaryFontPool::GetSmallFont(float lifespan) {
    const engine::Object text = SmallFonts.Take();
    text.Add<FontPoolTemporary>().Life = lifespan;
    // A text from the pool may still be faded from its last use.
    engine::SetTreeAlpha(text, 1);
    return text;
}

}  // namespace QuillonAdventures
