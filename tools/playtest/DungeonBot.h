#pragma once

#include <optional>

#include "playtest/Driver.h"
#include "playtest/Tactics.h"
#include "ui/dungeon/DungeonCompleteView.h"

namespace QuillonAdventures::Playtest {

// Plays the dungeon scene by touch, keys or controller, as the driver's options say. Use one for each run.
// Its operations throw a Stall when play gets nowhere.
class DungeonBot {
public:
    explicit DungeonBot(Driver& driver) : Driver_(driver) {}

    int AbilitiesUsed = 0;
    int ItemsUsed = 0;

    // Plays until the results show, or until the scene closes without any, as the first tutorial's does.
    DungeonFinishState Play();
    // Leaves the results, and returns once the next scene is loaded.
    void Return() { LeaveResults("Return"); }
    void TryAgain() { LeaveResults("TryAgain"); }

    // Stops early when the run is over.
    void PlayTurns(int turns);
    // One move, or one answer to whatever is on screen. False once the run is over.
    bool Advance();

private:
    void AnswerView(const std::string& view);
    bool FollowTutorial();
    void LookAt(Vector2 screenPoint);
    void Make(const Move& move);
    void UseAbility(const Move& move);
    void Step(const std::string& direction, std::string_view command = "CommandMove");
    void Do(std::string_view action, std::string_view command);
    void Choose(std::string_view command);
    void LeaveResults(std::string_view command);
    void WatchForStall();

    Driver& Driver_;
    Tactics Tactics_;
    std::int64_t LastTurn_ = -1;
    double LastTurnTime_ = 0;
};

}  // namespace QuillonAdventures::Playtest
