#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/town/JobScreen.h"

namespace QuillonAdventures {

class ClassBuilding;

// Base of the job screens that raise a level, and show in a row of icons what each level brings.
class LevelScreen : public JobScreen {
public:
    const ClassBuilding* ClassBuildingPart = nullptr;

    void SetAbilityIcon(std::string_view id, std::string_view icon);

    void CreateControls() override;
    bool OnCommand(std::string_view command) override;

protected:
    struct Ability {
        std::string Name, Icon, Description;
    };

    LevelScreen(const std::string& jobCommand, const char* backTo, int levels, int firstOptionLevel);

    bool ShowJob() override;

    virtual std::string Subject() const = 0;
    virtual int Level() const = 0;
    virtual std::optional<Ability> FindAbility(std::string_view key) const = 0;

private:
    float ColumnCentre(int level) const;
    void AddLevelColumn(int level);
    std::vector<std::string> KeysOfLevel(int level) const;  // "2", or "5A" and "5B"

    const int levels_;
    const int firstOptionLevel_;
};

// The levels of a building.
class BuildingDetailsView : public LevelScreen {
public:
    static inline std::string JobCommand;

    BuildingDetailsView() : LevelScreen(JobCommand, "Shop", 5, 3) {}

protected:
    std::string Subject() const override;
    int Level() const override;
    std::optional<Ability> FindAbility(std::string_view key) const override;
};

// The levels of the class that trains in a building.
class ClassDetailsView : public LevelScreen {
public:
    static inline std::string JobCommand;

    ClassDetailsView();

protected:
    std::string Subject() const override;
    int Level() const override;
    std::optional<Ability> FindAbility(std::string_view key) const override;
};

}  // namespace QuillonAdventures
