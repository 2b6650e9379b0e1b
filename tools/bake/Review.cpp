/*
 * Draws sprites and animations as labelled cells on one image. ContactSheet makes a cell for each
 * matching sprite or puppet, FilmStrips a strip of frames for each matching animation. Both hand
 * them to a Board, whose constructor renders the sprites, and then call Measure before Paint,
 * because the layout depends on the bounds that Measure fills in. Paint runs the same layout
 * twice, first for the size of the canvas and then to draw.
 */
#include "bake/Review.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "bake/animation/Animation.h"
#include "bake/art/Canvas.h"
#include "bake/art/Render.h"

namespace bake {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 8;
constexpr int LabelHeight = 16;
// An estimate in pixels, not scaled by the zoom: a label of ten letters reserves about 66. It
// keeps long labels from running into the next cell.
constexpr double LabelSize = 12, LetterWidth = 6.6;

// Starts at the origin, which therefore always lies inside: a picture from 10 to 30 gives an
// extent from 0 to 30.
struct Extent {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    void Include(double x, double y) {
        *this = {std::min(Left, x), std::min(Top, y), std::max(Right, x), std::max(Bottom, y)};
    }
};

struct Cell {
    std::string Label;
    std::vector<Placement> Pictures;
    Extent Bounds;
};

// Cells that are shown at one size and start on a new line.
using Strip = std::vector<Cell>;

// Cairo applies the last call first. With a picture scale of 2, a pivot of (10, 10) and an angle
// of 90, pixel (40, 20) becomes (20, 10), then (10, 0) from the pivot, then (0, 10) once turned,
// and is finally moved to the placement.
cairo_matrix_t MatrixOf(const Placement& placed) {
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, placed.X, placed.Y);
    cairo_matrix_rotate(&matrix, placed.Angle * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, placed.ScaleX, placed.ScaleY);
    cairo_matrix_translate(&matrix, -placed.Picture->Pivot.X, -placed.Picture->Pivot.Y);
    cairo_matrix_scale(&matrix, 1 / placed.Picture->Scale, 1 / placed.Picture->Scale);
    return matrix;
}

class Board {
public:
    // Keeps a reference to the options and pointers to the sprites, so the options and the
    // catalogue must outlive the board.
    Board(std::vector<Strip> strips, const ReviewOptions& options, const Cache& cache, Problems& problems)
        : strips_(std::move(strips)), options_(options) {
        std::set<const Sprite*> needed;
        ForEachCell([&](Cell& cell) {
            // Stable, so that pictures of equal order keep the order of their slots and the later
            // one is painted on top.
            std::ranges::stable_sort(cell.Pictures, {}, &Placement::Order);
            for (const auto& placed : cell.Pictures) needed.insert(placed.Picture);
        });
        if (needed.empty()) Fail("nothing matches");
        for (const Sprite* sprite : RenderAll({needed.begin(), needed.end()}, cache, problems)) {
            const Image image = Image::FromPng(RenderPng(*sprite, cache));
            pictures_.emplace(sprite, Picture{Canvas(image), image.VisibleBox()});
        }
        // Sprites that were not rendered must go, or the lookups in Include and PaintPicture would
        // throw. A scale of zero must go too, since cairo cannot invert such a matrix and the
        // context would stop drawing.
        ForEachCell([&](Cell& cell) {
            std::erase_if(cell.Pictures, [&](const Placement& placed) {
                return !pictures_.contains(placed.Picture) || placed.Alpha * placed.ScaleX * placed.ScaleY == 0;
            });
        });
    }

    // Gives each cell room for what it shows, or for what any cell of its strip shows.
    void Measure(bool uniform) {
        // One extent for a whole strip gives its frames the same origin, so that movement shows
        // from cell to cell. With separate extents, each frame would be shifted by its own bounds.
        for (auto& strip : strips_) {
            Extent common;
            for (auto& cell : strip) {
                for (const auto& placed : cell.Pictures) Include(uniform ? common : cell.Bounds, placed);
            }
            for (auto& cell : strip) cell.Bounds = uniform ? common : cell.Bounds;
        }
    }

