#include "presentation/fog/Billows.h"

#include <array>
#include <cstring>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

namespace QuillonAdventures {
namespace {

constexpr int TexelsPerPoint = 3;

// Lengths are in steps of the grid. The middle of a seen cell lies two steps from the nearest covered point.
constexpr float SmallestPuff = 0.4f, LargestPuff = 1.8f;
// The edge of a puff is drawn in under a texel, as the walls and floors are: the mask's smooth filter only takes the
// stairs off it, at every size of the screen. A wider feather or a haze round it shows as a blurred smear of the fog
// over the clear floors.
constexpr float PuffFeather = 0.5f / TexelsPerPoint;
constexpr int PuffReach = 3;

// The large puffs sit on the corners of cells, where they hide the least. Noise keeps the scallops uneven.
float PuffRadius(glm::ivec2 point) {
    const float noise = engine::Clamp01(2.2f * engine::PerlinNoise(point.x * 0.17f, point.y * 0.17f) - 0.6f);
    const bool onCorner = (point.x & 3) == 2 && (point.y & 3) == 1;
    return engine::Lerp(SmallestPuff, LargestPuff, onCorner ? 0.55f + 0.45f * noise : 0.35f * noise);
}

// Dense inside the radius, clear past its feather, and a straight ramp across it.
float PuffOpacity(float pastRadius) { return engine::Clamp01(0.5f - pastRadius / (2 * PuffFeather)); }

}  // namespace

// A block of the mask's texels, edges included, while it is being drawn.
struct Billows::Patch {
    glm::ivec2 First, Last;
    std::vector<float>& Texels;  // row by row from the bottom, each as wide as the patch

    int Width() const { return Last.x - First.x + 1; }

    // Each texel takes the opacity of the point nearest to it, which covers three texels by three. The opacities of
    // the points run row by row, `stride` apart, from the point nearest the patch's first texel.
    void Cover(const float* points, int stride) {
        const int width = Width();
        Texels.resize(static_cast<std::size_t>(width) * (Last.y - First.y + 1));
        for (int y = First.y; y <= Last.y; ++y) {
            float* row = Texels.data() + static_cast<std::ptrdiff_t>(y - First.y) * width;
            if (y != First.y && NearestPoint(y) == NearestPoint(y - 1)) {
                std::copy_n(row - width, width, row);
                continue;
            }
            const float* point = points + (NearestPoint(y) - NearestPoint(First.y)) * stride;
            for (int x = First.x, column = NearestPoint(First.x); x <= Last.x; ++point, ++column) {
                const float opacity = *point > 0 ? *point : 0.0f;
                for (const int end = std::min(column * TexelsPerPoint + TexelsPerPoint / 2, Last.x); x <= end; ++x) {
                    row[x - First.x] = opacity;
                }
            }
        }
    }

    // Only the texels that the puff's feather reaches are visited: further out it would add nothing. A puff is never
    // stronger than its point, so it may be laid after every point has covered its texels.
    void Puff(glm::ivec2 point, float opacity) {
        const float radius = PuffRadius(point);
        const glm::ivec2 middle = point * TexelsPerPoint;
        const int fromY = std::max(middle.y - PuffTexels, First.y), toY = std::min(middle.y + PuffTexels, Last.y);
        // How far each row reaches, by its distance from the middle: less the further out it lies.
        std::array<int, PuffTexels + 1> reaches;
        for (int dy = 0, reach = PuffTexels; dy <= PuffTexels; ++dy) {
            while (reach >= 0 && PuffDistances[dy + PuffTexels][reach + PuffTexels] - radius >= PuffFeather) --reach;
            reaches[dy] = reach;
        }
        // The eight eighths of the puff are alike, so its opacity is reckoned for one of them: the texels of each row
        // that lie no further out than the row, mirrored across the diagonal and from west to east.
        std::array<std::array<float, 2 * PuffTexels + 1>, PuffTexels + 1> strengths;
        for (int dy = 0; dy <= PuffTexels; ++dy) {
            for (int dx = 0; dx <= std::min(dy, reaches[dy]); ++dx) {
                const float strength = opacity * PuffOpacity(PuffDistances[dy + PuffTexels][dx + PuffTexels] - radius);
                strengths[dy][PuffTexels + dx] = strengths[dy][PuffTexels - dx] = strength;
                strengths[dx][PuffTexels + dy] = strengths[dx][PuffTexels - dy] = strength;
            }
        }
        const int width = Width();
        for (int y = fromY; y <= toY; ++y) {
            const int dy = std::abs(y - middle.y), reach = reaches[dy];
            if (reach < 0) continue;
            const int fromX = std::max(middle.x - reach, First.x), toX = std::min(middle.x + reach, Last.x);
            float* row = Texels.data() + static_cast<std::ptrdiff_t>(y - First.y) * width + (fromX - First.x);
            const float* strength = strengths[dy].data() + PuffTexels + (fromX - middle.x);
            Strengthen(row, strength, toX - fromX + 1);
        }
    }

