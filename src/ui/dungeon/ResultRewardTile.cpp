/*
 * Draws one reward of a finished run on a plate, as a ledger of sums or as a heading with a
 * picture and text. Create reads the kind from the Resource string and passes it to AddLedger,
 * AddItem or AddAward, which add their parts and raise Height to make room. The plate is made
 * last, at the final height. Helpers that fit pictures and descriptions measure against Height
 * too, so it has to be raised before they are called. ResultRewardEntry draws a single ledger
 * line.
 */
#include "ui/dungeon/ResultRewardTile.h"

#include <algorithm>

#include "core/ImageRemap.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "heroes/ClassManager.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "ui/framework/Controls.h"
#include "ui/framework/controls/ViewAnimation.h"

namespace QuillonAdventures {
namespace {

// A plate starts this size, and each kind of reward makes it taller by a fixed amount.
constexpr float RewardPlateWidth = 800, RewardPlateHeight = 100;
// A ledger grows by 50 for each line and 100 for its foot, so with two lines the plate is 100 + 2
// * 50 + 100 = 300 high.
constexpr float LedgerLineStep = 47, LedgerLineGrowth = 50, LedgerFootGrowth = 100;
constexpr float ItemGrowth = 50, BuildingGrowth = 300, SkillGrowth = 300, VillagerGrowth = 200;
constexpr float LargestPictureScale = 1.5f;
constexpr std::string_view CoinIcon = "AdventureUIAtlas1,coin", JewelIcon = "AdventureUIAtlas1,gem";

bool IsSmall() { return Rules::IsSmallFormFactor(); }
ViewLabelSize RewardTextSize() { return IsSmall() ? ViewLabelSize::Medium : ViewLabelSize::Small; }
// Small screens use the larger text, so their heading starts higher.
float HeadingY() { return IsSmall() ? -15 : -23; }

// Falls back to the blueprint's own name. Line breaks become spaces, because a heading is sized as
// a single line.
std::string NameOnOneLine(const ActorBlueprint& blueprint) {
    return engine::ReplaceAll(engine::ReplaceAll(blueprint.GetTag("DisplayName", blueprint.Name), "\n", " "), "\r",
                              " ");
}

}  // namespace

ResultRewardTile::ResultRewardTile(ViewControlAnchor anchor, std::string resource, Vector3 offset)
    : ViewControl(anchor, offset), Resource(std::move(resource)) {}

void ResultRewardTile::Create() {
    const AdventureController& run = *AdventureController::Controller();
    Width = RewardPlateWidth;
    Height = RewardPlateHeight;
    if (Resource == "Gold") {
        AddIcon(AddHeading("Looted gold", {55, IsSmall() ? -12.0f : -20.0f}), CoinIcon);
        AddLedger(CoinIcon, {{"Class reward", run.RewardGoldCollected},
                             {"Looted from monsters", run.MonsterGoldCollected},
                             {"Looted from jars", run.JarGoldCollected},
                             {"Looted from leaves", run.LeafGoldCollected}});
    } else if (Resource == "Jewel") {
        AddIcon(AddHeading("Pine cones", {50, HeadingY()}), JewelIcon);
        AddLedger(JewelIcon, {{"Looted from monsters", run.JewelsCollected}});
    } else if (const auto item = engine::AfterPrefix(Resource, "Item:")) {
        AddItem(*item);
    } else if (const auto pieces = engine::Split(Resource, ':'); pieces.size() == 3 && pieces[0] == "Award") {
        // "Award:B:Mill" splits into its three parts and passes 'B' and "Mill". An empty kind
        // becomes a null character, which AddAward ignores, and a string with more or fewer parts
        // leaves a bare plate.
        AddAward(pieces[1].empty() ? '\0' : pieces[1][0], pieces[2]);
    }
    // Has to stay last: the branches above decide the height.
    AddElement("Plate", AssetManager::ResultsBackplatePrefab()).Require<engine::Plate>().SetSize({Width, Height});
}

// A long name is drawn smaller rather than across the border.
ViewLabel& ResultRewardTile::AddHeading(std::string_view text, Vector2 place) {
    constexpr float Border = 30;
    auto& label = Add<ViewLabel>("Label", text, RewardTextSize(), TopLeft, Vector3(place, -1)).SetBrown();
    // From x = 50, the room is 800 - 50 - 30 = 720, so a label 900 wide is drawn at 0.8. A short
    // one is never enlarged.
    return label.SetFontScale(std::min(1.0f, (Width - place.x - Border) / label.Width));
}

// Just after the heading, on its middle line.
void ResultRewardTile::AddIcon(const ViewLabel& heading, std::string_view icon) {
    constexpr float Gap = 20;
    auto& image = Add<ViewImage>("Image", icon, TopLeft, Vector3(0, 0, -1));
    // Set only now, since it needs the image's own height. A heading at -20 and 40 high puts an
    // image 30 high at -25, so their middles meet.
    image.Offset = {heading.Offset.x + heading.Width + Gap, heading.Offset.y - (heading.Height - image.Height) / 2, -1};
}

// From that corner, and scaled to fill the room before the other, up to half as large again.
void ResultRewardTile::AddCornerPicture(std::string_view sprite, Vector2 corner, Vector2 end) {
    constexpr float Margin = 15;
    auto& picture = Add<ViewImage>("Image", sprite, TopLeft, Vector3(corner, -1));
    // The absolute value is needed because y runs downwards into negative numbers. From (70, -120)
    // to (390, -400) leaves 305 by 265 after the margin, so a picture of 200 by 200 gets the scale
    // 1.325.
    const Vector2 room = glm::abs(end - corner) - Margin;
    const float scale = std::min({LargestPictureScale, room.x / picture.Width, room.y / picture.Height});
    picture.SetScale(scale, scale);
}

// Centred on that point, and scaled to fill the room within the plate and under the heading, up to half as large
// again: a small icon is lost on a tall plate.
void ResultRewardTile::AddPicture(std::string_view sprite, Vector2 centre) {
    constexpr float Border = 12, UnderHeading = 50;
    auto& picture = Add<ViewImage>("Image", sprite, TopLeft, Vector3(centre, -1));
    // The picture spreads both ways from its centre, so the nearer edge decides and its distance
    // is doubled. At (95, -100) on a plate 150 high the room is 166 by 2 * min(50, 38) = 76, and
    // an icon of 64 by 64 gets the scale 1.1875.
    const Vector2 room{2 * (centre.x - Border), 2 * std::min(-centre.y - UnderHeading, Height + centre.y - Border)};
    const float scale = std::min({LargestPictureScale, room.x / picture.Width, room.y / picture.Height});
    picture.SetScale(scale, scale);
    // With no size of its own, the picture is laid out as a point, which keeps it centred there.
    // The scale above needs the real size, so this comes after it.
    picture.Width = picture.Height = 0;
}

// Wrapped short of the plate's right border, and shrunk if need be to end above its lower one.
void ResultRewardTile::AddDescription(std::string_view text, Vector2 place, float wrap, ViewLabelSize size) {
    constexpr float Border = 30;
    // The place's y is negative, so adding it to the height leaves what lies below: on a plate 150
    // high, text from -70 has 150 - 70 - 30 = 50.
    const float width = std::min(wrap, Width - place.x - Border), room = Height + place.y - Border;
    auto& label = Add<ViewLabel>("Description", text, size, TopLeft, Vector3(place, -1), width);
    label.SetDarkBrown().Font().Align = engine::TextAlign::Left;
    // Tries smaller sizes a tenth at a time and stops above half size, even if the text is still
    // too tall, to keep it legible.
    for (float scale = 0.9f; label.Height > room && scale > 0.5f; scale -= 0.1f) {
        label.SetFontScale(1);
        // Wrapped wider by as much as it will shrink: at 0.8 a width of 620 wraps at 775, and the
        // drawn lines are 620 wide again. The font is first put back to full size so that the wrap
        // is measured at that size.
        label.SetWrappedText(text, width / scale);
        label.SetFontScale(scale);
    }
}

void ResultRewardTile::AddLedger(std::string_view icon,
                                 const std::vector<AdventureController::CollectionEntry>& journal) {
    constexpr int Dashes = 26;
    constexpr float DashSpacing = 27;
    const float x = IsSmall() ? 70 : 60;
    int lines = 0, total = 0;
    for (const auto& [message, amount] : journal) {
        // A source that brought nothing takes no line and no height, so the lines stay close
        // together. With none left, the total still appears, as 0.
        if (amount < 1) continue;
        Add<ResultRewardEntry>(fmt::format("Entry{}", lines + 1), TopLeft, message, amount, icon,
                               Vector3(x, -97 - LedgerLineStep * lines, 0));
        ++lines;
        Height += LedgerLineGrowth;
        total += amount;
    }
    // Places the foot under the last line. Two lines start at -97 and -144; this gives -141, so
    // the dashes lie at -203 and the total at -211.
    const float below = -LedgerLineStep * (lines + 1);
    for (int i = 0; i < Dashes; ++i) {
        Add<ViewImage>(fmt::format("hgrid{}", i), "AdventureUIAtlas1,hgrid", TopLeft,
                       Vector3(52 + DashSpacing * i, below - 62, -15));
    }
    Add<ResultRewardEntry>("Total", TopLeft, "TOTAL", total, icon, Vector3(x, below - 70, -5));
    Height += LedgerFootGrowth;
}

// The plate is too low for the picture to hang from the heading at the left, so it stands in the space beside.
void ResultRewardTile::AddItem(std::string_view item) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    // An unknown item leaves an empty plate at its starting height.
    if (!blueprint) return;
    // Raised before the calls below, because the picture and the text are both fitted to the
    // plate's height.
    Height += ItemGrowth;
    AddHeading("New item found: " + NameOnOneLine(*blueprint) + "!", {50, HeadingY()});
    AddPicture(blueprint->GetTag("Image"), {95, -100});
    // Width is more than can fit, so the right border sets the wrap: 800 - 150 - 30 = 620.
    AddDescription(blueprint->GetTag("Text"), {150, -70}, Width, RewardTextSize());
}