    Image Paint() {
        const auto [width, height] = Flow([](const Cell&, double, double) {});
        const Canvas canvas(width, height);
        cairo_t* context = canvas.Context();
        // The '#' is required, as the digits are taken from behind it. For "#eee0c4" green is 224
        // / 255, about 0.88, so the labels are dark; at 0.5 or less they turn light.
        const unsigned long colour = std::stoul(Cut(options_.Background, "#").second, nullptr, 16);
        const double green = (colour >> 8 & 255) / 255.0, ink = green > 0.5 ? 0.15 : 0.95;
        cairo_set_source_rgb(context, (colour >> 16) / 255.0, green, (colour & 255) / 255.0);
        cairo_paint(context);
        cairo_set_font_size(context, LabelSize);
        Flow([&](const Cell& cell, double x, double y) {
            cairo_set_source_rgb(context, ink, ink, ink);
            cairo_move_to(context, x, y + LabelSize);
            cairo_show_text(context, cell.Label.c_str());
            for (const auto& placed : cell.Pictures) PaintPicture(context, placed, cell.Bounds, x, y + LabelHeight);
        });
        return canvas.ToImage();
    }

private:
    struct Picture {
        Canvas Pixels;
        Box Visible;
    };

    template <class Visit>
    void ForEachCell(Visit visit) {
        for (auto& strip : strips_) std::ranges::for_each(strip, visit);
    }

    void Include(Extent& extent, const Placement& placed) const {
        const Box box = pictures_.at(placed.Picture).Visible;
        // An empty box would otherwise still stretch the extent to the point where it lies.
        if (box.Width == 0) return;
        const cairo_matrix_t matrix = MatrixOf(placed);
        // A turn or a flip can make any corner the outermost, so all four are tried.
        for (const auto& [right, down] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            double x = box.X + right * box.Width, y = box.Y + down * box.Height;
            cairo_matrix_transform_point(&matrix, &x, &y);
            extent.Include(x, y);
        }
    }

    // Visits each cell with its top left corner, and returns the size of the whole.
    template <class Visit>
    std::pair<int, int> Flow(Visit visit) const {
        // Both passes of Paint must see the same bounds and zoom, or the cells would not fit the
        // canvas.
        double right = 0, bottom = 0;
        for (const auto& strip : strips_) {
            double x = Gap, y = bottom + Gap;
            for (const auto& cell : strip) {
                const double pictureWidth = (cell.Bounds.Right - cell.Bounds.Left) * options_.Zoom;
                const double width = std::ceil(std::max(pictureWidth, cell.Label.size() * LetterWidth));
                // Three cells 700 wide would start at 8, 716 and 1424; the third would end at
                // 2124, so it moves to a new line. The first cell of a line stays even if it is
                // too wide, and the image then grows beyond the sheet width.
                if (x > Gap && x + width > SheetWidth) x = Gap, y = bottom + Gap;
                visit(cell, x, y);
                x += width + Gap;
                right = std::max(right, x);
                bottom = std::max(bottom,
                                  std::ceil(y + LabelHeight + (cell.Bounds.Bottom - cell.Bounds.Top) * options_.Zoom));
            }
        }
        // The right edge already includes a gap from the step to the next cell; the bottom does
        // not.
        return {int(right), int(bottom + Gap)};
    }

    void PaintPicture(cairo_t* context, const Placement& placed, const Extent& bounds, double x, double y) const {
        const cairo_matrix_t matrix = MatrixOf(placed);
        // Save and restore keep the zoom and shift of one picture from adding up with those of the
        // next.
        cairo_save(context);
        cairo_translate(context, x, y);
        cairo_scale(context, options_.Zoom, options_.Zoom);
        // The bounds are in units before the zoom, so this shift has to follow the scaling.
        cairo_translate(context, -bounds.Left, -bounds.Top);
        cairo_transform(context, &matrix);
        cairo_set_source_surface(context, pictures_.at(placed.Picture).Pixels.Surface(), 0, 0);
        cairo_paint_with_alpha(context, placed.Alpha);
        cairo_restore(context);
    }

    std::vector<Strip> strips_;
    const ReviewOptions& options_;
    std::map<const Sprite*, Picture> pictures_;
};

