#include "ui/town/LevelScreens.h"

#include "core/Actor.h"
#include "heroes/ClassManager.h"
#include "presentation/SpriteManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/BuildingParts.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr float LevelColumnWidth = 80;
constexpr float AbilityIconScale = 0.5f;

float LevelColumnCentre(int level) { return LevelColumnWidth * level + 20; }

}  // namespace

LevelScreen::LevelScreen(const std::string& jobCommand, const char* backTo, int levels, int firstOptionLevel)
    : JobScreen(jobCommand, {0.9f, "Level Up", "Training... ", backTo}),
      levels_(levels),
      firstOptionLevel_(firstOptionLevel) {}

std::vector<std::string> LevelScreen::KeysOfLevel(int level) const {
    const std::string number = std::to_string(level);
    if (level < firstOptionLevel_) return {number};
    return {number + "A", number + "B"};
}

void LevelScreen::CreateControls() {
    JobScreen::CreateControls();
    // Puts a control's middle on a column.
    const auto centre = [](ViewControl& control, int level) {
        control.Offset.x = LevelColumnCentre(level) - control.Width / 2;
    };

    Plate().Add<ViewImage>("LevelArrow", "TownUIAtlas1,levelarrow", TopLeft, Vector3(0, -212, -1));
    for (int level = 1; level <= levels_; ++level) {
        const std::string number = std::to_string(level);
        centre(Plate().Add<ViewLabel>("AbilityText_" + number, number, Small, TopLeft, Vector3(0, -250, -1)).SetBrown(),
               level);

        const auto keys = KeysOfLevel(level);
        float y = keys.size() == 1 ? -312 : -280;
        for (const auto& key : keys) {
            auto& button =
                Plate().Add<ButtonControl>("Ability_" + key, "AdventureUIAtlas1,icon_skill_button", TopLeft,
                                           Vector3(0, y, -1), "Command-ViewAbility:" + key, AbilityIconScale);
            button.Add<ViewImage>("Icon", ViewControl::BlankSprite, MidCenter, Vector3(0, 0, -1), AbilityIconScale);
            centre(button, level);
            y -= 64;
        }
    }
}

void LevelScreen::SetAbilityIcon(std::string_view id, std::string_view icon) {
    Plate()["Ability_" + std::string(id)].Child<ViewImage>("Icon").SetImage(icon.empty() ? ViewControl::BlankSprite
                                                                                         : icon);
}

bool LevelScreen::ShowJob() {
    ClassBuildingPart = TownController::Instance->LastMenuActor->GetPart<ClassBuilding>();
    if (!ClassBuildingPart) return false;

    ShowBuilding(Building, Subject(), fmt::format("Level {}", Level()), "");
    ViewControl& arrow = Plate()["LevelArrow"];
    arrow.Offset.x = LevelColumnCentre(Level()) - arrow.Width / 2;
    for (int level = 1; level <= levels_; ++level) {
        for (const auto& key : KeysOfLevel(level)) SetAbilityIcon(key, FindAbility(key).value_or(Ability{}).Icon);
    }
    return true;
}

bool LevelScreen::OnCommand(std::string_view command) {
    if (JobProperties && engine::Contains(command, "ViewAbility")) {
        if (const auto ability = FindAbility(CommandArgument(command)))
            Manager->ShowDialog(ability->Description, ability->Name);
        return false;
    }
    return JobScreen::OnCommand(command);
}

std::string BuildingDetailsView::Subject() const { return ClassBuildingPart->Building; }

int BuildingDetailsView::Level() const { return BuildingManager::GetBuildingLevel(Subject()); }

std::optional<LevelScreen::Ability> BuildingDetailsView::FindAbility(std::string_view key) const {
    const BuildingInfo* building = BuildingManager::Building.Find(Subject());
    const BuildingAbilityInfo* info = building ? building->Abilities.Find(key) : nullptr;
    if (!info) return std::nullopt;
    return Ability{info->Name, info->Icon, info->Description};
}

ClassDetailsView::ClassDetailsView() : LevelScreen(JobCommand, "Town", 10, ClassManager::FirstOptionLevel) {}

std::string ClassDetailsView::Subject() const { return ClassBuildingPart->Class; }

int ClassDetailsView::Level() const { return ClassManager::GetClassLevel(Subject()); }

std::optional<LevelScreen::Ability> ClassDetailsView::FindAbility(std::string_view key) const {
    const ClassInfo* heroClass = ClassManager::Class.Find(Subject());
    const AbilityInfo* info = heroClass ? heroClass->Abilities.Find(key) : nullptr;
    if (!info) return std::nullopt;
    return Ability{info->Name, info->Icon, info->Description};
}

}  // namespace QuillonAdventures