// The kind picks the layout, and one without a case adds nothing. Kinds that show a picture or
// description raise Height first; the short notices for 'J' and 'I' keep the plate's starting
// height.
void ResultRewardTile::AddAward(char kind, const std::string& id) {
    switch (kind) {
        case 'J':
            // The number, then the gem it counts, as the ledgers read.
            AddIcon(AddHeading(id.empty() ? "Jewels awarded!" : "Jewels awarded: " + id, {70, -23}), JewelIcon);
            return;
        case 'I':
            if (const ActorBlueprint* item = ActorFactory::FindBlueprint(id)) {
                AddHeading("New item available in shop: " + item->GetTag("DisplayName"), {70, -23});
            } else {
                // The missing id is shown on the tile itself, so a wrong award code can be seen in
                // play.
                AddHeading(fmt::format("No item is called \"{}\"", id), {70, -23});
            }
            Add<ViewImage>("Image", ViewControl::BlankSprite, TopLeft, Vector3(50, -23, -1));
            return;
        case 'M': return AddVillager(id);
        case 'B':
            // A building that cannot be shown leaves its plate as far as it got.
            if (const ActorBlueprint* building = ActorFactory::FindBlueprint(id)) {
                Height += BuildingGrowth;
                // The picture's far corner is the plate's lower edge, read after the growth above,
                // and its right limit of 390 is where the description starts.
                AddCornerPicture(building->GetTag("Image_Default"), {70, -120}, {390, -Height});
                AddHeading("New building available: " + id + "!", {50, HeadingY()});
                AddDescription(building->GetTag("BuildingDescription"), {390, -140}, 400, Medium);
            }
            return;
        case 'S':
            if (const AbilityInfo* skill = ClassManager::AbilityByID.Find(id)) {
                Height += SkillGrowth;
                AddHeading(skill->AdventuringClass + " skill unlocked: " + skill->Name + "!", {50, -23});
                AddPicture(skill->Icon, {70, -120});
                AddDescription(skill->Description, {150, -120}, 600, Medium);
            } else {
                // Logs the whole resource string, kind included, and leaves the plate bare.
                Log::Error("Invalid skill: {}", Resource);
            }
            return;
        default: return;
    }
}