bool IsUnder(const Path& file, const Strings& places) {
    return std::ranges::any_of(places, [&](const std::string& place) {
        // For "art/a/b.svg" the place "art/a" gives "b.svg", but "art/c" gives "../a/b.svg", which
        // lies outside. A file given as its own place yields "." and counts.
        const Path relative = std::filesystem::relative(file, place);
        return !relative.empty() && *relative.begin() != "..";
    });
}

std::map<const Sprite*, const Sprite*> SwapsOf(const ReviewOptions& options, const Catalogue& art) {
    std::string remap = options.Remap;
    // The skins come after the explicit remap and in their given order, so for a sprite named
    // twice the last swap wins.
    for (const auto& skin : options.Skins) remap += ';' + art.RemapFor(skin);
    std::map<const Sprite*, const Sprite*> swaps;
    for (const auto& swap : Split(remap, ";")) {
        const auto [from, to] = Cut(swap, "=");
        swaps[&art.SpriteNamed(from)] = &art.SpriteNamed(to.starts_with('+') ? to.substr(1) : to);
    }
    return swaps;
}

}  // namespace

Image ContactSheet(const Path& content, const ReviewOptions& options, const Cache& cache, Problems& problems) {
    const Catalogue art(content / "art", problems);
    std::map<const Sprite*, const Puppet*> owners;
    for (const auto& [name, puppet] : art.Puppets()) {
        for (const auto& part : puppet.Parts) {
            // With Parts set nobody owns a sprite, so each stands alone. Spare and hidden parts
            // also stand alone, unless another puppet shows them.
            if (!options.Parts && !part.Spare && !part.Hidden) owners[part.Picture] = &puppet;
        }
    }

    Strip cells;
    std::set<const Puppet*> shown;
    for (const auto& sprite : art.Sprites()) {
        const Puppet* puppet = owners.contains(&sprite) ? owners[&sprite] : nullptr;
        // A part is filtered by the name of its puppet, not its own.
        const std::string& label = puppet ? puppet->Name : sprite.Name;
        if (label.find(options.Only) == label.npos || !IsUnder(sprite.Source, options.Subjects)) continue;
        if (!puppet) {
            // Standing at its own pivot cancels the pivot shift in MatrixOf, so the sprite's top
            // left corner lies at the origin.
            cells.push_back({label, {{.Picture = &sprite, .X = sprite.Pivot.X, .Y = sprite.Pivot.Y}}});
        } else if (shown.insert(puppet).second) {
            // A puppet appears once, at the first of its matching sprites.
            problems.Try(sprite.Where(), [&] { cells.push_back({label, StillOf(*puppet, art).At(0)}); });
        }
    }
    Board board({cells}, options, cache, problems);
    board.Measure(false);
    return board.Paint();
}

Image FilmStrips(const Path& content, const ReviewOptions& options, const Cache& cache, Problems& problems) {
    const Catalogue art(content / "art", problems);
    const auto swaps = SwapsOf(options, art);
    std::vector<Strip> strips;
    for (const auto& animation : ReadAnimations(content / "animations", art, problems)) {
        const auto matches = [&](const std::string& pattern) {
            return !fnmatch(pattern.c_str(), animation.Id.c_str(), 0);
        };
        if (std::ranges::none_of(options.Subjects, matches)) continue;
        Strip& strip = strips.emplace_back();
        for (int frame = 0; frame < options.Frames; ++frame) {
            // A loop's end equals its start, so it is left out: ten frames of 1000 ms show 0, 100
            // and so on to 900. Without a loop the steps are ninths, and the last frame shows
            // 1000.
            const int time = animation.Length * frame / (options.Frames - !animation.Loops);
            strip.push_back({frame == 0 ? animation.Id : std::to_string(time), animation.At(time)});
            for (auto& placed : strip.back().Pictures) {
                // Swaps are not chained: the new picture is not looked up again.
                if (swaps.contains(placed.Picture)) placed.Picture = swaps.at(placed.Picture);
            }
        }
    }
    Board board(std::move(strips), options, cache, problems);
    board.Measure(true);
    return board.Paint();
}

}  // namespace bake
