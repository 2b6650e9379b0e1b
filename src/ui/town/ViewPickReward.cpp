/*
 * Offers the reward for the dungeon named in Dungeon and hands over the one that is chosen.
 * EnterView rebuilds the panel on each visit, with buildings when the dungeon has an entry in
 * BuildingOffers and with items otherwise. An accepted press goes to the selected control's info
 * command if it has one, or else to OnCommand, which leads to TakeBuilding or TakeItem. A reward
 * taken, or an empty offer, ends in Finish, which builds its key from Dungeon, so that name must
 * not change during the visit.
 */
#include "ui/town/ViewPickReward.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/Ticks.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/tween/Tween.h"
#include "frontend/Platform.h"
#include "heroes/ClassManager.h"
#include "presentation/SoundManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingParts.h"
#include "town/map/TownCell.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/RewardUnlockControl.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

// A building to put on its plot, and the class that comes with it.
struct BuildingOffer {
    const char* Dungeons;  // what their ids start with
    // OnCommand looks for this text inside the incoming command and takes the first match, so no
    // entry's text may be contained in another's.
    const char* Command;
    const char* Building;
    const char* Class;
    const char* Picture;
    const char* ClassIcon;
    const char* Button;
    float ButtonWidth = 290;
    const char* Failure = "Error building: ";

    // Compared as a string_view, since == on two char pointers would compare addresses.
    bool IsOneOfSeveral() const { return std::string_view(Dungeons) == "Woods"; }
};

namespace {

// Order decides what is shown: with all three classes of the Woods still locked, the Woodmill and
// the Forge fill both places, and the Inn appears only after one of their classes is unlocked.
constexpr BuildingOffer BuildingOffers[] = {
    {"Woods", "PickBuilding:Woodmill;Archer", "Woodmill", "Archer", "TownBaseAtlas1,woodworker",
     "BaseAtlas1,icon_archer", "Build Woodmill"},
    {"Woods", "PickBuilding:Forge;Warrior", "Forge", "Warrior", "TownBaseAtlas1,forge", "BaseAtlas1,icon_warrior",
     "Build Forge"},
    {"Woods", "PickBuilding:Inn;Thief", "Inn", "Thief", "TownBaseAtlas1,inn", "BaseAtlas1,icon_thief", "Build Inn"},
    {"Swamp2", "PickSpecial:Wisp", "Mansion", "Vampire", "TownBaseAtlas1,vampire_castle", "BaseAtlas1,icon_vampire",
     "Build Haunted Mansion", 400, "Error building manison: "},
    {"Hills2", "PickSpecial:Tome", "Tower", "Wizard", "TownBaseAtlas1,wizard_tower", "BaseAtlas1,icon_wizard",
     "Build Wizard Tower", 350, "Error building tower: "},
};

constexpr std::string_view YuleReward = "Special:Christmas";
constexpr std::size_t MostChoices = 2;

// Null when the dungeon gives no building at all.
std::optional<std::vector<const BuildingOffer*>> BuildingsFrom(std::string_view dungeon) {
    std::optional<std::vector<const BuildingOffer*>> offers;
    for (const auto& offer : BuildingOffers) {
        if (!dungeon.starts_with(offer.Dungeons)) continue;
        // An empty list is not the same as null. Null sends EnterView on to items, while an empty
        // list, as from a Woods dungeon whose three classes are all unlocked, ends the visit
        // without a reward.
        if (!offers) offers.emplace();
        const bool taken = offer.IsOneOfSeveral() && ClassManager::IsClassUnlocked(offer.Class);
        if (!taken && offers->size() < MostChoices) offers->push_back(&offer);
    }
    return offers;
}

// Three dungeons have fixed rewards, given without asking whether the player owns them. The rest
// get up to two different random items that the player does not have yet.
std::vector<std::string> ItemsFrom(std::string_view dungeon) {
    if (dungeon == "Swamp1") return {"Accessory_RumakkosUrn", "Accessory_RumakkosJewel"};
    if (dungeon == "Ice1") return {"Accessory_JewelOfCivilization"};
    if (dungeon == YuleReward) return {"Accessory_TutuvusCostume"};

    // A bound is needed because the player may own nearly everything in the table, or the table
    // may be absent, and then two items would never be found. The list can therefore come back
    // short or empty.
    constexpr int MostTries = 1000;
    std::vector<std::string> items;
    for (int tries = 0; tries < MostTries && items.size() < MostChoices; ++tries) {
        const auto item = ViewPickReward::RollRandomItem();
        if (!item || Rules::HasItem(*item) || std::ranges::count(items, *item) > 0) continue;
        if (ActorFactory::FindBlueprint(*item)) {
            items.push_back(*item);
        } else {
            Log::Warning("Bad item: {}", *item);
        }
    }
    return items;
}

// The x of each of `count` things in a centred row.
float PlaceInRow(std::size_t index, std::size_t count, float spacing) { return (index - (count - 1) / 2.0f) * spacing; }

// The plot is an actor named after the building, "BuildForge" for the Forge. Plot, slot and cell
// are checked before anything changes, and the error thrown when one is lacking is left to the
// guarded call in TakeBuilding.
void RaiseOnItsPlot(const BuildingOffer& offer) {
    TownController& town = *TownController::Instance;
    Actor* plot = town.FindBuilding(std::string("Build") + offer.Building);
    const PlotSlot* slot = plot ? plot->GetPart<PlotSlot>() : nullptr;
    const TownCell* cell = plot ? TownCell::Of(*plot) : nullptr;
    if (!slot || !cell) throw engine::Error("there is no plot for the {}", offer.Building);

    plot->CenterCamera();
    plot->Destroy();
    const std::string id = town.BuildBuilding(slot->Building, cell->x, cell->y, false, offer.IsOneOfSeveral());
    // An end time of now, followed by the finishing call, makes the building complete at once
    // instead of leaving it under construction.
    Rules::SetBuildingConstructionEnd(id, Ticks::Now());
    Rules::FinishBuildingConstruction(id, true);
}

}  // namespace

