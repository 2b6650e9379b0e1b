/*
 * Makes text objects by label size and gives lettering a plain, flat look.
 */
#include "ui/framework/TextStyle.h"

#include "presentation/AssetManager.h"

namespace QuillonAdventures {

engine::Object NewText(ViewLabelSize size) {
    switch (size) {
        case ViewLabelSize::Tiny: return AssetManager::TinyFontInstance();
        case ViewLabelSize::Smaller: return AssetManager::SmallerFontInstance();
        case ViewLabelSize::Small: return AssetManager::SmallFontInstance();
        case ViewLabelSize::Medium: return AssetManager::MediumFontInstance();
        case ViewLabelSize::Menu: break;
    }
    // Reached for Menu, and for a value outside the enum as well.
    return AssetManager::MenuFontInstance();
}

void SetFlatStyle(engine::Text& text, Color color) {
    text.Outlined = text.Shadowed = false;
    text.OutlineColor = text.ShadowColor = Colors::Clear;
    text.SetColor(color);
    // With this tag, showing and hiding leave the alpha of the given colour alone.
    text.Owner().SetTag(NoTweenSeriousTag);
}

}  // namespace QuillonAdventures
