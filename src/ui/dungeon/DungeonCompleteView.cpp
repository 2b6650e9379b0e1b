/*
 * Builds and drives the results screen of a finished run. EnterView records the outcome, then lays
 * out a headline, a column of reward tiles and a framed footer with buttons; bWon must be set
 * before that, since it picks the counters, the headline and the buttons. Update then lets the
 * column drift until the player scrolls, and hands accepted commands to OnCommand. That closes the
 * shared AdventureController towards "Town" or "Adventure", and later commands are ignored.
 */
#include "ui/dungeon/DungeonCompleteView.h"

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "ui/dungeon/ResultRewardTile.h"
#include "ui/framework/Controls.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

const char* OutcomeHeadline(DungeonFinishState outcome) {
    if (outcome == DungeonFinishState::Won) return "You defeated the dungeon!";
    return outcome == DungeonFinishState::Fled ? "You fled the dungeon." : "You died.";
}

// Gold awards have no tile of their own: they are a line on the gold tile.
int GoldAmong(const std::vector<std::string>& awards) {
    // {"G:50", "J", "G:x"} gives 50: codes without the prefix are skipped, and an amount that does
    // not parse counts as nothing.
    int gold = 0;
    for (const std::string& code : awards) {
        if (const auto amount = engine::AfterPrefix(code, "G:")) gold += engine::TryParseInt(*amount).value_or(0);
    }
    return gold;
}

// The equipment picks are static, so they carry over into the next run. They are filled from the
// run's Original items, with an empty string for an absent one, and the level goes back to 1, all
// before Close leaves this run.
void TryAgain(AdventureController& run) {
    run.SetCurrentDungeon(PickEquipmentView::Dungeon);
    run.SetCurrentLevel(1);
    PickEquipmentView::Weapon = run.OriginalWeapon.value_or("");
    PickEquipmentView::Armor = run.OriginalArmor.value_or("");
    PickEquipmentView::Accessory = run.OriginalAccessory.value_or("");
    PickEquipmentView::Consumable = run.OriginalConsumable.value_or("");
    run.Close("Adventure");
}

}  // namespace

// std::exchange sets the flag and hands back its old value, so entering the view again rebuilds
// the controls but does not count the outcome twice.
void DungeonCompleteView::EnterView() {
    // A win may earn awards, so it is recorded before they are listed.
    if (!std::exchange(bRecorded_, true)) RecordOutcome();
    Panel->ClearChildrenOnly();
    Add<ViewImage>("DialogBackground", "AdventureUIAtlas1,bg", MidCenter, Vector3(0, 0, 50));
    auto& list = Add<ViewPanel>("TilePanel", ViewPanelScrolling::Vertical, TopCenter, Vector3(50, -140, 0));
    AddHeader(list);
    AddRewardTiles(list);
    AddFooter();
    InternalLayout();
}

// A win is marked against the picked dungeon and class, while a loss or a flight only adds one to
// its own counter. Flight has no sound.
void DungeonCompleteView::RecordOutcome() const {
    switch (bWon) {
        case DungeonFinishState::Won:
            SoundManager::PlaySound("Win");
            Rules::SetWonDungeon(PickEquipmentView::Dungeon, PickClassView::SelectedClass, true);
            break;
        case DungeonFinishState::Lost:
            SoundManager::PlayMusicNow("Sad", true);
            Rules::AddGamestateInt("N_Die", 1);
            break;
        case DungeonFinishState::Fled: Rules::AddGamestateInt("N_Fled", 1); break;
    }
}

