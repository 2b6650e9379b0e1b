#include "ui/dungeon/ResultRewardTile.h"

#include <algorithm>

#include "core/ImageRemap.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "heroes/ClassManager.h"
#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"
#include "ui/framework/controls/ViewAnimation.h"

namespace QuillonAdventures {
namespace {

constexpr float RewardPlateWidth = 800, RewardMargin = 50, HeadingHeight = 72, RewardFoot = 28, LedgerLineHeight = 47;
constexpr float SmallPicture = 110, LargePicture = 210;
constexpr std::string_view CoinIcon = "AdventureUIAtlas1,coin", JewelIcon = "AdventureUIAtlas1,gem";

ViewLabelSize RewardTextSize() { return Rules::IsSmallFormFactor() ? ViewLabelSize::Medium : ViewLabelSize::Small; }

std::string NameOnOneLine(const ActorBlueprint& blueprint) {
    return engine::ReplaceAll(engine::ReplaceAll(blueprint.GetTag("DisplayName", blueprint.Name), "\n", " "), "\r",
                              " ");
}

}  // namespace

ResultRewardTile::ResultRewardTile(ViewControlAnchor anchor, std::string resource, Vector3 offset)
    : ViewControl(anchor, offset), Resource(std::move(resource)) {}

// Each piece is put under the last, and adds to the Height.
void ResultRewardTile::Create() {
    const AdventureController& run = *AdventureController::Controller();
    Width = RewardPlateWidth;
    Height = HeadingHeight;
    if (Resource == "Gold") {
        AddHeading("Looted gold", CoinIcon);
        AddLedger(CoinIcon, {{"Class reward", run.RewardGoldCollected},
                             {"Looted from monsters", run.MonsterGoldCollected},
                             {"Looted from jars", run.JarGoldCollected},
                             {"Looted from leaves", run.LeafGoldCollected}});
    } else if (Resource == "Jewel") {
        AddHeading("Pine cones", JewelIcon);
        AddLedger(JewelIcon, {{"Looted from monsters", run.JewelsCollected}});
    } else if (const auto item = engine::AfterPrefix(Resource, "Item:")) {
        AddItem("New item found: {}!", *item);
    } else if (const auto pieces = engine::Split(Resource, ':'); pieces.size() == 3 && pieces[0] == "Award") {
        AddAward(pieces[1][0], pieces[2]);
    }
    Height += RewardFoot;
    AddElement("Plate", AssetManager::ResultsBackplatePrefab()).Require<engine::Plate>().SetSize({Width, Height});
}

void ResultRewardTile::AddHeading(std::string_view text, std::string_view icon) {
    auto& label = Add<ViewLabel>("Label", text, Medium, TopLeft, Vector3(RewardMargin, -28, -1)).SetBrown();
    label.SetFontScale(std::min(1.0f, (Width - 2 * RewardMargin) / label.Width));
    if (!icon.empty()) label.Add<ViewImage>("Image", icon, MidRight, Vector3(50, 0, 0));
}

void ResultRewardTile::AddLedger(std::string_view icon,
                                 const std::vector<AdventureController::CollectionEntry>& journal) {
    constexpr int Dashes = 26;
    constexpr float DashSpacing = 27, RuleHeight = 10;
    const auto addLine = [&](const std::string& id, const std::string& text, int amount) {
        Add<ResultRewardEntry>(id, TopLeft, text, amount, icon, Vector3(RewardMargin, -Height, -1));
        Height += LedgerLineHeight;
    };

    int lines = 0, total = 0;
    for (const auto& [message, amount] : journal) {
        if (amount < 1) continue;
        addLine(fmt::format("Entry{}", ++lines), message, amount);
        total += amount;
    }
    for (int i = 0; i < Dashes; ++i) {
        Add<ViewImage>(fmt::format("hgrid{}", i), "AdventureUIAtlas1,hgrid", TopLeft,
                       Vector3(RewardMargin + DashSpacing * i, -Height - 3, -2));
    }
    Height += RuleHeight;
    addLine("Total", "TOTAL", total);
}

// The heading has a place for the item's name.
void ResultRewardTile::AddItem(const std::string& heading, const std::string& item) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    if (!blueprint) return;
    AddHeading(engine::ReplaceAll(heading, "{}", NameOnOneLine(*blueprint)));
    AddPicture(blueprint->GetTag("Image"), SmallPicture);
    AddDescription(blueprint->GetTag("Text"), SmallPicture);
}

