/*
 * Builds and fills the plate that building dialogs share. AddBuildingPlate creates the controls
 * with empty text and a blank picture; ShowBuilding later finds them by id, so the ids in both
 * must agree and the plate must exist first. A derived view may move the controls and set
 * pictureZoom_ between the two calls. GiveUp and a tap both lead away from the dialog.
 */
#include "ui/town/BuildingScreen.h"

#include <algorithm>

#include "core/blueprints/ActorFactory.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr Vector2 NarrowestScreen{1024, 768};
constexpr float HeadingLeft = 300;
constexpr float CrossButtonRoom = 125;
constexpr Vector2 PictureRoom{220, 160};

}  // namespace

BorderControl& BuildingScreen::AddBuildingPlate() {
    BorderControl& plate = AddDialogPlate(*this);
    plate.SetSize(NarrowestScreen.x * ScreenPercentage, NarrowestScreen.y * ScreenPercentage);
    AddCrossButton(plate, "BackButton", TopRight, {-15, -15, -2}, "Command-Back");
    plate.Add<ViewImage>("BuildingBackground", "TownUIAtlas1,deco_bg", TopLeft, Vector3(PlateMargin, -PlateMargin, -2))
        .Add<ViewImage>("Building", ViewControl::BlankSprite, MidCenter, Vector3(0, 0, -1));
    plate.Add<ViewLabel>("JobText", "", Medium, TopLeft, Vector3(HeadingLeft, -40, -2)).SetBrown();
    plate.Add<ViewLabel>("JobText2", "", Medium, TopLeft, Vector3(HeadingLeft, -80, -2)).SetDarkBrown();
    plate.Add<ViewLabel>("JobText3", "", Medium, TopLeft, Vector3(HeadingLeft, -120, -2)).SetDarkBrown();
    plate.Add<ViewLabel>("JobText4", "", Medium, TopLeft, Vector3(PlateMargin, -215, -2)).SetDarkBrown();
    plate.Child<ViewLabel>("JobText4").Font().Align = engine::TextAlign::Left;
    plate.Add<ViewLabel>("JobText5", "", Medium, BotCenter, Vector3(0, 120, -2)).SetBrown();
    plate.Add<ViewImage>("Garland", "TownUIAtlas1,garland", TopLeft, Vector3(HeadingLeft, -140, -1));
    return plate;
}

void BuildingScreen::ShowBuilding(std::string_view blueprint, std::string_view title, std::string_view subtitle,
                                  std::string_view description) {
    // Back to full size before measuring, or a shrink made for a longer title would stay on.
    auto& heading = Plate().Child<ViewLabel>("JobText").SetFontScale(1);
    heading.SetText(title);
    const float room = Plate().Width - HeadingLeft - CrossButtonRoom;
    // On a plate 665.6 wide the room is 665.6 - 300 - 125 = 240.6, so a heading 300 wide is scaled
    // to about 0.8. One that fits keeps scale 1.
    if (heading.Width > room) heading.SetFontScale(room / heading.Width);
    Plate().Child<ViewLabel>("JobText2").SetText(subtitle);
    Plate().Child<ViewLabel>("JobText4").SetWrappedText(description, Plate().Width - 2 * PlateMargin);

    const ActorBlueprint* record = ActorFactory::FindBlueprint(blueprint);
    auto& frame = Plate().Child<ViewImage>("BuildingBackground").SetScale(pictureZoom_, pictureZoom_);
    auto& picture = frame.Child<ViewImage>("Building");
    picture.SetImage(record ? record->GetTag("Image_Default", ViewControl::BlankSprite) : ViewControl::BlankSprite);
    // Shrinks a large picture to its room but does not enlarge a small one beyond the zoom: 440 by
    // 200 gives min(1, 0.5, 0.8) = 0.5, and with a zoom of 1.55 a scale of 0.775.
    const float fit = pictureZoom_ * std::min({1.0f, PictureRoom.x / picture.Width, PictureRoom.y / picture.Height});
    picture.SetScale(fit, fit);
}

void BuildingScreen::GiveUp(std::string_view reason) {
    Log::Warning("Cannot open {}: {}", ViewID, reason);
    After(0, [this] { Manager->SetView("Town"); });
}

bool BuildingScreen::OnTap(Vector2 /*position*/) {
    // The tap counts as handled whatever OnCommand answers.
    OnCommand("Back");
    return true;
}

}  // namespace QuillonAdventures
