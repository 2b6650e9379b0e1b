#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Offers the two options of a class's level. There is no way out but to choose.
class PickClassAbilityView : public View {
public:
    static constexpr const char* FirstClass = "Farmer";
    static constexpr int FirstLevel = 5;
    static inline std::string SelectedClass = FirstClass;
    static inline int Level = FirstLevel;

    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
};

// One of the options.
class ClassAbilityTileControl : public ViewControl {
public:
    ClassAbilityTileControl(std::string_view heroClass, int level, std::string_view version, ViewControlAnchor anchor,
                            Vector3 offset);

    std::string Class;
    int Level;
    std::string Version;  // "A" or "B"
    std::string Command;

    void Create() override;
};

}  // namespace QuillonAdventures
