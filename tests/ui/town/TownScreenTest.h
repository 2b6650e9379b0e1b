#pragma once

#include "core/Rules.h"
#include "heroes/ClassManager.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// The town with its story waiting for the first reward, so that no chat interrupts a screen.
class TownScreenTest : public GameTest {
protected:
    static constexpr int QuietStage = 9;

    explicit TownScreenTest(Playtest::Options options = {}) : GameTest(std::move(options)) {
        game.NewGame();
        Rules::SetGamestateInt("TownTutorialStage", QuietStage);
    }

    // Sets the town up, if need be, and switches to one of its screens.
    void Open(std::string_view view) {
        if (!TownController::Instance) game.EnterTown();
        game.Wait(2);  // the curtains
        ViewManager::Manager->SetView(view);
        game.Step(2);
    }

    static View& Screen() { return *ViewManager::Manager->CurrentView; }
    static Actor& TownBuilding(std::string_view blueprint) {
        return *TownController::Instance->FindBuilding(blueprint);
    }
};

}  // namespace QuillonAdventures
