#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Names a finished quest and the jewels that it brought.
class QuestCompleteView : public View {
public:
    static constexpr float ScreenPercentage = 0.5f;
    static inline std::string Quest;

    explicit QuestCompleteView(std::string_view mainView) : MainView(mainView) {}

    std::string MainView;  // where "Back" leads

    // "Jewel:2" in words. Other resources go unmentioned.
    static std::string FormatAward(std::string_view rewards);

    void CreateControls() override;
    void ViewLayout(bool resized) override;
    void EnterView() override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;
};

}  // namespace QuillonAdventures