// The headline heads the list and drifts away with it.
void DungeonCompleteView::AddHeader(ViewPanel& list) const {
    // The winning headline is the longest, so its side pieces stand at -300 and 300 instead of
    // -200 and 200. The middle piece is stretched to 4 less than that distance.
    const float width = bWon == DungeonFinishState::Won ? 600 : 400;
    constexpr float Y = -20, Z = 1;
    list.Add<ViewImage>("HeaderLeft", "AdventureUIAtlas1,header_bg_side", TopCenter, Vector3(-width / 2, Y, Z));
    list.Add<ViewImage>("HeaderRight", "AdventureUIAtlas1,header_bg_side", TopCenter, Vector3(width / 2, Y, Z))
        .Sprite()
        .FlipHorizontally();
    auto& band = list.Add<ViewImage>("HeaderMid", "AdventureUIAtlas1,header_bg_middle", TopCenter, Vector3(0, Y, Z));
    band.SetSize(width - 4, band.Height);
    list.Add<ViewLabel>("CompleteText", OutcomeHeadline(bWon), Medium, TopCenter, Vector3(0, -35, -2));
}

void DungeonCompleteView::AddRewardTiles(ViewPanel& list) const {
    constexpr float FirstTileY = 120, Gap = 40;
    AdventureController& run = *AdventureController::Controller();
    // Stored before the gold tile is added, because that tile reads it for its "Class reward"
    // line. It is assigned and not added to, so a second entry gives the same figure.
    run.RewardGoldCollected = GoldAmong(run.AwardsCollected);

    // The height taken by the tiles so far, gaps included. If the first tile is 200 high, it sits
    // at -120 and the second at -120 - 240 = -360.
    float above = 0;
    const auto addTile = [&](const std::string& id, const std::string& resource) {
        // Set before the new tile's height is added, so after the last call the limit is the
        // distance from the first tile to the last, and scrolling ends with the gold tile where
        // the first one began.
        list.SetScrollMax(above);
        above += list.Add<ResultRewardTile>(id, TopCenter, resource, Vector3(0, -FirstTileY - above, 20)).Height + Gap;
    };
    list.ScrollMin = 0;
    int awards = 0, items = 0;
    for (const std::string& code : run.AwardsCollected) {
        // A bare "J" and the gold codes get no award tile, since the jewel and gold tiles below
        // account for them. A code such as "J:5" does get one.
        if (code != "J" && !code.starts_with("G:")) addTile(fmt::format("AwardTile{}", ++awards), "Award:" + code);
    }
    for (const auto& item : run.ItemEntries) addTile(fmt::format("ItemTile{}", ++items), "Item:" + item.Message);
    if (!run.JewelEntries.empty() || run.JewelsCollected > 0) addTile("JewelTile", "Jewel");
    addTile("GoldTile", "Gold");
}

void DungeonCompleteView::AddFooter() {
    constexpr Vector3 InFront{0, 0, -10};
    Add<ViewImage>("FooterLeft", "AdventureUIAtlas1,screen_bottom_bg_corner", BotLeft, InFront)
        .Sprite()
        .FlipHorizontally();
    Add<ViewImage>("FooterMid", "AdventureUIAtlas1,screen_bottom_bg_middle", BotCenter, InFront);
    Add<ViewImage>("FooterRight", "AdventureUIAtlas1,screen_bottom_bg_corner", BotRight, InFront);
    // A lintel of the same wood across the top, so that the list passes under a frame and not the screen's edge.
    Add<ViewImage>("LintelLeft", "AdventureUIAtlas1,screen_top_bg_corner", TopLeft, InFront)
        .Sprite()
        .FlipHorizontally();
    Add<ViewImage>("LintelMid", "AdventureUIAtlas1,screen_top_bg_middle", TopCenter, InFront);
    Add<ViewImage>("LintelRight", "AdventureUIAtlas1,screen_top_bg_corner", TopRight, InFront);

    // One row, filled by addButton in call order, so the order of those calls is also the order in
    // which the buttons are navigated.
    NavGrid = {{}};
    const auto addButton = [&](const char* id, const char* caption, float x, const char* command) {
        Add<ViewGenericButton>(id, caption, AssetManager::BrownButtonPrefab(), 240, 65, BotCenter, Vector3(x, 20, -52),
                               command);
        NavGrid.front().emplace_back(id);
    };
    const bool won = bWon == DungeonFinishState::Won;
    // After a win this is the only button and stands in the centre; otherwise the two share the
    // space at -150 and 150.
    addButton("ReturnButton", "Return to Map", won ? 0 : -150, "Command-Return");
    if (!won) addButton("TryAgainButton", "Try Again", 150, "Command-TryAgain");
}

