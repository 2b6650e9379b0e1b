/*
 * Turns the symbols in a folder of drawings into sprites and puppets. The constructor reads the
 * symbols in parallel, each into its own Drawing, then adds the results one at a time in symbol
 * order, so that the order of the sprites does not depend on the threads. ReadDrawing makes one
 * sprite of a plain symbol, or a Puppet with a sprite for each part. The lookups go by name, and
 * RemapFor pairs the pictures of a skin with those of its original.
 */
#include "bake/art/Catalogue.h"

#include <algorithm>
#include <cmath>

#include "bake/art/Flatten.h"
#include "bake/support/Cache.h"
#include "bake/support/Parallel.h"

namespace bake {
namespace {

// What one symbol yields: a sprite, or a puppet and a sprite for each of its parts.
struct Drawing {
    // With a puppet, each sprite has the same index as its part.
    std::vector<Sprite> Sprites;
    Puppet Figure;
};

// A symbol's viewBox and the size that it is scaled to.
struct Frame {
    std::vector<float> ViewBox;
    Point Zoom;
    int Width, Height;

    // Given one of width and height, the other follows in proportion: a viewBox of 200 by 100 with
    // width 50 has a zoom of 0.25 and comes to 50 by 25. Given both, the axes may zoom
    // differently; given neither, the zoom is 1.
    explicit Frame(const Attributes& settings) {
        const std::string width = Setting(settings, "width"), height = Setting(settings, "height");
        if (!settings.contains("viewBox") && (width.empty() || height.empty())) Fail("has no viewBox");
        ViewBox = Numbers(Setting(settings, "viewBox", "0 0 " + width + ' ' + height), 4);
        if (ViewBox[2] <= 0 || ViewBox[3] <= 0) Fail("has an empty viewBox");
        const float tall = height.empty() ? 1 : Number(height) / ViewBox[3];
        Zoom.X = width.empty() ? tall : Number(width) / ViewBox[2];
        Zoom.Y = height.empty() ? Zoom.X : tall;
        Width = std::lround(ViewBox[2] * Zoom.X);
        Height = std::lround(ViewBox[3] * Zoom.Y);
    }
};

// `pivot` is already zoomed but counts from the origin of the viewBox's coordinates, while the
// sprite's pivot counts from its corner. With a viewBox that starts at x = -10 and a zoom of 2, 30
// becomes 50.
Sprite MakeSprite(const SvgLibrary& library, const Symbol& symbol, const std::vector<Node>& elements, Point pivot) {
    const Frame frame(symbol.Settings);
    Sprite sprite{.Atlas = Setting(symbol.Settings, "data-atlas"),
                  .Name = symbol.Name,
                  .Width = frame.Width,
                  .Height = frame.Height,
                  .Pivot = {pivot.X - frame.ViewBox[0] * frame.Zoom.X, pivot.Y - frame.ViewBox[1] * frame.Zoom.Y},
                  .Scale = Number(Setting(symbol.Settings, "data-scale", "2")),
                  .Trimmed = Setting(symbol.Settings, "data-trim") != "no",
                  .Mirrored = Setting(symbol.Settings, "data-mirror", "no") != "no",
                  .Blank = symbol.Settings.contains("data-blank")};
    if (sprite.Mirrored) sprite.Pivot.X = sprite.Width - sprite.Pivot.X;
    // The SVG is Scale times the sprite's size, twice by default. It stretches without keeping
    // proportions, since the two zooms may differ.
    sprite.Svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{}" preserveAspectRatio="none"><style>{}</style>{}</svg>)",
        std::lround(sprite.Width * sprite.Scale), std::lround(sprite.Height * sprite.Scale),
        fmt::join(frame.ViewBox, " "), library.Colours().PlainRules(), Flatten(library, symbol, elements));
    // Mirroring does not show in the SVG text, so a word for it keeps the two keys apart.
    sprite.Key = Cache::Key(sprite.Svg + (sprite.Mirrored ? "mirrored" : "") + (sprite.Blank ? "blank" : ""));
    return sprite;
}

// One such child makes a puppet of the whole symbol.
bool IsPart(const Symbol::Child& child) {
    return child.Settings.contains("data-pivot") || child.Settings.contains("data-for");
}

// A spare picture turns about the pivot of the part that it stands in for.
Point PivotOf(const Symbol& symbol, const Symbol::Child& child) {
    std::string text = Setting(child.Settings, "data-pivot");
    for (const auto& other : symbol.Children) {
        const bool standsIn = Setting(other.Settings, "id") == Setting(child.Settings, "data-for");
        // The child's own pivot wins, then the first one found on a part that it stands in for.
        if (text.empty() && standsIn) text = Setting(other.Settings, "data-pivot");
    }
    if (text.empty()) Fail("part '{}' has no pivot", Setting(child.Settings, "id"));
    const auto pivot = Numbers(text, 2);
    const Point zoom = Frame(symbol.Settings).Zoom;
    return {pivot[0] * zoom.X, pivot[1] * zoom.Y};
}

void AddPart(Drawing& drawing, const SvgLibrary& library, const Symbol& symbol, const Symbol::Child& child) {
    const Puppet::Part part{.Id = Setting(child.Settings, "id"),
                            .Parent = Setting(child.Settings, "data-parent"),
                            .Pivot = PivotOf(symbol, child),
                            .Hidden = child.Settings.contains("data-hidden"),
                            .Spare = child.Settings.contains("data-for")};
    Sprite sprite = MakeSprite(library, symbol, {child.Element}, part.Pivot);
    sprite.Name = Setting(child.Settings, "data-name", symbol.Name + '_' + part.Id);
    // The part's own atlas comes first, then the symbol's, then the animation atlas.
    sprite.Atlas = Setting(child.Settings, "data-atlas", sprite.Atlas.empty() ? AnimationAtlas : sprite.Atlas);
    sprite.Blank |= std::string_view(child.Element.name()) == "g" && !child.Element.first_child();
    drawing.Figure.Mirrored = sprite.Mirrored;
    // Parts and Sprites grow together, which keeps their indices in step for the constructor of
    // Catalogue.
    drawing.Figure.Parts.push_back(part);
    drawing.Sprites.push_back(std::move(sprite));
}

Drawing ReadDrawing(const SvgLibrary& library, Node element) {
    const Symbol symbol(library, element);
    Drawing drawing;
    if (std::ranges::none_of(symbol.Children, IsPart)) {
        std::vector<Node> elements;
        for (const auto& child : symbol.Children) elements.push_back(child.Element);
        drawing.Sprites.push_back(MakeSprite(library, symbol, elements, {}));
        return drawing;
    }
    drawing.Figure.Name = symbol.Name;
    if (symbol.Original) drawing.Figure.Original = Symbol(library, symbol.Original).Name;
    for (const auto& child : symbol.Children) {
        const std::string_view tag = child.Element.name();
        // Flatten copies definitions in where something refers to them, so they are not parts.
        if (tag == "defs" || tag == "clipPath" || tag == "mask" || tag.ends_with("Gradient")) continue;
        if (child.Drawn) AddPart(drawing, library, symbol, child);
        // A child that is not Drawn gets no part, but it marks the figure as a skin.
        drawing.Figure.IsSkin |= !child.Drawn;
    }
    return drawing;
}

}  // namespace

