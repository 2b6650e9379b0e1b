#pragma once

#include <string>
#include <string_view>

#include "town/jobs/JobStatus.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/town/BuildingScreen.h"

namespace QuillonAdventures {

// Base of the screens on which one job of one building is started, hurried, stopped and collected.
// The job is named by the command that opened the screen; the building is TownController's LastMenuActor.
class JobScreen : public BuildingScreen {
public:
    std::string JobID;
    std::string Building;
    std::string BuildingID;
    const JobDefinition* JobProperties = nullptr;  // null when the screen was opened in vain

    bool IsJobStarted() const { return Status() != nullptr; }
    JobStatus* Status() const;

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

protected:
    struct Style {
        float ScreenPercentage;
        const char* StartCaption;
        const char* Progress;  // stands before the time that is left
        const char* BackTo;
    };

    JobScreen(const std::string& jobCommand, Style style)
        : BuildingScreen(style.ScreenPercentage), jobCommand_(jobCommand), style_(style) {}

    // Fills in the texts. False when the building is not fit for this screen.
    virtual bool ShowJob() = 0;

private:
    void ShowCosts();
    void ShowStatus();
    void Hurry() const;

    const std::string& jobCommand_;
    Settling settling_;  // since the buttons last changed: "Start" and "Stop" answer a deliberate press only
    const Style style_;
};

}  // namespace QuillonAdventures
