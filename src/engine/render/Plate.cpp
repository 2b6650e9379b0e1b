/*
 * Paints a stretched picture as up to nine quads, pairing each piece of the plate's rectangle with
 * its piece of the atlas page.
 */
#include "engine/render/Plate.h"

#include "engine/render/DrawList.h"
#include "engine/render/NineSlice.h"

namespace engine {

Plate::Plate(const AtlasElement* picture, Border borders)
    : Borders(borders), picture_(picture), size_(picture ? picture->Size : Vector2{}) {}

void Plate::Paint(Painter& painter) const {
    if (!picture_) return;
    painter.Use(picture_->Page);
    // The fractions count within the trimmed part, which is what Coords spans on the page.
    ForEachSlice(Bounds(), picture_->Size, Borders, picture_->Trimmed, [&](const Rect& piece, const Rect& fractions) {
        painter.Quad(piece, picture_->Coords.Portion(fractions), GetColor());
    });
}

}  // namespace engine
