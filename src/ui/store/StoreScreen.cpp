/*
 * Builds and runs the frame that the shop and the storage share. AddFrame creates the lasting
 * pieces, which the other methods look up by id, so it has to come first. For each page the
 * derived view calls BeginPage, adds its cards, grid entries and firstEntry_, and ends with
 * EndPage, which lays out and clips the result. The open tab and class are references to the
 * derived view's statics, so a change made on either side is seen by both.
 */
#include "ui/store/StoreScreen.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "ui/framework/Controls.h"
#include "ui/store/ShopControls.h"
#include "ui/town/HeroRoster.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/TownResourceControl.h"

namespace QuillonAdventures {
namespace {

constexpr const char* BottomBarPieces[] = {"BottomBarMiddle", "BottomBarLeft", "BottomBarRight"};

// Adding a tab, looking it up and naming it in the navigation grid all go through this, so the ids
// cannot drift apart.
std::string TabID(std::string_view page) { return fmt::format("Button:{}", page); }
std::string ClassButtonID(std::string_view heroClass) { return fmt::format("Pick{}", heroClass); }

void EnableIf(ViewControl& control, bool enable) { enable ? control.Enable() : control.Disable(); }

}  // namespace

void StoreScreen::AddFrame(std::string_view title, std::string_view sidebar, float sidebarEnd, float goldDepth) {
    const float scale = ControlScale();
    AddSignboard(*this, title);
    auto& rail = Add<ViewImage>("Extender1", sidebar, TopLeft, Vector3(-6, -43, 1));
    rail.SetSize(rail.Width, rail.Height * scale);
    Add<ViewImage>("BottomSide", "TownBaseAtlas1,shop_sidebar_bottom", TopLeft, Vector3(0, sidebarEnd, 0));

    auto& page = Add<ViewPanel>("BuildingPanel", ViewPanelScrolling::Vertical, TopLeft);
    page.Width = 2000;
    page.Height = 400;
    page.ScrollMin = 0;
    page.FrameMargins = FancyFrameInside;

    Vector3 tabOffset(ByFormFactor(-14, 6), -100 * scale, -10);
    for (const auto& tab : tabs_) {
        Add<ShopButtonControl>(TabID(tab.Page), tab.Icon, TopLeft, tabOffset,
                               fmt::format("Command-PickTab:{}", tab.Page), scale);
        tabOffset.y -= 120 * scale;
    }

    const float spacing = ByFormFactor(105, 145);
    // Starting 2.5 steps to the left centres a row of six: with a spacing of 105 it runs from
    // -262.5 to 262.5, and the trigger hints stand one step further out, at 367.5. A roster of
    // another length needs other factors.
    float x = -2.5f * spacing;
    for (const auto& hero : HeroRoster) {
        Add<ShopClassButton>(ClassButtonID(hero.Class), hero.Class, Vector3(x, ByFormFactor(0, -8), -5),
                             ByFormFactor(1, 1.35f));
        x += spacing;
    }
    Add<ViewImage>("LeftTrigger", "BaseAtlas1,trigger_left", BotCenter, Vector3(-3.5f * spacing, 0, -10));
    Add<ViewImage>("RightTrigger", "BaseAtlas1,trigger_right", BotCenter, Vector3(3.5f * spacing, 0, -10));
    Add<ViewImage>("BottomBarMiddle", "TownBaseAtlas1,shop_bottom_bar_middle", BotCenter, Vector3(0, 0, -1));
    Add<ViewImage>("BottomBarLeft", "TownBaseAtlas1,shop_bottom_bar_end", BotCenter, Vector3(0, 0, -2));
    Add<ViewImage>("BottomBarRight", "TownBaseAtlas1,shop_bottom_bar_end", BotCenter, Vector3(0, 0, -2))
        .Sprite()
        .FlipHorizontally();
    Add<TownResourceControl>("Resources", TopRight, Vector3(0, 0, goldDepth));
}

void StoreScreen::SetTitleText(std::string_view text) {
    (*this)["TitleBox"].Child<ViewLabel>("TitleBoxText").SetText(text);
}

void StoreScreen::SizeBottomBar(float width) {
    // A bar 600 wide has its ends at -312 and 312.
    const float ends = width / 2 + 12;
    Child<ViewImage>("BottomBarMiddle").Sprite().SetWidth(width);
    (*this)["BottomBarLeft"].Offset.x = -ends;
    (*this)["BottomBarRight"].Offset.x = ends;
    for (const char* piece : BottomBarPieces) EnableIf((*this)[piece], width > 0);
}

void StoreScreen::PopulateClassButtons(bool enable) {
    for (const auto& hero : HeroRoster) {
        auto& button = Child<ShopClassButton>(ClassButtonID(hero.Class));
        EnableIf(button, enable);
        button.SetPressed(hero.Class == class_);
    }
    // The hints name controller triggers, so they stay hidden without a controller even while the
    // row is shown.
    for (const auto hint : {"LeftTrigger", "RightTrigger"})
        EnableIf((*this)[hint], enable && InputManager::ControllerConnected());
}

// The cards pass behind the row of classes, and are cut off at its top rather than peek out between the portraits.
void StoreScreen::ShowClassRow(bool show) {
    PopulateClassButtons(show);
    SizeBottomBar(show ? ByFormFactor(600, 860) : 0);
    float rowTop = 0;
    // Heights come from the buttons themselves, so a larger portrait raises the cut by itself. A
    // button 120 high at an offset of -8 reaches up to 112.
    for (const auto& hero : HeroRoster) {
        const auto& button = Child<ShopClassButton>(ClassButtonID(hero.Class));
        rowTop = std::max(rowTop, button.Offset.y + button.Height);
    }
    // Put back when the row is hidden, because BeginPage does not reset the margin and the next
    // page would stay cut off. The row can raise the margin but not bring it below the frame's
    // own.
    Page().FrameMargins->bottom = show ? std::max(FancyFrameInside.bottom, rowTop) : FancyFrameInside.bottom;
}

void StoreScreen::AddScrollbar() {
    // Belongs to the screen and not to the page, which is why BeginPage has to destroy it
    // separately from the cards.
    Add<ViewPanelScrollbar>("Scrollbar", Page(), MidRight, Vector3(-20, -20, -5), 600).Enable();
}

NavigationGrid StoreScreen::GridWithTabs(int rows, int linkedRows) const {
    NavigationGrid grid{{"BackButton"}};
    for (const auto& tab : tabs_) grid.push_back({TabID(tab.Page)});
    // The linked rows must be added first, as the second resize fills all that remains with empty
    // cells. With two tabs, GridWithTabs(5, 4) gives the back button, two tabs, one row that links
    // back and one empty row. Neither step shortens the grid, so small arguments leave the tabs
    // whole.
    if (linkedRows > std::ssize(grid)) grid.resize(linkedRows, {"@0,0"});
    if (rows > std::ssize(grid)) grid.resize(rows, {""});
    return grid;
}

int StoreScreen::CardsPerRow() { return ByFormFactor(3, 2); }

float StoreScreen::PageTop() { return -100; }

// A page is laid out for 4:3, and kept in the middle of a wider screen.
void StoreScreen::ViewLayout(bool resized) {
    constexpr float SidebarWidth = 140, NarrowestScreen = 1024;
    LayoutFancyBackground(resized);
    // At a width of 1024 the page starts at 140; at 1366 half of the extra 342 is added, which
    // makes 311. The check covers a layout before AddFrame has made the page.
    if (HasChild("BuildingPanel")) Page().Offset.x = SidebarWidth + (ViewControl::ScreenWidth() - NarrowestScreen) / 2;
}

void StoreScreen::BeginPage() {
    for (const auto& tab : tabs_) Child<ShopButtonControl>(TabID(tab.Page)).SetPressed(tab.Page == tab_);
    Page().Clear();
    // The page lets go of its scrollbar before the control is destroyed, so it is not left
    // pointing at a dead one.
    Page().Scrollbar = nullptr;
    Panel->DestroyControl("Scrollbar");
    // Just the back button and the tabs, so a page that adds no cards can still be navigated.
    NavGrid = GridWithTabs(0, 0);
    firstEntry_.clear();
}

void StoreScreen::EndPage(bool keepScroll) {
    Page().Enable();
    if (!keepScroll) Page().Offset.y = 0;
    // The cards need their places before they can be clipped, and the scroll offset has to be
    // settled before both.
    InternalLayout();
    Page().ClipToFrame();
    // A tab name without a button selects nothing.
    if (HasChild(TabID(tab_))) SelectDefault(TabID(tab_));
}

// The cards are dropped on leaving; OnEnabled of the derived views builds them again.
void StoreScreen::LeaveView() { Page().Clear(); }

void StoreScreen::OnWheel(float amount) { Page().ScrollByWheel(amount); }

bool StoreScreen::CycleClass() {
    const bool next = InputManager::GetInputDown("RightTrigger(H)") || InputManager::GetKeyDown(engine::Key::E);
    const bool previous = InputManager::GetInputDown("LeftTrigger(H)") || InputManager::GetKeyDown(engine::Key::Q);
    if (!next && !previous) return false;
    // The exchange hands back the old class, which is compared with the new one. If the step leads
    // back to the same class, the result is false and the page is not rebuilt. With both
    // directions pressed, forward wins.
    return std::exchange(class_, NextUnlockedClass(class_, next ? 1 : -1)) != class_;
}

void StoreScreen::AcceptSelection(bool alsoFire) {
    if (!InputManager::GetInputDown("Accept")) return;
    const auto command = AcceptedCommand();
    // SendInfoCommand stands on the left so that it runs with alsoFire too; the other way round, a
    // card in the shop would not be turned over. When it returns false, the command is fired in
    // either case.
    if (command && (!SendInfoCommand(*this) || alsoFire)) OnCommand(*command);
}

bool StoreScreen::OnUINavigate(std::string_view direction) {
    // Without a first entry, "East" is left unhandled and the caller learns so from the false.
    if (GridY == 0 && direction == "East" && !firstEntry_.empty()) {
        Select(firstEntry_, true);
    } else if (GridY == 1 && direction == "West") {
        // Leads to the open tab, whichever row that tab stands in, and not to the one beside the
        // card.
        Select(TabID(tab_), true);
    } else {
        return false;
    }
    return true;
}

// Scrolls a selection that lies off the screen back into it.
void StoreScreen::AfterUINavigate() {
    constexpr float Lowest = -260, Highest = 300, LowResting = -200;
    // What hangs directly on the panel, such as the tabs and portraits, does not move with the
    // page, so scrolling could not bring it into view.
    if (!CurrentlySelected || CurrentlySelected->Parent == Panel) return;
    const float y = CurrentlySelected->Position().y;
    // A selection at -300 is moved by 100, to -200. One at 340 is moved by -140 where the resting
    // height is 200, and by -340 where it is 0.
    if (y < Lowest) Page().Scroll(0, LowResting - y, true);
    if (y > Highest) Page().Scroll(0, RestingHeight() - y, true);
}

}  // namespace QuillonAdventures
