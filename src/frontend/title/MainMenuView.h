#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The title picture and four menu lines, whose labels and meanings change with the state.
class MainMenuView : public View {
public:
    enum class MenuState { Main, PickSlotNew, PickSlotContinue, PickDifficulty };

    // A new game stores 1 under it; nothing reads it back.
    static constexpr std::string_view DataRevision = "Datarev5";

    MenuState State() const { return state_; }

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void Update() override;
    bool AnyKeyDown() override { return true; }
    bool OnBeforeTap(Vector2 position) override;
    bool OnCommand(std::string_view command) override;

    void SetMainState() { SetState(MenuState::Main); }
    void SetNewSlotState() { SetState(MenuState::PickSlotNew); }
    void SetContinueSlotState() { SetState(MenuState::PickSlotContinue); }
    void SetDifficultyState() { SetState(MenuState::PickDifficulty); }

private:
    engine::Object TitlePicture() const;
    void Reveal();
    void SetState(MenuState state);
    void ToggleMusic();

    void ChooseLine(int line);
    void ChooseMainLine(int line);
    void ChooseDifficulty(std::string_view difficulty);
    void CloseCurtainsThen(engine::Action action);
    void ContinueGame(int slot);
    static void StartNewGame(std::string_view difficulty);

    MenuState state_ = MenuState::Main;
    bool revealed_ = false;
    bool closing_ = false;  // the scene is about to change, so commands are ignored
};

}  // namespace QuillonAdventures
