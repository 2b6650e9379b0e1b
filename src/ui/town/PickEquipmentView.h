#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The last screen before an expedition: a wheel each of weapons, armour, accessories and consumables.
class PickEquipmentView : public View {
public:
    // What the next dungeon run starts with. Empty is none, and so is the consumable "NothingItem".
    static inline std::string Weapon = "Pitchfork";
    static inline std::string Armor = "FarmerArmor1";
    static inline std::string Accessory;
    static inline std::string Consumable;
    static inline std::string Dungeon = "Woods3_Easy";

    // Writes the one of those four that `type` names, if it names one.
    static void Choose(std::string_view type, std::string_view item);
    static void ChooseStarterKit(std::string_view heroClass);
    // Back to the first class's kit with nothing else, as a new start of the game finds it.
    static void ForgetChoices();

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void Update() override;
    bool OnUINavigate(std::string_view direction) override;
    void OnSwipe(std::string_view command, engine::SwipeDirection direction, float velocity) override;
    bool OnCommand(std::string_view command) override;

private:
    void KeepWheelsInTheirColumn();
};

}  // namespace QuillonAdventures