    // Raises each of `count` texels to its strength where that is more. Four at a time, which the compiler does at
    // once; a puff's row is at most nineteen texels wide.
    static void Strengthen(float* texels, const float* strengths, int count) {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            std::array<float, 4> raised;
            for (int k = 0; k < 4; ++k) raised[k] = std::max(texels[i + k], strengths[i + k]);
            std::copy(raised.begin(), raised.end(), texels + i);
        }
        for (; i < count; ++i) texels[i] = std::max(texels[i], strengths[i]);
    }

    // Every channel of a texel is its opacity, premultiplied white: the byte that engine::Premultiplied gives.
    void CopyTo(engine::Texture& mask) const {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(Width()) * 4);
        auto texel = Texels.begin();
        float last = -1;
        std::uint32_t channels = 0;
        for (int y = First.y; y <= Last.y; ++y) {
            for (std::size_t i = 0; i < row.size(); i += 4, ++texel) {
                // Long runs of one opacity, clear or covered, are reckoned once.
                if (*texel != last) {
                    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds
                    channels = static_cast<std::uint8_t>(engine::Clamp01(last = *texel) * 255 + 0.5f) * 0x01010101u;
                }
                std::memcpy(&row[i], &channels, 4);
            }
            mask.SetTexels(First.x, y, row);
        }
    }

    // The point whose three texels by three hold a texel, along one axis.
    static int NearestPoint(int texel) {
        const int shifted = texel + TexelsPerPoint / 2;
        return shifted >= 0 ? shifted / TexelsPerPoint : -((TexelsPerPoint - 1 - shifted) / TexelsPerPoint);
    }

    static constexpr int PuffTexels = PuffReach * TexelsPerPoint;
    using DistanceTable = std::array<std::array<float, 2 * PuffTexels + 1>, 2 * PuffTexels + 1>;

    // In steps of the grid, from a puff's middle to each texel that it may reach.
    static inline const DistanceTable PuffDistances = [] {
        DistanceTable distances;
        for (int dy = -PuffTexels; dy <= PuffTexels; ++dy) {
            for (int dx = -PuffTexels; dx <= PuffTexels; ++dx) {
                distances[dy + PuffTexels][dx + PuffTexels] =
                    std::sqrt(static_cast<float>(dx * dx + dy * dy)) / TexelsPerPoint;
            }
        }
        return distances;
    }();
};

Billows::Billows(glm::ivec2 points)
    : points_(points),
      mask_((points.x - 1) * TexelsPerPoint + 1, (points.y - 1) * TexelsPerPoint + 1, engine::Texture::Filter::Smooth,
            Colors::White) {}

std::optional<Billows::Changes> Billows::Reset() {
    changed_ = false;
    if (std::exchange(drawn_, false)) CoverDrawn();
    return std::exchange(sinceCovered_, std::nullopt);
}