std::optional<std::string> ViewPickReward::RollRandomItem() {
    // The later test wins: an unlocked Wizard selects the third table whether or not the Vampire
    // is unlocked.
    std::string_view table = "ChestContents_Mega";
    if (ClassManager::IsClassUnlocked("Vampire")) table = "ChestContents_Mega2";
    if (ClassManager::IsClassUnlocked("Wizard")) table = "ChestContents_Mega3";
    // An unknown table and an empty roll both come back as null, so the caller has one case to
    // handle. Of a longer roll only the first item counts.
    if (!EncounterManager::Find(table)) return std::nullopt;
    const auto items = EncounterManager::Generate(table);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

void ViewPickReward::EnterView() {
    Panel->Clear();
    // The upper row is for item cards and the lower for what takes a reward. Buildings fill only
    // the lower one, so its length is the number of choices in both cases.
    NavGrid = {{}, {}};
    if (const auto buildings = BuildingsFrom(Dungeon)) {
        OfferBuildings(*buildings);
    } else {
        OfferItems(ItemsFrom(Dungeon));
    }
    // Finish changes the view, so it is put off rather than run while this view is still being
    // entered.
    if (NavGrid.back().empty()) return After(0, [this] { Finish(); });

    const bool isFinale = Dungeon == "Ice1", isGift = isFinale || Dungeon == YuleReward;
    const std::string_view backdrop = isFinale ? "TownUIAtlas1,BackBlack"
                                      : isGift ? ViewControl::BlankSprite
                                               : "TownUIAtlas1,BackDark";
    auto& background = Add<ViewBackground>("Background", backdrop, 10);
    if (isFinale) {
        // A frame later, since entering the view makes everything opaque.
        After(0, [&background] {
            for (const auto& [id, element] : background.Elements) engine::Tween::FadeFrom(element, 0, 0.75f);
        });
    }
    // There is nothing to choose between when only one reward is offered.
    const bool isOnly = NavGrid.back().size() == 1;
    Add<ViewLabel>("Title", isGift || isOnly ? "Collect your reward." : "Choose one.", Medium, TopCenter,
                   Vector3(0, -40, -5));
    InternalLayout();
    SelectDefault(NavGrid.back().front());
}

void ViewPickReward::OfferBuildings(const std::vector<const BuildingOffer*>& offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const BuildingOffer& offer = *offers[i];
        const std::string id = fmt::format("Choice{}", i + 1);
        // Two offers stand at -260 and 260, and a single one at 0.
        Add<RewardUnlockControl>(id, offer.Picture, engine::ToUpper(offer.Building), offer.ClassIcon,
                                 engine::ToUpper(offer.Class), MidCenter,
                                 Vector3(PlaceInRow(i, offers.size(), 520), 0, -10), offer.Button,
                                 std::string("Command-") + offer.Command, offer.ButtonWidth);
        NavGrid.back().push_back(id);
    }
}

