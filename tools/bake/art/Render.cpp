/*
 * Renders sprites from SVG with librsvg and keeps the PNGs in the cache under their keys.
 * RenderAll fills the cache in parallel and returns the sprites that succeeded; RenderPng serves a
 * single one, drawing it if the cache needs it. On a large canvas the SVG is first rewritten by
 * WithTightFilters, which uses Measure to cut wide filters down to the elements they apply to.
 */
#include "bake/art/Render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include "bake/art/Canvas.h"
#include "bake/art/SvgLibrary.h"
#include "bake/support/Parallel.h"

namespace bake {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

constexpr int LargeCanvas = 200 * 200;  // texels; below this, measuring costs more than it saves
constexpr double FilterReach = 16;      // units that a shared filter or a stroke may spread beyond a shape

void FailWith(GError* error) {
    // The message is copied first, as clearing the error frees it.
    const std::string message = error ? error->message : "cannot be rendered";
    g_clear_error(&error);
    Fail("{}", message);
}

SvgHandle OpenSvg(const std::string& svg) {
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                     g_object_unref);
    if (!handle) FailWith(error);
    return handle;
}

std::string Printed(Node node) {
    std::ostringstream text;
    // Raw format adds no line breaks or indents, which could show up as spaces in text.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// The box around an element in its own coordinates, outlines included.
RsvgRectangle Measure(Node element) {
    constexpr double Side = 100;
    pugi::xml_document document;
    Node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("stroke") = "#000";
    root.append_attribute("stroke-linecap") = "round";
    // The copy loses its ancestors, so the stroke width it would inherit is looked up here,
    // starting with the element itself.
    Node outer = element;
    while (outer && !outer.attribute("stroke-width")) outer = outer.parent();
    root.append_attribute("stroke-width") = outer.attribute("stroke-width").as_string("3");
    root.append_copy(element).remove_attribute("transform");
    // What these attributes refer to is not copied along, and the shape's unclipped extent is
    // wanted anyway.
    for (const auto& styled : root.select_nodes("//*[@style or @clip-path or @mask or @filter]")) {
        for (const char* name : {"style", "clip-path", "mask", "filter"}) styled.node().remove_attribute(name);
    }
    const RsvgRectangle viewport{0, 0, Side, Side};
    // Stays empty if nothing can be measured, and the caller then keeps the shared filter.
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(OpenSvg(Printed(document)).get(), nullptr, &viewport, &ink, nullptr, nullptr);
    return ink;
}

// The shared filters cover any canvas, and cost as much as they cover. Gives each element a copy cut to its size.
std::string WithTightFilters(const std::string& svg) {
    constexpr std::string_view Marker = "filter:url(#";
    pugi::xml_document document;
    ParseXml(document, svg);
    Node definitions = document.document_element().child("defs");
    int serial = 0;
    for (const auto& match : document.select_nodes("//*[contains(@style, 'filter:')][not(descendant-or-self::text)]")) {
        auto style = match.node().attribute("style");
        const std::string_view text = style.value();
        // The last filter in a style is the one in force.
        const size_t marker = text.rfind(Marker);
        if (marker == text.npos) continue;
        const std::string id = Cut(text.substr(marker + Marker.size()), ")").first;
        const Node shared = definitions.find_child_by_attribute("id", id.c_str());
        // A missing filter or width reads as 0, so it is skipped along with filters that are
        // already small.
        if (shared.attribute("width").as_int() < 2000) continue;
        const RsvgRectangle ink = Measure(match.node());
        if (ink.width <= 0 || ink.height <= 0) continue;

        const std::string tightId = fmt::format("tight{}", serial++);
        Node tight = definitions.append_copy(shared);
        tight.attribute("id") = tightId.c_str();
        // Ink 50 wide at 10 gives a filter 82 wide at -6.
        tight.attribute("x") = ink.x - FilterReach;
        tight.attribute("y") = ink.y - FilterReach;
        tight.attribute("width") = ink.width + 2 * FilterReach;
        tight.attribute("height") = ink.height + 2 * FilterReach;
        // The tight filter is appended, as a later declaration overrides an earlier one. The new
        // text is complete before the assignment, which may overwrite what the view points to.
        style = fmt::format("{};{}{})", text, Marker, tightId).c_str();
    }
    return Printed(document);
}

Image Rasterise(const Sprite& sprite) {
    const int width = std::lround(sprite.Width * sprite.Scale), height = std::lround(sprite.Height * sprite.Scale);
    const Canvas canvas(width, height);
    // Exactly 200 by 200 is still drawn as it stands; 300 by 150 is rewritten.
    const SvgHandle svg = OpenSvg(width * height > LargeCanvas ? WithTightFilters(sprite.Svg) : sprite.Svg);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), canvas.Context(), &viewport, &error)) FailWith(error);

    Image image = canvas.ToImage();
    // A drawing that comes out empty is taken for a mistake unless the sprite is declared blank.
    if (!sprite.Blank && image.VisibleBox().Width == 0) Fail("nothing shows");
    if (sprite.Mirrored) image.Mirror();
    return image;
}

}  // namespace

std::string RenderPng(const Sprite& sprite, const Cache& cache) {
    // Stored without rounding, so that later steps crop and test exact texels.
    return cache.Fetch(sprite.Key, [&] { return Rasterise(sprite).ToPng(); });
}

std::vector<const Sprite*> RenderAll(std::vector<const Sprite*> sprites, const Cache& cache, Problems& problems) {
    // The heaviest go first, so that no core is left alone with one of them at the end.
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // Weight is the length of the SVG times the area. Only the indices are sorted, so the sprites
    // keep their order.
    std::ranges::sort(order, std::greater(), [&](size_t index) {
        return sprites[index]->Svg.size() * sprites[index]->Width * sprites[index]->Height;
    });
    InParallel(order.size(), [&](size_t turn) {
        // Each turn writes to its own slot, so the list needs no lock. A failure leaves null
        // there, and the nulls are erased once all turns are done, as erasing earlier would shift
        // the slots.
        const Sprite*& sprite = sprites[order[turn]];
        if (cache.Has(sprite->Key)) return;
        if (!problems.Try(sprite->Where(), [&] { RenderPng(*sprite, cache); })) sprite = nullptr;
    });
    std::erase(sprites, nullptr);
    return sprites;
}

}  // namespace bake
