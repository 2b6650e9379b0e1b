#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class Actor;
class Cell;

// The screen on which a dungeon is played: compass, abilities, item, minimap and top bar. The turn loop runs only
// while it is current. It also hosts look mode, in which a magnifying glass tells what things are.
class ViewDungeon : public View {
public:
    // The values of the setting "CompassSize".
    enum Layout : int { MediumLayout, LargeLayout, SmallLayout, KeyboardLayout, HiddenLayout, SwipeLayout };

    static inline int CompassSize = MediumLayout;
    static inline bool bLookedAtAbility = false;

    // The input action of the ability in that place of the roster.
    static std::string AbilityAction(int slot);

    void CreateControls() override;
    void OnRecreate() override;
    void OnEnabled() override;
    void LeaveView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
    bool AnyKeyDown() override;

    // Shows the quick item; empty for none.
    void SetItem(std::string_view item);
    // Shows the buttons of the abilities that have been learnt.
    void UpdateAbilityControls();
    void UpdateMinimap() const;
    void PunchInventoryButton() const;

    // Directions here are "N", "S", "E" and "W". A tutorial forbids a move or the wait by hiding its control.
    bool OffersMove(std::string_view direction) const;
    bool OffersWait() const { return !(*this)["Wait"].bHidden(); }
    // Makes that arrow pulse until further notice; empty for none.
    void GlowDirection(std::string_view direction);
    void FlashArrow(std::string_view direction) const;

    // The top bar (TopBar.cpp)
    void UpdateDamageTicker();
    void ShowStamina(int stamina, int maxStamina) const;
    void ShowStaminaCost(int stamina, int cost) const;
    Vector3 ExperienceBarPosition() const;

    // Look mode (LookMode.cpp). Tap looking lasts until it is switched off, drag looking until the finger lifts.
    std::string Details;  // the description last found
    Actor* LookingAt = nullptr;
    Vector2 LastPos;  // of the glass, on the screen
    bool bTapLooking() const { return bTapLooking_; }
    bool bDragLooking() const { return bDragLooking_; }
    void SetbTapLooking(bool looking);
    void SetbDragLooking(bool looking);
    void LookAt(Vector2 screenPoint);
    void MoveDetails(Vector2 screenPoint, std::string_view text, std::string_view title);
    void CloseDetails();
    void CloseLookingGlass();
    bool OnMove(std::string_view direction) override;
    bool OnFingerDown(int finger, Vector2 position) override;
    bool OnDragBegin(Vector2 position) override;
    bool OnDragMove(Vector2 position, Vector2 delta) override;
    bool OnDragEnd(Vector2 position) override;

private:
    void AddAbilityButtons();
    void AddItemButton();
    void AddSideButtons();
    void AddCompass();
    void AddLevelUpButton();
    void AddTopBar();
    void UpdateTopBar();
    void PulseGlow() const;
    engine::Object GlowOf(std::string_view direction) const;
    bool OpenItemDialog();

    void ToggleLooking();
    void StopLooking();
    void LookAtCell(const Cell& cell);
    std::optional<std::string> InspectButtons(Vector2 screenPoint);
    std::optional<std::string> InspectDungeon(Vector2 screenPoint);

    std::string GlowDirection_;
    int lastLevel_ = -1;
    int lastLowDamage_ = -1;
    int lastHighDamage_ = -1;

    engine::Object lookingGlass_;
    bool bFocused_ = false;  // direction keys have placed the glass, and go on from there
    bool bTapLooking_ = false;
    bool bDragLooking_ = false;
};

}  // namespace QuillonAdventures
