/*
 * Fills the shop's page for the chosen tab and class, and carries out the purchases. Taps arrive
 * in OnCommand, which either changes the static Tab or Class and has Populate rebuild the page, or
 * goes on to BuyItem or BuyUpgrade. Populate works between BeginPage and EndPage, and the helpers
 * in between add the tiles and enter them in the navigation grid. An item is paid for in the
 * callback of a question, an upgrade at once.
 */
#include "ui/store/ShopView.h"

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "heroes/ClassManager.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "ui/framework/Controls.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/BuyHeroUpgradeControl.h"
#include "ui/store/BuyItemTileControl.h"
#include "ui/store/ShopStock.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {
namespace {

// The names are also the values of Tab and the argument of "PickTab", so a renamed page must be
// renamed in Populate and RestingHeight too.
constexpr StoreScreen::SideTab ShopTabs[] = {
    {"Skills", "TownBaseAtlas1,shop_icon_skills"},
    {"Equipment", "TownBaseAtlas1,shop_icon_gear"},
    {"Consumables", "TownBaseAtlas1,shop_icon_potions"},
};

struct HeroUpgrade {
    const char *ID, *Title, *Text;
};

// The ID is the key under which the level is read and stored. The titles and texts are passed on
// for display, and no figure in them is used in a calculation here.
constexpr HeroUpgrade HeroUpgrades[] = {
    {"MOREXP", "Academy Expansion", "Gain XP 20 / 40 / 60 / 80 / 100% faster."},
    {"MOREHP", "Apothecary Fund", "+5 / 10 / 15 / 20 / 25 hit points."},
    {"CHEAP", "Merchant Quarter", "Items cost 10 / 20 / 30 / 40 / 50% less."},
    {"SHRINES", "Clergy's Coffers", "Find 20 / 40 / 60 / 80 / 100% more cryptic shrines."},
    {"JARS", "Pottery School", "Find 20 / 40 / 60 / 80 / 100% more special vases."},
};

constexpr float ScrollArrowStep = 32;

std::string GoldCost(int amount) { return fmt::format("Gold:{}", amount); }

}  // namespace

// The base keeps references to these two statics, so a class that CycleClass picks shows up in
// Class without being copied back.
ShopView::ShopView() : StoreScreen(Tab, Class, ShopTabs) {}

void ShopView::ForgetChoices() {
    Class = FirstClass;
    Tab = FirstTab;
    bSkipNextScrollReset = false;
}

// Populate looks up the page, the tabs and the portraits by id, so they must have been created
// here before the first OnEnabled.
void ShopView::CreateControls() {
    AddFrame("Hero Upgrades", "TownUIAtlas1,storagesidebar", ByFormFactor(-484, -704), -200);
}

void ShopView::OnEnabled() {
    // The choice outlives a game, and may come from one that was further on.
    if (!ClassManager::IsClassUnlocked(Class)) Class = "Farmer";
    Populate(false);
    EnableFancyBackground();
}

void ShopView::Populate(bool keepScroll) {
    BeginPage();
    // Comes before EndPage, which clips the page to the margin that this call sets.
    ShowClassRow(Tab == "Equipment");
    if (Tab == "Skills") {
        SetTitleText("Buy Civic Boosts");
        ShowUpgrades();
    } else if (Tab == "Equipment") {
        SetTitleText("Buy " + Class + " Gear");
        ShowItems(ShopStock::Equipment(Class));
    } else if (Tab == "Consumables") {
        SetTitleText("Buy Consumables");
        ShowItems(ShopStock::Consumables());
    }
    // The exchange stands on the left so that the flag is used up on every rebuild. After a true
    // keepScroll it would be skipped, and the flag would keep the scroll position at some later
    // change of tab.
    EndPage(std::exchange(bSkipNextScrollReset, false) || keepScroll);
}

void ShopView::ShowUpgrades() {
    constexpr float Gap = 24;
    // The back button and three tabs fill four rows; the five upgrades need a fifth, whose first
    // cell stays empty.
    NavGrid = GridWithTabs(std::size(HeroUpgrades), 0);
    float y = PageTop();
    int row = 0;
    for (const auto& upgrade : HeroUpgrades) {
        const std::string id = fmt::format("Upgrade{}", row + 1);
        // The tile is placed at the present y before y moves down by the gap and the tile's own
        // height: a tile 150 high at -100 puts the next one at -274.
        y -= Gap +
             Page()
                 .Add<BuyHeroUpgradeControl>(id, upgrade.Title, upgrade.Text, upgrade.ID, TopLeft, Vector3(-138, y, 35))
                 .Height;
        NavGrid[row++].push_back("BuildingPanel," + id + ",BuyButton");
    }
    firstEntry_ = NavGrid.front().back();
    AddScrollbar();
}

