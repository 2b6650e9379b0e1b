/*
 * Turns .template resources into objects. ReadTemplate parses and checks a file into an
 * ObjectTemplate; Instantiate keeps that model in a cache and builds a new object from it at each
 * call, while CheckTemplate reads past the cache and compares the model with what the caller
 * needs. A path that names a font skips templates and gives a Text.
 */
#include "engine/render/Template.h"

#include <array>
#include <optional>

#include "engine/render/Plate.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Collider.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct ObjectTemplate {
    const AtlasElement* Picture = nullptr;
    // Their presence, not their size, makes the object a Plate: four zeros still do.
    std::optional<Border> Borders;
    // When absent, the drawable keeps the size that it took from its picture.
    std::optional<Vector2> Size;
    Anchor Origin = Anchor::MiddleCenter;
    bool Collides = false;
};

const AtlasElement* ReadPicture(Records& records) {
    // The record is "atlas,sprite", or one name for both: "ui,button" finds "button" in
    // _Atlases/ui, and "coin" finds "coin" in _Atlases/coin.
    const std::vector<std::string> names = Split(records.Rest(), ',');
    const Atlas* atlas = Atlas::Find("_Atlases/" + names.front());
    const AtlasElement* picture = atlas ? atlas->Element(names.back()) : nullptr;
    if (!picture) records.Fail("unknown sprite " + Printable(Join(names, ",")));
    return picture;
}

Anchor ReadAnchor(Records& records) {
    // The order must match the Anchor enum, because the index found here is cast straight to it.
    constexpr std::array<std::string_view, 9> names{"TopLeft",    "TopCenter",    "TopRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "BottomLeft", "BottomCenter", "BottomRight"};
    const std::string_view name = records.Word();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) records.Fail(fmt::format("unknown anchor \"{}\"", Printable(name)));
    return static_cast<Anchor>(found - names.begin());
}

// In units: over five screens' height. A plate or a sprite larger than that would hide every screen.
constexpr float LargestSize = 4096;

// A plate's borders must leave the middle of its picture, or lie within it at least.
void CheckBorders(Records& records, const ObjectTemplate& model) {
    // The sprite and border records may come in either order, so the check runs after both kinds
    // and waits until it has the two to compare.
    if (!model.Picture || !model.Borders) return;
    const Border& borders = *model.Borders;
    const Vector2 size = model.Picture->Size;
    // Borders may meet but not overlap: a sprite 64 wide takes 32 and 32, but not 33 and 32.
    if (borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
        records.Fail(fmt::format("the borders {} {} {} {} do not fit its sprite of {} x {}", borders.left, borders.top,
                                 borders.right, borders.bottom, size.x, size.y));
    }
}

// The whole file, to its last line.
std::unique_ptr<ObjectTemplate> ReadTemplate(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, ".template");
    if (!file) throw Error("There is no template \"{}\"", resourcePath);
    auto result = std::make_unique<ObjectTemplate>();
    Records records(*file, Files::Kind::Template);
    // A record that comes twice replaces the earlier value, and CheckBorders runs again on the new
    // pair.
    for (std::string_view kind; !(kind = records.NextBeforeEnd()).empty();) {
        const auto number = [&](std::string_view what) { return records.Number(0, LargestSize, what); };
        if (kind == "sprite") {
            result->Picture = ReadPicture(records);
            CheckBorders(records, *result);
        } else if (kind == "border") {
            // Braces evaluate from left to right, so the numbers are read in the order of the
            // file. As arguments in parentheses they could be read in any order. The size below
            // relies on the same rule.
            result->Borders = {number("border"), number("border"), number("border"), number("border")};
            CheckBorders(records, *result);
        } else if (kind == "size") {
            result->Size = {records.Number(1, LargestSize, "width"), records.Number(1, LargestSize, "height")};
        } else if (kind == "anchor") {
            result->Origin = ReadAnchor(records);
        } else if (kind == "collider") {
            result->Collides = true;
        } else {
            records.FailUnknown(kind);
        }
    }
    return result;
}

}  // namespace

Object Instantiate(std::string_view resourcePath) {
    // Fonts are tried first, so a font wins over a template of the same path.
    if (const Font* font = Font::Find(resourcePath)) return Object::Create(resourcePath).Add<Text>(*font).Owner();

    static ResourceCache<ObjectTemplate> templates;
    // The model is shared by the objects made from it; its values are copied into them, so
    // changing an object leaves the model as it was.
    const ObjectTemplate& model =
        *templates.Find(Resources::Key(resourcePath), [&] { return ReadTemplate(resourcePath); });
    // This is generic so that it serves both Plate and Sprite. It runs after their constructors,
    // so a size in the template overrides the picture's.
    const auto shape = [&](auto& drawable) {
        drawable.Anchor = model.Origin;
        if (model.Size) drawable.SetSize(*model.Size);
    };
    const Object object = Object::Create(resourcePath);
    if (model.Borders) {
        shape(object.Add<Plate>(model.Picture, *model.Borders));
    } else {
        shape(object.Add<Sprite>(model.Picture));
    }
    if (model.Collides) object.Add<Collider>();
    return object;
}

void CheckTemplate(std::string_view resourcePath, const TemplateNeeds& needs) {
    const std::unique_ptr<ObjectTemplate> model = ReadTemplate(resourcePath);
    const auto shape = [](bool plate) { return plate ? "Plate" : "Sprite"; };
    // The kind must match both ways: a Plate is refused where a Sprite is needed too. A picture or
    // collider beyond the needs is accepted.
    if (model->Borders.has_value() != needs.Plate) {
        throw Error("{}.template makes a {}, where the game needs a {}", resourcePath, shape(!needs.Plate),
                    shape(needs.Plate));
    }
    // One lack is reported at a time, the sprite before the collider.
    const char* lacking = needs.Picture && !model->Picture     ? "sprite"
                          : needs.Collider && !model->Collides ? "collider"
                                                               : nullptr;
    if (lacking) throw Error("{}.template has no {}, which the game needs", resourcePath, lacking);
}

}  // namespace engine
