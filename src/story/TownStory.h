#pragma once

namespace QuillonAdventures {

// The campaign as it is told between expeditions: a saved stage number, and a table of what each stage waits for
// and what it then does. TownController::UpdateTutorial runs it.
namespace TownStory {

constexpr int EndingStage = 71;
constexpr int FinalStage = 73;

}  // namespace TownStory
}  // namespace QuillonAdventures
