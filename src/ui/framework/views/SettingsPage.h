#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// What the settings and the key bindings have in common: a dark backdrop, a back button, and the list "Settings"
// with its scroll bar.
class SettingsPage : public View {
public:
    void OnWheel(float amount) override { List().ScrollByWheel(amount); }

protected:
    void AddPage(float scrollMax, float backButtonScale);
    ViewPanel& List() const { return Child<ViewPanel>("Settings"); }
};

// A list as wide as the screen that scrolls down from its top left, with the scroll bar "PanelScrollbar" beside it.
ViewPanel& AddScrollingList(View& view, std::string_view id, float scrollMax);

}  // namespace QuillonAdventures
