#pragma once

namespace QuillonAdventures {

// The campaign as it is told between expeditions: a saved stage number, and a table of what each stage waits for
// and what it then does. TownController::UpdateTutorial runs it.
namespace TownStory {

constexpr int EndingStage = 71;
constexpr int FinalStage = 73;

// Whether the story has that stage: one from 0 to FinalStage, or one inserted later, which is negative.
bool IsStage(int stage);

}  // namespace TownStory
}  // namespace QuillonAdventures
