#include "playtest/Tactics.h"

#include "heroes/HeroArena.h"
#include "support/SweepLevel.h"

namespace QuillonAdventures::Playtest {
namespace {

using TacticsTest = HeroArena;

// Once it has looked about for long enough, the bot makes for the way on, but it knows only of the stairs and
// chests that it has seen: the rest it has to find, beginning with the nearest corner still in the fog.
TEST_F(TacticsTest, MakesOnlyForWhatTheHeroHasSeen) {
    const struct {
        const char* Blueprint;
        bool Seen;
        std::string_view Expected;
    } cases[] = {{"Stairs", true, "E"}, {"Stairs", false, "W"}, {"Chest", true, "E"}, {"Chest", false, "W"}};
    for (const auto& [blueprint, seen, expected] : cases) {
        Reset();
        SweepLevel(Level(), {At(-6, -1).x, At(-6, -1).y}, {At(9, 1).x, At(9, 1).y});  // a short hall
        At(8, 0).AddActor(blueprint);
        At(8, 0).SetVisible(seen);
        At(-5, 0).SetVisible(false);
        Tactics tactics;
        for (int turn = 0; turn < Tactics::LongestStay; ++turn) tactics.Decide();
        const Playtest::Move choice = tactics.Decide();
        EXPECT_EQ(choice.What, Playtest::Move::Kind::Step);
        EXPECT_EQ(choice.Direction, expected) << blueprint << (seen ? " in sight" : " in the fog");
    }
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
