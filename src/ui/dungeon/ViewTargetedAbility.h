#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Vector2i.h"
#include "heroes/abilities/TargetedAbilityShape.h"
#include "ui/framework/View.h"

namespace QuillonAdventures {

class BaseAdventuringAbility;

// Lets the player choose where an ability goes: a cell, an area, a line or a direction. Whoever opens it sets the
// shape and the callbacks, which do the work and switch back to "Dungeon". Leaving drops them all.
class ViewTargetedAbility : public View {
public:
    static constexpr Vector2i Nowhere{-1, -1};

    // The cells of the last cone or line, from the hero outwards.
    static inline std::vector<Vector2i> SelectedSquares;

    int Range = 8;   // the length of a cone or line
    int Radius = 2;  // cells to either side of the middle
    TargetedAbilityShape Shape = TargetedAbilityShape::Square;
    BaseAdventuringAbility* Ability = nullptr;
    Vector2i Selected = Nowhere;

    std::function<void(int x, int y)> OnSelected;
    std::function<void(const std::string& direction)> OnSelectedDirection;
    Action OnCancelled;

    void CreateControls() override;
    void EnterView() override;
    void OnEnabled() override;
    void LeaveView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

    void Select(int x, int y);
    void OnOk();
    void OnDirection(const std::string& direction);
    void ClearHighlights();

private:
    void SelectArea(Vector2i centre);
    void SelectLine(Vector2i towards);
    void Highlight(const std::vector<Vector2i>& cells);
    void OnTileTapped(Vector2i tile);
    void OnCompass(const std::string& direction);
    void Cancel();

    std::vector<engine::Object> highlights_;
    bool bOKFired_ = false;
};

}  // namespace QuillonAdventures