Catalogue::Catalogue(const Path& folder, Problems& problems) {
    const SvgLibrary library(folder, problems);
    std::vector<Node> symbols;
    for (const auto& [path, file] : library.Files())
        symbols.insert(symbols.end(), file.Symbols.begin(), file.Symbols.end());
    const auto where = [&](Node symbol) {
        return library.FileOf(symbol).Location.string() + ": " + symbol.attribute("id").value();
    };

    std::vector<Drawing> drawings(symbols.size());
    InParallel(symbols.size(), [&](size_t index) {
        problems.Try(where(symbols[index]), [&] { drawings[index] = ReadDrawing(library, symbols[index]); });
    });

    for (size_t index = 0; index < symbols.size(); ++index) {
        problems.Try(where(symbols[index]), [&] {
            // If reading failed, the Drawing is still empty and adds nothing.
            auto& [sprites, figure] = drawings[index];
            figure.Source = library.FileOf(symbols[index]).Location;
            for (size_t part = 0; part < sprites.size(); ++part) {
                sprites[part].Source = figure.Source;
                const Sprite* added = Add(std::move(sprites[part]));
                if (!figure.Parts.empty()) figure.Parts[part].Picture = added;
            }
            // The map stores a copy, so the pictures must be filled in first.
            if (!figure.Parts.empty() && !puppets_.emplace(figure.Name, figure).second)
                Fail("two puppets have this name");
        });
    }
}

const Sprite* Catalogue::Add(Sprite sprite) {
    const std::string name = sprite.Atlas + ',' + sprite.Name;
    if (const auto other = byName_.find(name); other != byName_.end()) {
        Fail("'{}' is also drawn in {}", name, other->second->Source.string());
    }
    // A deque does not move its elements when it grows at the end, so the pointers in byName_ and
    // in the puppets stay good.
    return byName_[name] = &sprites_.emplace_back(std::move(sprite));
}

const Sprite& Catalogue::SpriteNamed(const std::string& name) const {
    const auto found = byName_.find(name.find(',') == name.npos ? AnimationAtlas + (',' + name) : name);
    if (found == byName_.end()) Fail("there is no sprite '{}'", name);
    return *found->second;
}

const Puppet& Catalogue::PuppetNamed(const std::string& name) const {
    const auto found = puppets_.find(name);
    if (found == puppets_.end()) Fail("there is no puppet '{}'", name);
    return found->second;
}

std::string Catalogue::RemapFor(const std::string& skin) const {
    const Puppet& dressed = PuppetNamed(skin);
    if (dressed.Original.empty()) Fail("'{}' is no skin or variant of another puppet", skin);
    Strings swaps;
    // Parts that the skin does not replace are left out. A picture arm replaced by red_arm reads
    // arm=red_arm.
    for (const auto& part : PuppetNamed(dressed.Original).Parts) {
        const auto* replacement = dressed.Find(part.Id);
        if (replacement) swaps.push_back(part.Picture->ShortName() + '=' + replacement->Picture->ShortName());
    }
    return fmt::format("{}", fmt::join(swaps, ";"));
}

}  // namespace bake
