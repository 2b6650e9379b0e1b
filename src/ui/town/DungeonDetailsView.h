#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// A dungeon's rewards and records, and the choice of the class to take there.
class DungeonDetailsView : public View {
public:
    static inline std::string Dungeon;  // a base id; set before entering

    void CreateControls() override;
    void ViewLayout(bool resized) override;
    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool AnyKeyDown() override;
    bool OnUINavigate(std::string_view direction) override;
    void OnWheel(float amount) override;
    bool OnCommand(std::string_view command) override;

private:
    void ChooseClass(const std::string& heroClass);
    void Populate();
};

// A class's portrait, with a star for its best win in the dungeon.
class DungeonClassStatusControl : public ViewControl {
public:
    DungeonClassStatusControl(std::string_view dungeon, std::string_view heroClass, Vector3 offset)
        : ViewControl(BotCenter, offset), Class(heroClass), Dungeon(dungeon) {}

    std::string Class;
    std::string Dungeon;

    void Create() override;
    void Enter();
};

}  // namespace QuillonAdventures