void ResultRewardTile::AddVillager(const std::string& id) {
    const ActorBlueprint* villager = ActorFactory::GetBlueprint(id);
    if (!villager) return;
    Height += VillagerGrowth;
    // The id stands in when the villager has no display name.
    AddHeading("New villager: " + villager->GetTag("DisplayName", id) + "!", {50, HeadingY()});
    // A villager is drawn a cell high, small for its plate, so it stands there twice as tall.
    constexpr float VillagerScale = 2;
    auto& figure = Add<ViewAnimation>("Image", villager->GetTag("Animation_Idle"),
                                      ParseImageRemap(villager->GetTag("ImageRemap")), TopLeft, Vector3(140, -200, -1));
    // The scale goes on the animation's bone, and is skipped when there is none.
    if (figure.Bone) figure.Bone->BoneObject.SetLocalScale({VillagerScale, VillagerScale, 1});
    AddDescription("A new villager has joined your town!", {230, -140}, 550, RewardTextSize());
}

ResultRewardEntry::ResultRewardEntry(ViewControlAnchor anchor, std::string text, int amount, std::string_view icon,
                                     Vector3 offset)
    : ViewControl(anchor, offset), Text(std::move(text)), Amount(amount), Icon(icon) {
    Width = 700;
    Height = 50;
}

void ResultRewardEntry::Create() {
    // The total's caption is set 7 further left than the others, and a third grid strip is added
    // for it below.
    const bool total = Text == "TOTAL";
    Add<ViewLabel>("Label", Text, RewardTextSize(), MidLeft, Vector3(total ? -7 : 0, 0, -1)).SetDarkBrown();
    Add<ViewImage>("Grid", "AdventureUIAtlas1,grid", MidRight, Vector3(-150, -2, -1));
    Add<ViewImage>("Grid2", "AdventureUIAtlas1,grid", MidRight, Vector3(-150, -25, -1));
    if (engine::ToUpper(Text) == "TOTAL")
        Add<ViewImage>("Grid3", "AdventureUIAtlas1,grid", MidRight, Vector3(-150, 21, -1));
    auto& amount = Add<ViewLabel>("Amount", std::to_string(Amount), RewardTextSize(), MidRight, Vector3(-60, 0, -1));
    // Aligned to the right, so the digits of all lines end in one column, 60 from the edge, with
    // the icon between them and the edge.
    amount.SetDarkBrown().Font().Align = engine::TextAlign::Right;
    Add<ViewImage>("Icon", Icon, MidRight, Vector3(-20, 0, -1));
}

}  // namespace QuillonAdventures
