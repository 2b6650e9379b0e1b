#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"

namespace QuillonAdventures::Playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class MonkeyTest : public GameTest {};

// A run of a few hundred frames is moved on through every scene, a dungeon's levels too.
TEST_F(MonkeyTest, TheMonkeyIsMovedOnToEveryScene) {
    Report report;
    RunMonkey(game, report, 250);
    EXPECT_THAT(report.ToJson(), HasSubstr(R"("scenes": 5)"));
}

// Once the title is up, the game is moved to a scene that nothing leads on from, which takes every input and answers
// none: the monkey reports it, naming the scene, and stops.
TEST_F(MonkeyTest, AScreenThatNoInputLeadsOnFromIsASoftLock) {
    game.OnFrame = [](double) {
        if (engine::Scene::Name() != "Main Menu" || !engine::Scene::Requested().empty()) return;
        engine::Scene::Register("Nowhere", [] {});
        engine::Scene::Load("Nowhere");
    };
    // Enough for each scene to hold the monkey longer than a soft lock takes.
    Report report;
    RunMonkey(game, report, 9500);
    EXPECT_THAT(game.Logged.Errors, ElementsAre(AllOf(HasSubstr("A soft lock"), HasSubstr(R"(scene "Nowhere")"))));
    EXPECT_THAT(report.ToJson(), HasSubstr(R"("scenes": 1)"));
    game.Logged.Errors.clear();
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
