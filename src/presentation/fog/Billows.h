#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Texture.h"

namespace QuillonAdventures {

// The mask of the fog of war, finer than the grid of points that it is drawn from. Covered points beside a clearing
// swell into round puffs with a crisp edge, so that the fog billows over the last seen cells in scallops along them.
class Billows {
public:
    explicit Billows(glm::ivec2 points);

    engine::Texture& Mask() { return mask_; }
    glm::ivec2 Points() const { return points_; }

    // The points that have changed since the mask was made or last covered, edges included.
    struct Changes {
        glm::ivec2 First, Last;
    };

    // Covers every point again, as a new mask is: only what was drawn since is painted over. Gives the points that
    // had changed, if any did, so that whoever keeps the opacities can put back only those.
    std::optional<Changes> Reset();

    void PointChanged(glm::ivec2 point);
    // Redraws around the points that have changed. The opacities run row by row from the bottom.
    void Redraw(std::span<const float> opacities);

private:
    struct Patch;

    void CoverDrawn();

    const glm::ivec2 points_;
    engine::Texture mask_;
    bool changed_ = false;
    glm::ivec2 firstChanged_, lastChanged_;  // since the last redraw
    std::optional<Changes> sinceCovered_;
    bool drawn_ = false;
    glm::ivec2 firstDrawn_, lastDrawn_;      // texels
    std::vector<float> nearby_;              // the opacities around a redrawn patch
    std::vector<std::uint8_t> clearBeside_;  // for each of them
    std::vector<float> texels_;              // of the patch
};

}  // namespace QuillonAdventures
