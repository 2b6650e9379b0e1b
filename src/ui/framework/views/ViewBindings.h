#pragma once

#include "ui/framework/views/SettingsPage.h"

namespace QuillonAdventures {

// Lists the input actions with their two bindings each, and lets the player change them.
class ViewBindings : public SettingsPage {
public:
    // The words that the player reads for an action's or an input's name.
    static std::string MapReadable(std::string_view name);

    void CreateControls() override;
    void EnterView() override;
    void LeaveView() override { CancelScan(); }
    void OnRecreate() override { CancelScan(); }  // its prompt has gone with the other controls
    void Update() override;
    void AfterUINavigate() override;
    bool OnCommand(std::string_view command) override;

private:
    void BeginScan(int action, int slot);
    void EndScan();
    void CancelScan();

    int scanningItem_ = 0;
    int scanningSlot_ = 0;
};

}  // namespace QuillonAdventures
