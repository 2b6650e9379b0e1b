/*
 * Builds an achievement's row: name and check box first, then lines for its awards while the goal
 * is still open. Functions that touch no controls turn an award code into text, icon and size, and
 * the class then places the result by its index. An empty result stands for a code that names
 * something unknown and ends in a logged warning instead of a line. The row's height is final once
 * Create has run.
 */
#include "frontend/AchivementControl.h"

#include <optional>

#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "heroes/ClassManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

constexpr float AwardLineHeight = 35;

struct AwardLine {
    std::string Text;
    // A view, not a copy: what it points at must outlive the line, as the string literals given
    // below do. Empty means no icon.
    std::string_view Icon = {};
    bool GrowsOnPhones = false;
};

std::optional<AwardLine> DescribeSkillAward(const std::string& id) {
    const AbilityInfo* ability = ClassManager::AbilityByID.Find(id);
    if (!ability) return {};
    // A skill without a parent is named alone. An upgrade needs its parent's name too, so a parent
    // that cannot be found makes the whole award unknown.
    if (ability->Parent.empty()) return AwardLine{"Unlock skill: " + ability->Name};
    const AbilityInfo* parent = ClassManager::AbilityByID.Find(ability->Parent);
    if (!parent) return {};
    return AwardLine{fmt::format("Unlock skill upgrade: {}: {}", parent->Name, ability->Name)};
}

// Nothing when the code names something that does not exist.
std::optional<AwardLine> DescribeAward(const std::string& code, const std::string& dungeonID) {
    if (code == "J") {
        const DungeonBlueprint* dungeon = DungeonFactory::Find(dungeonID);
        if (!dungeon) return {};
        return AwardLine{std::to_string(dungeon->WinJewel.Roll()), "AdventureUIAtlas1,gem", true};
    }
    if (const auto amount = engine::AfterPrefix(code, "G:")) return AwardLine{*amount, "AdventureUIAtlas1,coin", true};
    if (const auto ability = engine::AfterPrefix(code, "S:")) return DescribeSkillAward(*ability);
    if (const auto building = engine::AfterPrefix(code, "B:")) return AwardLine{"New building: " + *building};
    if (!code.starts_with("I:") && !code.starts_with("M:")) return AwardLine{code};

    // Just "I:" and "M:" codes get this far, so there are two characters to cut off: "M:Goat"
    // looks up "Goat".
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(code.substr(2));
    if (!blueprint) return {};
    if (code.starts_with("I:")) return AwardLine{"Unlock item: " + blueprint->GetTag("DisplayName")};
    return AwardLine{"New villager: " + blueprint->GetTag("DisplayName", blueprint->Name), {}, true};
}

}  // namespace

void AchivementControl::Create() {
    const bool phone = Rules::IsSmallFormFactor();
    const bool done = AchivementManager::IsDone(Info);
    Width = 200;
    Height = 50;
    Add<ViewLabel>("Label", Info.DisplayName(), phone ? Medium : Small, TopLeft, Vector3(40, phone ? 5 : 0, -2))
        .SetBrown();
    Add<ViewImage>("CheckBox", "BaseAtlas1,checkbox", TopLeft, Vector3(0, 0, -3));
    Add<ViewImage>("Check", done ? "BaseAtlas1,check" : BlankSprite, TopLeft, Vector3(0, 0, -4));
    if (done) return;

    int index = 0;
    for (const std::string& code : Info.AwardCodes()) {
        // The index and the height move on even for an unknown award, so two codes always give 50
        // + 2 * 35 = 120.
        AddAwardLine(index++, code);
        Height += AwardLineHeight;
    }
}

void AchivementControl::AddAwardLine(int index, const std::string& code) {
    const std::optional<AwardLine> line = DescribeAward(code, Info.Dungeon());
    if (!line) {
        Log::Warning("The achievement {} has the unknown award {}", Info.ID, code);
        return;
    }
    const std::string id = fmt::format("Award{}", index);
    // The first line sits at -40, the second at -75.
    const float y = -40 - AwardLineHeight * index;
    const ViewLabelSize size = line->GrowsOnPhones && Rules::IsSmallFormFactor() ? Medium : Small;
    // The text starts at 60, or at 100 when an icon takes that place.
    Add<ViewLabel>(id, line->Text, size, TopLeft, Vector3(line->Icon.empty() ? 60 : 100, y, -2)).SetBrown();
    if (!line->Icon.empty()) Add<ViewImage>(id + "Icon", line->Icon, TopLeft, Vector3(60, y, -2));
}

}  // namespace QuillonAdventures
