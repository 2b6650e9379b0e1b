#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/store/StoreScreen.h"

namespace QuillonAdventures {

// Shows what the player owns.
class StorageView : public StoreScreen {
public:
    // What the storage was left on, which it opens on again until the game quits.
    static constexpr const char* FirstTab = "Equipment";
    static constexpr const char* FirstClass = "Farmer";
    static inline std::string Tab = FirstTab;  // or "Consumables"
    static inline std::string Class = FirstClass;
    // As the game starts.
    static void ForgetChoices();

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