void ResultRewardTile::AddAward(char kind, const std::string& id) {
    switch (kind) {
        case 'J': return AddHeading("Jewels awarded!", JewelIcon);
        case 'I': return AddItem("New item available in shop: {}", id);
        case 'M': return AddVillager(id);
        case 'B':
            if (const ActorBlueprint* building = ActorFactory::FindBlueprint(id)) {
                AddHeading("New building available: " + NameOnOneLine(*building) + "!");
                AddPicture(building->GetTag("Image_Default"), LargePicture);
                AddDescription(building->GetTag("BuildingDescription"), LargePicture);
            }
            return;
        case 'S':
            if (const AbilityInfo* skill = ClassManager::AbilityByID.Find(id)) {
                AddHeading(skill->AdventuringClass + " skill unlocked: " + skill->Name + "!");
                AddPicture(skill->Icon, SmallPicture);
                AddDescription(skill->Description, SmallPicture);
            } else {
                Log::Error("Invalid skill: {}", Resource);
            }
            return;
        default: return;
    }
}

void ResultRewardTile::AddVillager(const std::string& id) {
    const ActorBlueprint* villager = ActorFactory::GetBlueprint(id);
    if (!villager) return;
    AddHeading("New villager: " + NameOnOneLine(*villager) + "!");
    const Vector3 feet{RewardMargin + SmallPicture / 2, -Height - SmallPicture + 16, -2};
    Add<ViewAnimation>("Image", villager->GetTag("Animation_Idle"), ParseImageRemap(villager->GetTag("ImageRemap")),
                       TopLeft, feet);
    AddDescription("A new villager has joined your town!", SmallPicture);
}

// Shrunk, if need be, to fit a square of that size.
void ResultRewardTile::AddPicture(std::string_view sprite, float size) {
    auto& picture = Add<ViewImage>("Image", sprite, TopLeft, Vector3(RewardMargin, -Height, -1));
    const float scale = std::min(1.0f, size / std::max(picture.Width, picture.Height));
    picture.SetScale(scale, scale);
    picture.Width = picture.Height = size;
}

// Beside the picture.
void ResultRewardTile::AddDescription(std::string_view text, float pictureSize) {
    const float x = RewardMargin + pictureSize + 30;
    auto& label =
        Add<ViewLabel>("Description", text, RewardTextSize(), TopLeft, Vector3(x, 0, -1), Width - x - RewardMargin);
    label.SetDarkBrown().Font().Align = engine::TextAlign::Left;
    const float rowHeight = std::max(pictureSize, label.Height);
    label.Offset.y = -Height - (rowHeight - label.Height) / 2;
    Height += rowHeight;
}

ResultRewardEntry::ResultRewardEntry(ViewControlAnchor anchor, std::string text, int amount, std::string_view icon,
                                     Vector3 offset)
    : ViewControl(anchor, offset), Text(std::move(text)), Amount(amount), Icon(icon) {
    Width = RewardPlateWidth - 2 * RewardMargin;
    Height = LedgerLineHeight;
}

void ResultRewardEntry::Create() {
    Add<ViewLabel>("Label", Text, RewardTextSize(), MidLeft, Vector3(0, 0, -1)).SetDarkBrown();
    Add<ViewImage>("Grid", "AdventureUIAtlas1,grid", MidRight, Vector3(-170, 11, -1));
    Add<ViewImage>("Grid2", "AdventureUIAtlas1,grid", MidRight, Vector3(-170, -12, -1));
    Add<ViewLabel>("Amount", std::to_string(Amount), RewardTextSize(), MidRight, Vector3(-50, 0, -1)).SetDarkBrown();
    Add<ViewImage>("Icon", Icon, MidRight, Vector3(0, 0, -1), 0.9f);
}

}  // namespace QuillonAdventures
