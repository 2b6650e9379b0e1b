#pragma once

#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class BaseAdventuringAbility;

// Spends one upgrade point on one of the class's four abilities.
class ViewLevelUp : public View {
public:
    std::vector<BaseAdventuringAbility*> Abilities;  // by tile

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void ViewLayout(bool resized) override;
    void Update() override;
    bool OnUINavigate(std::string_view direction) override;
    bool AnyKeyDown() override { return true; }
    bool OnCommand(std::string_view command) override;

private:
    void Pick(int tile);
    void ReturnToDungeon() const;
    std::string ButtonPath(int tile) const;  // empty when the tile offers nothing
    std::string FirstButtonPath() const;
};

}  // namespace QuillonAdventures
