#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Lists the input actions with their two bindings each, and lets the player change them.
class ViewBindings : public View {
public:
    // The words that the player reads for an action's or an input's name.
    static std::string MapReadable(std::string_view name);

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void Update() override;
    void AfterUINavigate() override;
    void OnWheel(float amount) override;
    bool OnCommand(std::string_view command) override;

private:
    ViewPanel& List() const { return Child<ViewPanel>("Settings"); }
    void BeginScan(int action, int slot);
    void EndScan();

    int scanningItem_ = 0;
    int scanningSlot_ = 0;
};

}  // namespace QuillonAdventures
