#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Base of the shop and the storage: side tabs, a scrolling page of cards, and a row of classes along the bottom.
class StoreScreen : public View {
public:
    struct SideTab {
        const char* Page;
        const char* Icon;
    };

    void SetTitleText(std::string_view text);
    void SizeBottomBar(float width);  // 0 hides it
    void PopulateClassButtons(bool enable);

    void ViewLayout(bool resized) override;
    void LeaveView() override;
    void OnWheel(float amount) override;
    bool OnUINavigate(std::string_view direction) override;
    void AfterUINavigate() override;

protected:
    static constexpr int MostCardsUnscrolled = 6;

    // The page and the class outlive the screen, so they are statics of the derived class.
    StoreScreen(std::string& tab, std::string& heroClass, std::span<const SideTab> tabs)
        : tab_(tab), class_(heroClass), tabs_(tabs) {}

    void AddFrame(std::string_view title, std::string_view sidebar, float sidebarEnd, float goldDepth);
    ViewPanel& Page() const { return Child<ViewPanel>("BuildingPanel"); }

    static int CardsPerRow();
    static float PageTop();

    // A page is built between these two.
    void BeginPage();
    void EndPage(bool keepScroll);

    void ShowClassRow(bool show);
    void AddScrollbar();

    // Cards enter the navigation grid three to a row, however many stand in a row on the screen.
    static constexpr int CardsPerGridRow = 3;

    // A navigation grid of at least that many rows, with the back button and the tabs in its first column. The
    // rows below the tabs lead back to the back button up to linkedRows, and are empty from there on.
    NavigationGrid GridWithTabs(int rows, int linkedRows) const;

    // Steps to the next unlocked class on Q, E or a trigger. True when the class changed.
    bool CycleClass();
    // On "Accept": turns the selected card over, or fires the selected button. With alsoFire, a card that has
    // been turned over is given its selected command as well.
    void AcceptSelection(bool alsoFire);

    // The height at which a selection that has left the top of the screen is brought back.
    virtual float RestingHeight() const { return 0; }

    std::string firstEntry_;  // where "East" leads from the tabs; empty on a bare page

private:
    std::string& tab_;
    std::string& class_;
    std::span<const SideTab> tabs_;
};

}  // namespace QuillonAdventures
