/*
 * Plays the town between two dungeon runs by sending commands through the driver and reading back
 * which view is current. Nearly every step goes through Go, which chooses a command and then lets
 * HearOut answer chats, dialogs and rewards until the view has been quiet for a while, so the next
 * step starts from a settled screen. MakeTheRounds opens chests, shops and returns to the map,
 * which is where SetOut expects to start. What is worth buying or wearing is judged by shop price
 * alone.
 */
#include "playtest/TownBot.h"

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "town/TownController.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/BuyHeroUpgradeControl.h"
#include "ui/store/ShopStock.h"
#include "ui/store/ShopView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures::Playtest {
namespace {

// Names without a blueprint and blueprints without a price both count as 0, so callers can compare
// worths without checking for either.
int WorthOf(std::string_view item) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(item);
    return blueprint ? ShopStock::PriceOf(*blueprint).value_or(0) : 0;
}

bool CanAfford(int gold) { return Rules::GetResource("Gold") >= gold; }

}  // namespace

// Answers whatever comes up, until nothing has for a while.
void TownBot::HearOut() {
    // Eight quiet beats of 0.2 make 1.6 seconds with nothing to answer. The cap of 2000 beats, at
    // least 400 seconds, turns an endless view into a Stall instead of a hang.
    constexpr float Beat = 0.2f;
    constexpr int QuietBeats = 8, MostBeats = 2000;
    for (int beats = 0, quiet = 0; quiet < QuietBeats; ++beats) {
        if (beats == MostBeats) throw Stall("The view \"{}\" never ends", Driver_.ViewID());
        Driver_.Wait(Beat);
        const std::string view = Driver_.ViewID();
        // The count drops to zero up front and only the last branch puts it back, one higher.
        // Anything answered, and a fade still running, therefore starts the quiet spell over.
        const int quietBefore = std::exchange(quiet, 0);
        if (view == "Chat") {
            Driver_.Settings.Input == InputKind::Touch ? Driver_.Press("TapChatDialog") : Driver_.Perform("Accept");
        } else if (view == "_Dialog" || view == "QuestComplete") {
            Driver_.Settings.Input == InputKind::Touch ? Driver_.Press("Back") : Driver_.Perform("Accept");
        } else if (view == "_DialogYesNo") {
            Driver_.Wait(ViewGenericYesNo::SettleSeconds);  // as a player reads the question
            Driver_.Choose("Yes");
        } else if (view == "PickReward") {
            const std::vector<std::string> commands = Driver_.CommandsOnScreen();
            // The first command that begins with "Pick" is taken. If none is on screen yet, the
            // beat passes without a choice and the next one looks again.
            const auto offer =
                std::ranges::find_if(commands, [](const auto& command) { return command.starts_with("Pick"); });
            if (offer != commands.end()) Driver_.Choose(*offer);
        } else if (view != "FadeToBlack") {
            quiet = quietBefore + 1;
        }
    }
}

void TownBot::Go(std::string_view command) {
    Driver_.Choose(command);
    HearOut();
}

void TownBot::MakeTheRounds(std::string_view heroClass) {
    Driver_.Await("the town", [] { return TownController::Instance && TownController::Instance->bStarted; });
    HearOut();
    for (const std::string& dungeon : Rules::CampaignDungeons) OpenChest(dungeon);
    // The same command leads from the map into the town and, at the end of the round, back out.
    Go("Map");
    if (Driver_.ViewID() != "Town") return;  // the ending leads back to the map
    if (Rules::WonDungeonOnAnyLevel("Woods1")) Shop(heroClass);
    Go("Map");
}

void TownBot::OpenChest(const std::string& dungeon) {
    // A chest is tried only once its dungeon is won and while its stored state is still 0, so
    // later rounds pass it by.
    if (!Rules::WonDungeonOnAnyLevel(dungeon) || Rules::GetGamestateInt(dungeon + "_MegaChest") != 0) return;
    Go("MegaChest" + dungeon);
    // Opening a chest may end in the town view; the next chest is chosen from the map, so go back
    // there first.
    if (Driver_.ViewID() == "Town") Go("Map");
}

