#pragma once

#include "ui/framework/ViewControl.h"

namespace engine {
class Sprite;
}

namespace QuillonAdventures {

// The experience bar, in four quarters across the top of the screen. It flashes at a gain, and stays full and
// pulsing while there is a point to spend.
class XPControl : public ViewControl {
public:
    // The bar itself reaches beyond both margins, into the corner pieces of the top bar.
    XPControl(float leftMargin, float rightMargin, float backgroundLeftMargin);

    void Create() override;
    void Layout() override;
    void Update() override;
    void Disable() override;

    void SetBarPercent(float share);
    void Pulse() { stabPulse_ = StabSeconds; }

private:
    static constexpr float StabSeconds = 0.5f;

    void AddPiece(const std::string& id, std::string_view sprite, std::string_view highlight);
    void PlacePiece(const std::string& id, float x, float width) const;
    void SetShine(float alpha) const;

    float LeftMargin_, RightMargin_, BackgroundLeftMargin_;
    float percent_ = 0;
    float stabPulse_ = 0;
    int lastXP_ = 0;
};

}  // namespace QuillonAdventures
