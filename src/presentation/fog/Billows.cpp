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
constexpr float PuffFeather = 0.36f;
constexpr float HazeWidth = 1.2f, HazeOpacity = 0.3f;
constexpr int PuffReach = 3;

// The large puffs sit on the corners of cells, where they hide the least. Noise keeps the scallops uneven.
float PuffRadius(glm::ivec2 point) {
    const float noise = engine::Clamp01(2.2f * engine::PerlinNoise(point.x * 0.17f, point.y * 0.17f) - 0.6f);
    const bool onCorner = (point.x & 3) == 2 && (point.y & 3) == 1;
    return engine::Lerp(SmallestPuff, LargestPuff, onCorner ? 0.55f + 0.45f * noise : 0.35f * noise);
}

// A dense heart, and around it a thin haze.
float PuffOpacity(float pastRadius) {
    if (pastRadius >= HazeWidth) return 0;
    const float heart = 1 - glm::smoothstep(-PuffFeather, PuffFeather, pastRadius);
    return engine::Lerp(HazeOpacity * (1 - glm::smoothstep(0.0f, HazeWidth, pastRadius)), 1.0f, heart);
}

}  // namespace

// A block of the mask's texels, edges included, while it is being drawn.
struct Billows::Patch {
    glm::ivec2 First, Last;
    std::vector<float> Texels = std::vector<float>((Last.x - First.x + 1) * (Last.y - First.y + 1));

    // Visits the texels within `reach` of `middle`.
    template <class Visit>
    void Around(glm::ivec2 middle, int reach, Visit visit) {
        const glm::ivec2 from = glm::max(middle - reach, First), to = glm::min(middle + reach, Last);
        for (int y = from.y; y <= to.y; ++y) {
            float* row = Texels.data() + (y - First.y) * (Last.x - First.x + 1);
            for (int x = from.x; x <= to.x; ++x) visit(x - middle.x, y - middle.y, row[x - First.x]);
        }
    }

    void Cover(glm::ivec2 point, float opacity) {
        Around(point * TexelsPerPoint, TexelsPerPoint / 2,
               [&](int, int, float& texel) { texel = std::max(texel, opacity); });
    }

    // Only the texels that the puff's haze reaches are visited: further out it would add nothing.
    void Puff(glm::ivec2 point, float opacity) {
        const float radius = PuffRadius(point);
        const glm::ivec2 middle = point * TexelsPerPoint;
        const int fromY = std::max(middle.y - PuffTexels, First.y), toY = std::min(middle.y + PuffTexels, Last.y);
        // How far each row reaches, by its distance from the middle: less the further out it lies. The four quarters
        // are alike, so the puff's opacity is reckoned for one of them.
        std::array<int, PuffTexels + 1> reaches;
        std::array<std::array<float, PuffTexels + 1>, PuffTexels + 1> strengths;
        for (int dy = 0, reach = PuffTexels; dy <= PuffTexels; ++dy) {
            const auto& distances = PuffDistances[dy + PuffTexels];
            while (reach >= 0 && distances[reach + PuffTexels] - radius >= HazeWidth) --reach;
            reaches[dy] = reach;
            for (int dx = 0; dx <= reach; ++dx) {
                strengths[dy][dx] = opacity * PuffOpacity(distances[dx + PuffTexels] - radius);
            }
        }
        const int width = Last.x - First.x + 1;
        for (int y = fromY; y <= toY; ++y) {
            const int dy = std::abs(y - middle.y), reach = reaches[dy];
            if (reach < 0) continue;
            float* row = Texels.data() + (y - First.y) * width;
            const int toX = std::min(middle.x + reach, Last.x);
            for (int x = std::max(middle.x - reach, First.x); x <= toX; ++x) {
                float& texel = row[x - First.x];
                if (texel < opacity) texel = std::max(texel, strengths[dy][std::abs(x - middle.x)]);
            }
        }
    }

    // Every channel of a texel is its opacity, premultiplied white.
    void CopyTo(engine::Texture& mask) const {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(Last.x - First.x + 1) * 4);
        auto texel = Texels.begin();
        float last = -1;
        engine::ColorBytes bytes{};
        for (int y = First.y; y <= Last.y; ++y) {
            for (std::size_t i = 0; i < row.size(); i += 4, ++texel) {
                if (*texel != last) bytes = engine::Premultiplied(Colors::White.WithAlpha(last = *texel));
                std::memcpy(&row[i], bytes.data(), 4);
            }
            mask.SetTexels(First.x, y, row);
        }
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

void Billows::Reset() {
    changed_ = false;
    if (!std::exchange(drawn_, false)) return;
    const engine::ColorBytes white = engine::Premultiplied(Colors::White);
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(lastDrawn_.x - firstDrawn_.x + 1) * 4);
    for (std::size_t i = 0; i < covered.size(); ++i) covered[i] = white[i % 4];
    for (int y = firstDrawn_.y; y <= lastDrawn_.y; ++y) mask_.SetTexels(firstDrawn_.x, y, covered);
}

void Billows::PointChanged(glm::ivec2 point) {
    if (!std::exchange(changed_, true)) firstChanged_ = lastChanged_ = point;
    firstChanged_ = glm::min(firstChanged_, point);
    lastChanged_ = glm::max(lastChanged_, point);
}

float Billows::OpacityOf(glm::ivec2 point, std::span<const float> opacities) const {
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < points_.x && point.y < points_.y;
    return inside ? opacities[point.x + point.y * points_.x] : 1;
}

void Billows::Redraw(std::span<const float> opacities) {
    if (!std::exchange(changed_, false)) return;

    // A change puts its neighbours on the rim or takes them off it, and their puffs reach further still.
    const glm::ivec2 first = firstChanged_ - (PuffReach + 1), last = lastChanged_ + (PuffReach + 1);
    Patch patch{first * TexelsPerPoint, last * TexelsPerPoint};

    // The opacities of the points visited, and of one more all round for their rims, are read once.
    const glm::ivec2 low = first - (PuffReach + 1), high = last + (PuffReach + 1);
    const int width = high.x - low.x + 1;
    nearby_.resize(static_cast<std::size_t>(width) * (high.y - low.y + 1));
    for (int y = low.y, i = 0; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) nearby_[i++] = OpacityOf({x, y}, opacities);
    }
    const auto isOnRim = [&](const float* point) {
        for (const float* row : {point - width, point, point + width}) {
            if (row[-1] == 0 || row[0] == 0 || row[1] == 0) return true;
        }
        return false;
    };
    for (int y = first.y - PuffReach; y <= last.y + PuffReach; ++y) {
        const float* point = &nearby_[(y - low.y) * width + (first.x - PuffReach - low.x)];
        for (int x = first.x - PuffReach; x <= last.x + PuffReach; ++x, ++point) {
            const float opacity = *point;
            if (opacity == 0) continue;
            patch.Cover({x, y}, opacity);
            if (isOnRim(point)) patch.Puff({x, y}, opacity);
        }
    }
    patch.CopyTo(mask_);

    const glm::ivec2 from = glm::max(patch.First, 0), to = glm::min(patch.Last, mask_.Texels() - 1);
    if (!std::exchange(drawn_, true)) firstDrawn_ = from, lastDrawn_ = to;
    firstDrawn_ = glm::min(firstDrawn_, from);
    lastDrawn_ = glm::max(lastDrawn_, to);
}

}  // namespace QuillonAdventures
