#pragma once

namespace QuillonAdventures {

class TownController;

// The campaign as it is told between expeditions: a saved stage number, and a table of what each stage waits for
// and what it then does.
namespace TownStory {

constexpr int EndingStage = 71;
constexpr int FinalStage = 73;

void Update(TownController& town);

}  // namespace TownStory
}  // namespace QuillonAdventures
