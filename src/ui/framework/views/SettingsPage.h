#pragma once

#include <string>
#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Where a page's title hangs: the sign's middle, from the screen's left, and how far it reaches down into the screen.
// Both keep it in the band above the page's first rows. A narrow band takes a smaller sign, which reaches up past the
// screen's edge, with its text in the middle of what shows of it; `Width`, when given, is how wide it spans then.
struct PageTitle {
    std::string_view Text;
    float CentreX = 0;
    float Reach = 0;
    float Scale = 1;
    float Width = 0;
};

// What the settings and the key bindings have in common: a dark backdrop with a plate on it, a back button, a title
// sign, and the list "Settings" with its scroll bar. The plate lies under the backdrop's shade, so that the white
// lettering of the rows and the shaded choices read on it.
class SettingsPage : public View {
public:
    void OnWheel(float amount) override { List().ScrollByWheel(amount); }
    // The plate, the title and the rows are placed for the screen's width when the page is built, so a window that
    // has changed its shape since builds the page again, as it would be built at the new size.
    void ViewLayout(bool resized) override;

    // Rows of the list that leave the band under the title together, like a heading and its choices.
    void KeepTogether(std::vector<std::string> ids);
    // The inside of the plate's left and right rims, which no row should reach.
    static float RowsLeft();
    static float RowsRight();

protected:
    // `firstRowTop` is how far below the screen's top the list's highest row begins. The list scrolls as far as its
    // lowest row.
    void AddPage(float backButtonScale, PageTitle title, float firstRowTop);
    ViewPanel& List() const { return Child<ViewPanel>("Settings"); }
    // After a controller's step: a selected row that the title band hides is scrolled back into sight.
    void KeepSelectionInSight();

private:
    float builtForWidth_ = 0;
};

// A list as wide as the screen that scrolls down from its top left, with the scroll bar "PanelScrollbar" beside it.
ViewPanel& AddScrollingList(View& view, std::string_view id, float scrollMax);

}  // namespace QuillonAdventures
