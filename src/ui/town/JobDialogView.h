#pragma once

#include <string>

#include "ui/town/JobScreen.h"

namespace QuillonAdventures {

// A building's ordinary job: what it is, how long it takes and what it costs.
class JobDialogView : public JobScreen {
public:
    static inline std::string JobCommand;

    JobDialogView() : JobScreen(JobCommand, {0.7f, "Build", "Working...", "Town"}) {}

protected:
    bool ShowJob() override {
        ShowBuilding(Building, JobProperties->Get("Text"), JobProperties->Get("Duration"),
                     JobProperties->Get("Description"));
        return true;
    }
};

}  // namespace QuillonAdventures