void TownBot::Shop(std::string_view heroClass) {
    Go("Shop");
    Go("PickTab:Skills");
    for (const std::string upgrade : {"MOREHP", "MOREXP"}) {
        const int level = BuyHeroUpgradeControl::LevelOf(upgrade);
        // The test for the top level must come first, since it keeps Costs from being indexed with
        // that level. Gold is read afresh for each upgrade, so the second sees what the first has
        // left.
        if (level == BuyHeroUpgradeControl::TopLevel || !CanAfford(BuyHeroUpgradeControl::Costs[level])) continue;
        Go("BuyUpgradeClicked:" + upgrade);
        ++Purchases;
    }
    Go("PickTab:Equipment");
    // If the class cannot be picked, nothing is bought, as the items on screen would be another
    // class's.
    if (PickShopClass(heroClass)) BuyDearest();
    Go("PickTab:Consumables");
    Driver_.Settings.Input == InputKind::Touch ? Driver_.Press("Back") : Driver_.Perform("Back");
    HearOut();
}

// The class buttons take a tap or a click; a controller turns through the classes with its triggers.
bool TownBot::PickShopClass(std::string_view heroClass) {
    if (Driver_.Settings.Input != InputKind::Pad) return Driver_.TryPress(fmt::format("ClickClass:{}", heroClass));
    // One full turn through the classes at most, so a class that does not come up ends in false
    // rather than an endless loop.
    for (std::size_t turns = 0; ShopView::Class != heroClass && turns < Rules::HeroClasses.size(); ++turns)
        Driver_.Perform("RightTrigger(H)");
    return ShopView::Class == heroClass;
}

void TownBot::BuyDearest() {
    // PickShopClass presses without listening afterwards, so the screen has to settle before its
    // commands are read.
    HearOut();
    std::string dearest;
    for (const std::string& command : Driver_.CommandsOnScreen()) {
        const auto item = engine::AfterPrefix(command, "BuyItem:");
        // With 120 gold and prices of 50, 100 and 150, this takes 50, then 100, and passes over
        // 150. On a tie the first on screen stays.
        if (item && CanAfford(WorthOf(*item)) && WorthOf(*item) > WorthOf(dearest)) dearest = *item;
    }
    if (dearest.empty()) return;
    Go("BuyItem:" + dearest);
    ++Purchases;
}

// Until `choice` is the dearest thing of that type.
void TownBot::TurnWheel(std::string_view type, const std::string& choice, std::string_view heroClass) {
    const std::vector<std::string> owned = Rules::GetItemsOfType(type, heroClass);
    if (owned.empty()) return;
    // Safe to dereference only because an empty list has returned above.
    const int best = WorthOf(*std::ranges::max_element(owned, {}, WorthOf));
    // The choice is a reference to the view's own field, so it changes as the wheel turns. Worth
    // is compared, not name: any item as dear as the best will do. With three items owned it gives
    // up after four turns.
    for (std::size_t turns = 0; WorthOf(choice) < best && turns <= owned.size(); ++turns)
        Go(fmt::format("ScrollWheelUp{}", type));
}

void TownBot::SetOut(std::string_view dungeon, std::string_view heroClass) {
    Go(fmt::format("SelectDungeon:{}", dungeon));
    Go(fmt::format("ClickClass:{}", heroClass));
    Go("Start");
    TurnWheel("Weapon", PickEquipmentView::Weapon, heroClass);
    TurnWheel("Armor", PickEquipmentView::Armor, heroClass);
    TurnWheel("Accessory", PickEquipmentView::Accessory, heroClass);
    // Not Go: this leaves the town, so the wait is for the new scene and not for a quiet spell.
    Driver_.Choose("Adventure");
    Driver_.Await("the dungeon scene", [] { return engine::Scene::Name() == "Adventure"; });
}

}  // namespace QuillonAdventures::Playtest
