#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Shows "Data/Credits" as a column that scrolls. A line that begins with "~" is a heading.
class CreditsView : public View {
public:
    void CreateControls() override;
    void ViewLayout(bool resized) override;
    void Update() override;
    void OnWheel(float amount) override;
    bool OnCommand(std::string_view command) override;

private:
    ViewPanel& Column() const { return Child<ViewPanel>("CreditsPanel"); }
    void AddHeading(int line, std::string_view text, float y);
};

}  // namespace QuillonAdventures
