#include "ui/dungeon/Compass.h"

#include "engine/scene/Collider.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr float RingRadius = 121, RingMargin = 28, ArrowDistance = 0.92f * RingRadius, FarAway = 10000;

struct CompassPoint {
    const char* Name;
    float x, y;
    float Degrees = 0;
};

constexpr CompassPoint RingQuarters[] = {{"NW", -1, 1}, {"NE", 1, 1}, {"SW", -1, -1}, {"SE", 1, -1}};
constexpr CompassPoint Arrows[] = {{"N", 0, 1, 0}, {"S", 0, -1, 180}, {"W", -1, 0, 90}, {"E", 1, 0, -90}};

// A control without a size has its centre at its offset, whatever picture it shows.
void PinByCentre(ViewControl& control) { control.Width = control.Height = 0; }

// The arrows ride on the centre button, and so wobble with it.
void Mount(const ViewControl& control, const ViewControl& centre, const CompassPoint& point, float distance, float z) {
    const engine::Object face = control.Element("ButtonFace");
    face.SetParent(centre.Element("ButtonFace"), {point.x * distance, point.y * distance, z});
    face.SetLocalAngles({0, 0, point.Degrees});
}

}  // namespace

void Compass::AddTo(View& view) const {
    // Held by the right corner in either hand: the left hand's compass is carried across the screen to its corner.
    constexpr ViewControlAnchor corner = View::BotRight;
    constexpr float LeftHandInset = 300;
    const float inset = (RingRadius + RingMargin) * Scale;
    const float across = OnLeft && !OffScreen ? ViewControl::ScreenWidth() - LeftHandInset * Scale : 0;
    const Vector3 middle{-inset - across + (OffScreen ? FarAway : 0), inset, 0};

    for (const CompassPoint& quarter : RingQuarters) {
        const Vector3 offset = middle + Vector3(quarter.x, quarter.y, 0) * (RingRadius * Scale / 2);
        auto& piece = view.Add<ViewImage>(std::string("Move") + quarter.Name, "AdventureUIAtlas1,directions_circle",
                                          corner, offset);
        piece.Sprite().Scale = {-quarter.x * Scale, quarter.y * Scale};
        PinByCentre(piece);
    }

    auto& centre = view.Add<ButtonControl>("Wait", "AdventureUIAtlas1,button_wait", corner, middle + Vector3(0, 0, -1),
                                           CentreCommand);
    PinByCentre(centre.SetScale(CentreScale, CentreScale));

    for (const CompassPoint& point : Arrows) {
        const std::string id = fmt::format("Arrow{}1", point.Name);
        auto& arrow = view.Add<ButtonControl>(id, "AdventureUIAtlas1,directions_arrow", corner, middle,
                                              ArrowCommand + point.Name);
        arrow.SetScale(Scale, Scale);
        // A thumb does not aim well.
        arrow.Element("ButtonFace").Require<engine::Collider>().SetBox(2.0f * Vector2(arrow.Width, arrow.Height));
        Mount(arrow, centre, point, ArrowDistance * Scale, -2);
        if (!Glows) continue;
        auto& glow = view.Add<ViewImage>(id + "Glow", "AdventureUIAtlas1,arrow_glow", corner, middle);
        Mount(glow.SetScale(Scale, Scale), centre, point, ArrowDistance * Scale, -1);
    }
}

}  // namespace QuillonAdventures