// Runs on buttons that AddFooter has made. "TryAgainButton" is chosen only after a loss, and so
// never after a win, when it does not exist.
void DungeonCompleteView::AfterEnterView() {
    SelectDefault(bWon == DungeonFinishState::Lost ? "TryAgainButton" : "ReturnButton");
}

void DungeonCompleteView::ViewLayout(bool) {
    // Without the footer there is nothing to fit yet, and the lookups below would ask for controls
    // that EnterView has still to add.
    if (!HasChild("FooterMid")) return;
    auto& backdrop = Child<ViewImage>("DialogBackground");
    const Vector2 cover = Vector2(ViewControl::ScreenWidth(), ViewControl::ScreenHeight()) / backdrop.Sprite().Size();
    // The larger ratio serves both axes, so the picture covers the screen without distortion. A
    // 1000 by 1000 sprite on a 1600 by 900 screen has ratios 1.6 and 0.9; at 1.6 it spills over in
    // height and leaves no bare strip.
    backdrop.Sprite().Scale = Vector2(std::max(cover.x, cover.y));

    for (const auto& [middle, corner] : {std::pair{"FooterMid", "FooterLeft"}, {"LintelMid", "LintelLeft"}}) {
        auto& band = Child<ViewImage>(middle);
        // The right corner is the left one's image mirrored, so twice the left width is taken off:
        // a 1600 wide screen with corners of 200 leaves a band of 1200.
        band.SetSize(ViewControl::ScreenWidth() - 2 * (*this)[corner].Width, band.Height);
    }
}

void DungeonCompleteView::Update() {
    constexpr float DriftSpeed = 120, KeySpeed = 100;
    const float seconds = engine::Time::Delta();
    // Nothing sets the flag again, so one drag, wheel turn or held key ends the drift for as long
    // as this view lives.
    if (List().BeingScrolled) bForceScroll_ = false;
    if (bForceScroll_) List().VScrollForce(DriftSpeed * seconds);
    // Scaled by the frame time, so a held key scrolls at the same speed at any frame rate.
    if (InputManager::GetInput("North")) OnWheel(KeySpeed * seconds);
    if (InputManager::GetInput("South")) OnWheel(-KeySpeed * seconds);
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

void DungeonCompleteView::OnWheel(float amount) {
    bForceScroll_ = false;
    List().ScrollByWheel(amount);
}

// Up and down scroll the list instead.
bool DungeonCompleteView::OnUINavigate(std::string_view direction) {
    return direction == "North" || direction == "South";
}

// The space bar presses the selected button, when there is one.
bool DungeonCompleteView::AnyKeyDown() {
    // With a control selected, space is left to that control; otherwise one press would also leave
    // the screen.
    const bool space = InputManager::GetKeyDown(engine::Key::Space) && !CurrentlySelected;
    if (space || InputManager::GetKeyDown(engine::Key::Escape)) OnCommand("Return");
    if (InputManager::GetKeyDown(engine::Key::T)) OnCommand("TryAgain");
    return true;
}

bool DungeonCompleteView::OnCommand(std::string_view command) {
    AdventureController& run = *AdventureController::Controller();
    // Once the run is closed, a second key press or click must not count the adventure again or
    // change where the run leads.
    if (run.IsClosed()) return false;
    if (command == "TryAgain") {
        TryAgain(run);
    } else if (command == "Return") {
        Rules::AddGamestateInt("N_Adv", 1);
        run.Close("Town");
    }
    return false;
}

}  // namespace QuillonAdventures
