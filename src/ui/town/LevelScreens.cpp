/*
 * Draws a row of pennants, one per level, with the abilities each brings, on top of the ordinary
 * job screen. CreateControls builds the columns once with blank icons; ShowJob fills them at each
 * entry for the building at hand. The derived classes only say what is levelled, how far it has
 * come and where its abilities are looked up. Those answers rest on ClassBuildingPart, which
 * ShowJob sets first.
 */
#include "ui/town/LevelScreens.h"

#include "core/Actor.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/BuildingParts.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr float LevelRowWidth = 820;
constexpr float RodTop = -222;
constexpr float AbilityIconScale = 0.62f;
constexpr float AbilityStep = 70;
constexpr std::string_view PlainPennant = "TownUIAtlas1,level_pennant";
constexpr std::string_view ReachedPennant = "TownUIAtlas1,level_pennant_reached";

}  // namespace

LevelScreen::LevelScreen(const std::string& jobCommand, const char* backTo, int levels, int firstOptionLevel)
    : JobScreen(jobCommand, {0.9f, "Level Up", "Training... ", backTo}),
      levels_(levels),
      firstOptionLevel_(firstOptionLevel) {}

// With options from level 3, level 2 gives "2" and level 3 gives "3A" and "3B". The same keys name
// the controls, travel in the commands and find the abilities, so all three must agree.
std::vector<std::string> LevelScreen::KeysOfLevel(int level) const {
    const std::string number = std::to_string(level);
    if (level < firstOptionLevel_) return {number};
    return {number + "A", number + "B"};
}

void LevelScreen::CreateControls() {
    // The base makes the plate, which everything below is added to.
    JobScreen::CreateControls();
    Plate().Add<ViewImage>("LevelRod", "TownUIAtlas1,level_rod", TopCenter, Vector3(0, RodTop, -1));
    Plate().Add<ViewImage>("LevelArrow", "TownUIAtlas1,levelarrow", TopCenter, Vector3(0, RodTop + 22, -4));
    for (int level = 1; level <= levels_; ++level) AddLevelColumn(level);
}

// Spreads the columns evenly about the middle. Five levels stand 164 apart, from -328 through 0 to
// 328; ten stand 82 apart, from -369 to 369.
float LevelScreen::ColumnCentre(int level) const { return (level - (levels_ + 1) / 2.0f) * LevelRowWidth / levels_; }

// A pennant that hangs from the rod, with the level's number over its one or two abilities.
void LevelScreen::AddLevelColumn(int level) {
    const std::string number = std::to_string(level);
    const float x = ColumnCentre(level);
    Plate().Add<ViewImage>("Pennant_" + number, PlainPennant, TopCenter, Vector3(x, RodTop - 2, -2));
    Plate().Add<ViewLabel>("AbilityText_" + number, number, Small, TopCenter, Vector3(x, RodTop - 24, -3));
    const auto keys = KeysOfLevel(level);
    // A single ability is lowered by half a step to the middle of where a pair would be: -313,
    // between -278 and -348.
    float y = RodTop - 56 - (keys.size() == 1 ? AbilityStep / 2 : 0);
    for (const auto& key : keys) {
        Plate()
            .Add<ButtonControl>("Ability_" + key, "AdventureUIAtlas1,icon_skill_button", TopCenter, Vector3(x, y, -3),
                                "Command-ViewAbility:" + key, AbilityIconScale)
            .Add<ViewImage>("Icon", ViewControl::BlankSprite, MidCenter, Vector3(0, 0, -1), AbilityIconScale);
        y -= AbilityStep;
    }
}

// The key must belong to a column that was made. An empty icon is replaced by the blank sprite,
// which also wipes what an earlier building left there.
void LevelScreen::SetAbilityIcon(std::string_view id, std::string_view icon) {
    Plate()["Ability_" + std::string(id)].Child<ViewImage>("Icon").SetImage(icon.empty() ? ViewControl::BlankSprite
                                                                                         : icon);
}

bool LevelScreen::ShowJob() {
    // EnterView has already made sure that there is a building. Subject and Level read this part,
    // so it must be set before either is called.
    ClassBuildingPart = TownController::Instance->LastMenuActor->GetPart<ClassBuilding>();
    // False makes EnterView give up with a message instead of showing an empty screen.
    if (!ClassBuildingPart) return false;

    ShowBuilding(Building, Subject(), fmt::format("Level {}", Level()), "");
    // A level of 0 points at the first column, and one beyond the row at the last. The new offset
    // takes effect in the layout at the end of EnterView.
    Plate()["LevelArrow"].Offset.x = ColumnCentre(std::clamp(Level(), 1, levels_));
    for (int level = 1; level <= levels_; ++level) {
        Plate()
            .Child<ViewImage>(fmt::format("Pennant_{}", level))
            .SetImage(level <= Level() ? ReachedPennant : PlainPennant);
        // A key without an ability yields an empty icon, so its button stays but shows nothing.
        for (const auto& key : KeysOfLevel(level)) SetAbilityIcon(key, FindAbility(key).value_or(Ability{}).Icon);
    }
    return true;
}

bool LevelScreen::OnCommand(std::string_view command) {
    // Caught before the base sees it. An ability that is not found opens no dialog.
    if (JobProperties && engine::Contains(command, "ViewAbility")) {
        if (const auto ability = FindAbility(CommandArgument(command)))
            Manager->ShowDialog(ability->Description, ability->Name);
        return false;
    }
    return JobScreen::OnCommand(command);
}

std::string BuildingDetailsView::Subject() const { return ClassBuildingPart->Building; }

// The building is the subject here; ClassDetailsView below takes the class from the same part, so
// one actor can serve both screens.
int BuildingDetailsView::Level() const { return BuildingManager::GetBuildingLevel(Subject()); }

std::optional<LevelScreen::Ability> BuildingDetailsView::FindAbility(std::string_view key) const {
    // Either lookup may come back null, for the building or for the key, and both end as no
    // ability.
    const BuildingInfo* building = BuildingManager::Building.Find(Subject());
    const BuildingAbilityInfo* info = building ? building->Abilities.Find(key) : nullptr;
    if (!info) return std::nullopt;
    return Ability{info->Name, info->Icon, info->Description};
}

// Ten levels are shown, and the pairs of options begin where ClassManager says they do.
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
