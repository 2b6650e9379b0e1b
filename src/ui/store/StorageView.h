#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/store/StoreScreen.h"

namespace QuillonAdventures {

// Shows what the player owns.
class StorageView : public StoreScreen {
public:
    static inline std::string Tab = "Equipment";  // or "Consumables"
    static inline std::string Class = "Farmer";

    StorageView();

    void Populate();

    void CreateControls() override;
    void OnEnabled() override;
    void Update() override;
    bool OnUINavigate(std::string_view direction) override;
    bool OnCommand(std::string_view command) override;

private:
    void ShowCards(const std::vector<std::string>& items);
};

}  // namespace QuillonAdventures