void ShopView::ShowItems(const std::vector<std::string>& items) {
    const int count = items.size(), perRow = CardsPerRow();
    // On the large screen the cards are a little smaller, closer and higher than those of the storage, so that the
    // buttons of the second row stand clear of the class row.
    const float scale = ByFormFactor(0.92f, 1.5f), top = ByFormFactor(-84.0f, PageTop());
    const Vector2 step(260 * ControlScale(), ByFormFactor(292, 502.5f));
    // Rounded up, so 7 cards at three a row make 3 rows. An empty shelf still counts as one.
    const int rows = std::max(1, (count + perRow - 1) / perRow);

    // Each three cards take two rows of the grid: the cards, then their buttons.
    NavGrid = GridWithTabs(2 * rows, rows);
    for (int i = 0; i < count; ++i) {
        // The row on the screen and the group in the grid differ where two cards stand side by
        // side: the third card, i = 2, opens the second row on the screen but still belongs to
        // group 0.
        const int row = i / perRow, group = i / CardsPerGridRow;
        const Vector3 offset(64 + i % perRow * step.x, top - row * step.y, 200);
        const std::string id = "Item:" + items[i];
        Page().Add<BuyItemTileControl>(id, items[i], TopLeft, offset, "BUY", "", true, scale);
        NavGrid[2 * group].push_back("BuildingPanel," + id);
        NavGrid[2 * group + 1].push_back("BuildingPanel," + id + ",BuyButton");
    }
    // Row 1 holds the first buttons, and column 0 the tabs, so "East" leads to the first card's
    // button, not to the card.
    if (count > 0) firstEntry_ = NavGrid[1][1];
    if (count > MostCardsUnscrolled) AddScrollbar();
}

void ShopView::Update() {
    if (Tab == "Equipment" && CycleClass()) return Populate(false);
    AcceptSelection(true);
}

bool ShopView::OnCommand(std::string_view command) {
    // A name is looked for anywhere in the command, so "Command-PickTab:Skills" is recognised with
    // its prefix or without.
    const auto names = [&](std::string_view name) { return engine::Contains(command, name); };
    const std::string argument = CommandArgument(command);
    if (names("BuyItem:")) {
        BuyItem(argument);
        return true;
    }
    if (names("BuyUpgradeClicked")) {
        BuyUpgrade(argument);
        return true;
    }
    if (command == "Back") {
        Manager->SetView(WorldmapView::BackTo);
        return true;
    }
    if (command == "ScrollUp" || command == "ScrollDown") {
        OnWheel(command == "ScrollUp" ? ScrollArrowStep : -ScrollArrowStep);
        return true;
    }
    // A locked class is passed over, in keeping with OnEnabled, which does not open on one either.
    if (names("ClickClass") && ClassManager::IsClassUnlocked(argument)) {
        Class = argument;
        Populate(false);
    } else if (names("PickTab")) {
        Tab = argument;
        Populate(false);
    }
    return false;
}

void ShopView::BuyItem(const std::string& item) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    const auto price = blueprint ? ShopStock::PriceOf(*blueprint) : std::nullopt;
    // An unknown item and one without a price both end here, with no question asked.
    if (!price) return;
    // The discount is worked in once, and the same text is then checked, shown and charged, so the
    // player pays what the question named.
    const std::string cost = GoldCost(Rules::AdjustGoldCost(*price));
    if (!Rules::CheckResources(cost)) return;

    const std::string question =
        fmt::format("Do you want to buy {} for {}?", blueprint->GetTag("DisplayName"), Rules::ReadableCost(cost));
    // Item and cost are captured by value, because the answer may come after this call has
    // returned and its locals are gone.
    ViewGenericYesNo::Show("Confirm Purchase", question, [item, cost] {
        bSkipNextScrollReset = true;
        Rules::AddItem(item);
        Rules::UseResources(cost);
        SoundManager::PlaySound("Coin");
    });
}

void ShopView::BuyUpgrade(const std::string& upgrade) {
    const int level = BuyHeroUpgradeControl::LevelOf(upgrade);
    if (level == BuyHeroUpgradeControl::TopLevel) return;
    // Indexed by the level already reached: Costs[0] pays for level 1. The top level has no next
    // step and must be turned away before this.
    const std::string cost = GoldCost(BuyHeroUpgradeControl::Costs[level]);
    if (!Rules::CheckResources(cost)) return SoundManager::PlaySound("Lose");

    SoundManager::PlaySound("Win");
    Rules::UseResources(cost);
    Rules::SetUpgradeLevel(upgrade, level + 1);
    // Over the tiles' own titles, the banner stands on a ribbon of its own.
    ViewEffects::FloatingBannerOnRibbon(fmt::format("Boosted to Level {}!", level + 1), BrownText);
    // Comes after the new level is stored, since the tiles are made anew. The scroll position is
    // kept, so the list does not jump under the player.
    Populate(true);
}

}  // namespace QuillonAdventures
