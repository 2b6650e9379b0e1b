#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The classes as six cards. Picking one leads on to the equipment.
class PickClassView : public View {
public:
    static constexpr const char* FirstClass = "Farmer";
    static inline std::string SelectedClass = FirstClass;  // of the next dungeon run

    void EnterView() override;
    bool OnCommand(std::string_view command) override;
};

// One of the cards, with a star for a win in the dungeon.
class ViewClassTile : public ViewControl {
public:
    ViewClassTile(std::string_view heroClass, std::string_view dungeon, ViewControlAnchor anchor, Vector3 offset)
        : ViewControl(anchor, offset), Class(heroClass), Dungeon(dungeon) {}

    std::string Class;
    std::string Dungeon;
    std::string Command;  // empty for a locked class

    void Create() override;
    void OnEnabled() override;
};

}  // namespace QuillonAdventures