void Billows::CoverDrawn() {
    const engine::ColorBytes white = engine::Premultiplied(Colors::White);
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(lastDrawn_.x - firstDrawn_.x + 1) * 4);
    for (std::size_t i = 0; i < covered.size(); ++i) covered[i] = white[i % 4];
    for (int y = firstDrawn_.y; y <= lastDrawn_.y; ++y) mask_.SetTexels(firstDrawn_.x, y, covered);
}

void Billows::PointChanged(glm::ivec2 point) {
    if (!std::exchange(changed_, true)) firstChanged_ = lastChanged_ = point;
    firstChanged_ = glm::min(firstChanged_, point);
    lastChanged_ = glm::max(lastChanged_, point);
    if (!sinceCovered_) sinceCovered_ = Changes{point, point};
    sinceCovered_->First = glm::min(sinceCovered_->First, point);
    sinceCovered_->Last = glm::max(sinceCovered_->Last, point);
}

void Billows::Redraw(std::span<const float> opacities) {
    if (!std::exchange(changed_, false)) return;

    // A change puts its neighbours on the rim or takes them off it, and their puffs reach further still.
    const glm::ivec2 first = firstChanged_ - (PuffReach + 1), last = lastChanged_ + (PuffReach + 1);
    Patch patch{first * TexelsPerPoint, last * TexelsPerPoint, texels_};

    // The opacities of the points visited, and of one more all round for their rims, are read once.
    const glm::ivec2 low = first - (PuffReach + 1), high = last + (PuffReach + 1);
    const int width = high.x - low.x + 1;
    const std::size_t size = static_cast<std::size_t>(width) * (high.y - low.y + 1);
    nearby_.resize(size);
    // Past the grid every point is covered.
    const int fromX = std::clamp(low.x, 0, points_.x), toX = std::clamp(high.x + 1, 0, points_.x);
    for (int y = low.y; y <= high.y; ++y) {
        float* row = &nearby_[static_cast<std::size_t>(y - low.y) * width];
        if (y < 0 || y >= points_.y || fromX >= toX) {
            std::fill_n(row, width, 1.0f);
            continue;
        }
        std::fill(row, row + (fromX - low.x), 1.0f);
        std::copy_n(&opacities[static_cast<std::size_t>(y) * points_.x + fromX], toX - fromX, row + (fromX - low.x));
        std::fill(row + (toX - low.x), row + width, 1.0f);
    }
    patch.Cover(&nearby_[(first.y - low.y) * width + (first.x - low.x)], width);

    // Whether a point or either of its neighbours in the row is clear, so that a point is on the rim if that holds
    // for it, the point below or the point above.
    clearBeside_.resize(size);
    for (std::size_t i = 1; i + 1 < size; ++i) {
        clearBeside_[i] = nearby_[i - 1] == 0 || nearby_[i] == 0 || nearby_[i + 1] == 0;
    }
    for (int y = first.y - PuffReach; y <= last.y + PuffReach; ++y) {
        const std::size_t start = static_cast<std::size_t>(y - low.y) * width + (first.x - PuffReach - low.x);
        const float* point = &nearby_[start];
        const std::uint8_t* clear = &clearBeside_[start];
        for (int x = first.x - PuffReach; x <= last.x + PuffReach; ++x, ++point, ++clear) {
            if (*point != 0 && (clear[-width] || clear[0] || clear[width])) patch.Puff({x, y}, *point);
        }
    }
    patch.CopyTo(mask_);

    const glm::ivec2 from = glm::max(patch.First, 0), to = glm::min(patch.Last, mask_.Texels() - 1);
    if (!std::exchange(drawn_, true)) firstDrawn_ = from, lastDrawn_ = to;
    firstDrawn_ = glm::min(firstDrawn_, from);
    lastDrawn_ = glm::max(lastDrawn_, to);
}

}  // namespace QuillonAdventures