void ViewPickReward::OfferItems(const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string id = fmt::format("Choice{}", i + 1);
        auto& card = Add<ItemCardControl>(id, items[i], MidCenter, Vector3(PlaceInRow(i, items.size(), 440), 0, -10),
                                          "Choose", "Command-PickItem:" + items[i], "", ByFormFactor(1, 1.4f));
        // The card and the button that hangs below it are centred together.
        card.Offset.y += card["BuyButton"].Height / 2;
        // The card and its button can be selected separately: the card can answer with its info
        // command, the button takes the item. The comma leads from a control to its child.
        NavGrid.front().push_back(id);
        NavGrid.back().push_back(id + ",BuyButton");
    }
}

void ViewPickReward::Update() {
    const auto command = AcceptedCommand();
    // The info command comes first, so a press on a card that has one shows its information and
    // does not take the reward.
    if (command && !SendInfoCommand(*this)) OnCommand(*command);
}

bool ViewPickReward::OnCommand(std::string_view command) {
    // Searching within the command makes it match with or without the "Command-" that the buttons
    // put in front.
    const auto named = [&](const BuildingOffer& offer) { return engine::Contains(command, offer.Command); };
    if (const auto offer = std::ranges::find_if(BuildingOffers, named); offer != std::end(BuildingOffers)) {
        TakeBuilding(*offer);
    } else if (engine::Contains(command, "PickItem:")) {
        TakeItem(CommandArgument(command));
    }
    return false;
}

// The class is unlocked before the guarded step and outside it, so it does not depend on the plot
// being found.
void ViewPickReward::TakeBuilding(const BuildingOffer& offer) {
    ClassManager::UnlockClass(offer.Class);
    // A choice among several is logged by its command's argument, such as "Forge;Warrior"; a sole
    // offer by its building, since its argument, such as "Wisp", does not name one.
    MetricsManager::LogEvent("DungeonRewardChoice:Selected:" +
                             (offer.IsOneOfSeveral() ? CommandArgument(offer.Command) : offer.Building));
    SoundManager::PlaySound("Hammering");
    engine::Guarded(offer.Failure, [&] { RaiseOnItsPlot(offer); });
    Finish();
}

void ViewPickReward::TakeItem(const std::string& item) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    // An item without a blueprint is not given, and the view stays open.
    if (!blueprint) return;
    MetricsManager::LogEvent("DungeonRewardChoice:Selected:" + item);
    SoundManager::PlaySound("Clang1");
    Rules::AddItem(item);
    Rules::UnlockItem(item);
    // Finish comes before the dialog, so the dialog is asked for after the change to the town. It
    // also clears the panel, so `item` must not refer to text held by one of the controls.
    Finish();
    if (Dungeon == YuleReward) return;
    // The article carries its own spaces on both sides, as the default " a " does; a
    // CollectArticle tag must do the same.
    Manager->ShowDialog(
        "You collected" + blueprint->GetTag("CollectArticle", " a ") + blueprint->GetTag("DisplayName", item) + ".",
        "New Item!");
}

void ViewPickReward::Finish() {
    // For Swamp1 the key is "Swamp1_MegaAward".
    Rules::SetGamestateInt(Dungeon + "_MegaAward", 0);
    Manager->SetView("Town");
    Panel->Clear();
}

}  // namespace QuillonAdventures
