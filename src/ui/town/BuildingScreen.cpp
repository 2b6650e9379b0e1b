#include "ui/town/BuildingScreen.h"

#include <algorithm>

#include "core/blueprints/ActorFactory.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr float PlateMargin = 40;
constexpr Vector2 PictureRoom{220, 160};

}  // namespace

BorderControl& BuildingScreen::AddBuildingPlate(ViewLabelSize descriptionSize) {
    BorderControl& plate = AddDialogPlate(*this);
    AddCrossButton(plate, "BackButton", TopRight, {-15, -15, -2}, "Command-Back");
    plate.Add<ViewImage>("BuildingBackground", "TownUIAtlas1,deco_bg", TopLeft, Vector3(PlateMargin, -PlateMargin, -2))
        .Add<ViewImage>("Building", ViewControl::BlankSprite, MidCenter, Vector3(0, 0, -1));
    plate.Add<ViewLabel>("JobText", "", Medium, TopLeft, Vector3(300, -40, -2)).SetBrown();
    plate.Add<ViewLabel>("JobText2", "", Medium, TopLeft, Vector3(300, -80, -2)).SetDarkBrown();
    plate.Add<ViewLabel>("JobText3", "", Medium, TopLeft, Vector3(300, -120, -2)).SetDarkBrown();
    plate.Add<ViewLabel>("JobText4", "", descriptionSize, TopLeft, Vector3(PlateMargin, -215, -2)).SetDarkBrown();
    plate.Child<ViewLabel>("JobText4").Font().Align = engine::TextAlign::Left;
    plate.Add<ViewLabel>("JobText5", "", Medium, BotCenter, Vector3(0, 120, -2)).SetBrown();
    return plate;
}

void BuildingScreen::ShowBuilding(std::string_view blueprint, std::string_view title, std::string_view subtitle,
                                  std::string_view description) {
    CentreDialogPlate(*this, ScreenPercentage);
    Plate().Child<ViewLabel>("JobText").SetText(title);
    Plate().Child<ViewLabel>("JobText2").SetText(subtitle);
    Plate().Child<ViewLabel>("JobText4").SetWrappedText(description, Plate().Width - 2 * PlateMargin);

    const ActorBlueprint* record = ActorFactory::FindBlueprint(blueprint);
    auto& picture = Plate()["BuildingBackground"].Child<ViewImage>("Building");
    picture.SetImage(record ? record->GetTag("Image_Default", ViewControl::BlankSprite) : ViewControl::BlankSprite);
    const float fit = std::min({1.0f, PictureRoom.x / picture.Width, PictureRoom.y / picture.Height});
    picture.SetScale(fit, fit);
}

void BuildingScreen::GiveUp(std::string_view reason) {
    Log::Warning("Cannot open {}: {}", ViewID, reason);
    After(0, [this] { Manager->SetView("Town"); });
}

void BuildingScreen::ViewLayout(bool /*resized*/) { CentreDialogPlate(*this, ScreenPercentage); }

bool BuildingScreen::OnTap(Vector2 /*position*/) {
    OnCommand("Back");
    return true;
}

}  // namespace QuillonAdventures
